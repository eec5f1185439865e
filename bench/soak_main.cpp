// kevora-bench-soak TICKS: plays the real main window for TICKS ticks with random
// keys, sound off, the harness driving the ticks instead of the timer, and New Game
// after every game over. The high scores live in a table of their own that starts
// empty, so the first games enter it, rewrite it and open its window, a name being
// given at once. Prints "rss_start_kb=A rss_end_kb=B growth_kb=C games=G", resident
// memory being measured once the game has warmed up and again at the end.
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "filesystem_paths.h"
#include "high_score_setup.h"
#include "test_window.h"

namespace {

constexpr long kWarmUpTicks = 2000;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void press(QWidget& window, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &up);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    char* end = nullptr;
    const long ticks = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || *end != '\0' || ticks < 1) {
        std::fprintf(stderr, "usage: kevora-bench-soak TICKS\n");
        return 2;
    }

    // No queued colours: the pieces come from the clock, as in the game.
    kevora::test::TestWindow window({}, [](const QString& path) {
        return kevora::HighScoreSetup{kevora::HighScorePlace{kevora::toPath(path), {}},
                                      [](QWidget*) { return QStringLiteral("soak"); },
                                      [](QWidget*, const QString& reason) { qWarning() << reason; }};
    });
    window.timer().stop();
    window.game().toggleSound();
    window.show();

    std::mt19937 random(20261222);
    const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    long games = 1;
    long startKb = 0;
    for (long t = 0; t < kWarmUpTicks + ticks; ++t) {
        if (t == kWarmUpTicks)
            startKb = residentKilobytes();
        for (std::uint32_t k = random() % 3; k > 0; --k)
            press(window, keys[random() % 4]);
        window.runTick();
        if (window.game().state.ended == 1) {
            window.game().newGame();
            ++games;
        }
        QCoreApplication::processEvents();
    }
    const long endKb = residentKilobytes();
    std::printf("rss_start_kb=%ld rss_end_kb=%ld growth_kb=%ld games=%ld\n", startKb, endKb, endKb - startKb, games);
    return 0;
}
