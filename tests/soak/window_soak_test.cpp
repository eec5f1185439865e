// The real main window, headless, driven by the test for a hundred thousand ticks
// with random keys, menu commands, pauses and game overs: its memory stays flat and
// Qt has nothing to warn about.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "headless_test_main.h"
#include "queued_random.h"
#include "state_invariants.h"
#include "test_window.h"

namespace {

constexpr long long kTicks = 100000;
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine, so resident memory says nothing
// there; its leak checker watches instead.
constexpr bool kMeasureMemory = false;
#else
constexpr bool kMeasureMemory = true;
#endif
constexpr long long kWarmUpTicks = 10000;

long long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

void pressKey(QWidget& window, Qt::Key key, bool autoRepeat)
{
    QWidget* receiver = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &release);
}

// Whatever modal dialog the game opens (the name prompt, a message) is answered as
// soon as its own event loop runs.
long long& promptsAnswered()
{
    static long long answered = 0;
    return answered;
}

void answerDialogs()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
        ++promptsAnswered();
        prompt->setTextValue(QStringLiteral("Soak"));
        prompt->accept();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->accept();
    }
}

TEST(WindowSoak, TicksKeysMenusAndGameOversKeepMemoryFlatAndQtQuiet)
{
    const char* fixedSeed = std::getenv("KEVORA_SOAK_SEED");
    const std::uint64_t seed = fixedSeed ? std::strtoull(fixedSeed, nullptr, 10) : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    auto chance = [&rng](int inMillion) { return static_cast<int>(rng() % 1000000) < inMillion; };

    auto randomPiece = [&rng]() -> kevora::QueuedRandom::Triple {
        return {static_cast<std::int16_t>(1 + rng() % 3), static_cast<std::int16_t>(1 + rng() % 3),
            static_cast<std::int16_t>(1 + rng() % 3)};
    };
    // The name prompt and any message are the game's real dialogs.
    kevora::test::TestWindow window({randomPiece(), randomPiece()});
    auto queueColours = [&] {
        while (window.colours().queued() < 2)
            window.colours().queue(randomPiece());
    };
    window.show();
    QCoreApplication::processEvents();
    window.timer().stop();  // the test drives every tick itself

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerDialogs);
    answerer.start(0);

    constexpr std::array<Qt::Key, 7> kKeys = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_P,
        Qt::Key_A, Qt::Key_Space};
    constexpr std::array<const char*, 5> kMenuItems = {"new", "tgllesnd", "about", "shw", "clrhgh"};
    long long ticks = 0;
    long long events = 0;
    long long gameOvers = 0;
    long long menuCommands = 0;
    long long memoryAfterWarmUp = 0;
    const kevora::GameState& state = window.game().state;
    while (ticks < kTicks) {
        const std::int16_t endedBefore = state.ended;
        if (chance(state.ended == 1 ? 20000 : 30)) {
            QAction* item = window.findChild<QAction*>(
                QString::fromLatin1(state.ended == 1 ? "new" : kMenuItems[rng() % kMenuItems.size()]));
            ASSERT_NE(item, nullptr);
            item->trigger();
            ++menuCommands;
            // A window the command opened is closed again.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != &window && top->isVisible() && QApplication::activeModalWidget() == nullptr)
                    top->close();
        } else if (chance(state.paused == 1 ? 300000 : 120000)) {
            const Qt::Key key = state.paused == 1 ? Qt::Key_P : kKeys[rng() % kKeys.size()];
            pressKey(window, key, chance(500000));
        } else {
            window.runTick();
            ++ticks;
        }
        ++events;
        queueColours();
        if (endedBefore == 0 && state.ended == 1)
            ++gameOvers;
        if (const std::string broken = kevora::brokenInvariant(state); !broken.empty())
            FAIL() << "event " << events << ": " << broken;
        if (events % 64 == 0)
            QCoreApplication::processEvents();
        if (ticks == kWarmUpTicks && memoryAfterWarmUp == 0) {
            QCoreApplication::processEvents();
            memoryAfterWarmUp = residentBytes();
        }
    }
    QCoreApplication::processEvents();
    const long long memoryAtEnd = residentBytes();
    std::cout << ticks << " ticks, " << events << " events, " << gameOvers << " game overs, " << promptsAnswered()
              << " names given, " << menuCommands
              << " menu commands; resident " << memoryAfterWarmUp << " -> " << memoryAtEnd << " bytes\n";

    EXPECT_GT(gameOvers, 10) << "the run should end many games";
    EXPECT_GT(promptsAnswered(), 0) << "no game entered the high-score table";
    if (kMeasureMemory) {
        EXPECT_LT(memoryAtEnd - memoryAfterWarmUp, 1024 * 1024) << "resident memory grew";
    }
    std::string warnings;
    for (const std::string& w : kevora::test::qtWarnings())
        warnings += w + '\n';
    EXPECT_TRUE(kevora::test::qtWarnings().empty()) << "Qt warned:\n" << warnings;
}

// The window a storm test plays in: the test window, shown, with pieces of one kind.
struct QuietWindow {
    QuietWindow()
        : window(std::make_unique<kevora::test::TestWindow>(std::vector<kevora::QueuedRandom::Triple>(8, {1, 2, 3})))
    {
        window->show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<kevora::test::TestWindow> window;
};

void postKeys(Qt::Key key, int count, bool autoRepeat = false)
{
    QWidget* receiver = QApplication::focusWidget();
    ASSERT_NE(receiver, nullptr);
    for (int i = 0; i < count; ++i)
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat));
}

TEST(WindowStorm, TenThousandQueuedPressesAreEachHandledOnce)
{
    QuietWindow quiet;
    kevora::test::TestWindow& window = *quiet.window;
    const kevora::GameState& state = window.game().state;
    const QLabel* pauseLabel = window.findChild<QLabel*>(QStringLiteral("psLabel"));
    ASSERT_NE(pauseLabel, nullptr);

    // An odd number of P presses, with the clock ticking as fast as it can between
    // them: one lost or doubled press would leave the game running.
    window.timer().start(0);
    postKeys(Qt::Key_P, 10001);
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(state.paused, 1);
    EXPECT_EQ(pauseLabel->text(), QStringLiteral("PAUSED"));
    EXPECT_EQ(kevora::brokenInvariant(state), "");

    // Ten thousand presses of Right take the piece to the wall and no further.
    window.timer().stop();
    postKeys(Qt::Key_P, 1);
    postKeys(Qt::Key_Right, 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(state.paused, 0);
    EXPECT_EQ(state.falling, 1);
    EXPECT_EQ(state.col1, 5);
    EXPECT_EQ(kevora::brokenInvariant(state), "");

    // Ten thousand auto-repeats queued behind one press of Left are one press more.
    postKeys(Qt::Key_Left, 1);
    postKeys(Qt::Key_Left, 10000, true);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(state.col1, 3);
    EXPECT_EQ(kevora::brokenInvariant(state), "");
}

// Regression: the high-score window has no parent, and a close only schedules its
// deletion; once the game's window was gone nothing deleted it, and the leak checker
// reported it at every exit after a game over.
TEST(WindowLifetime, HighScoreWindowOutlivedTheGameThatOpenedIt)
{
    QPointer<QWidget> highScoreWindow;
    {
        QuietWindow quiet;
        quiet.window->showHighScoreWindow();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != quiet.window.get() && top->isVisible())
                highScoreWindow = top;
        ASSERT_FALSE(highScoreWindow.isNull()) << "no high-score window opened";
    }
    EXPECT_TRUE(highScoreWindow.isNull()) << "the high-score window is still alive";
}

}  // namespace
