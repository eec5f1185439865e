// The hold of each of the game's sounds: how long `play` keeps the caller, which is
// how long a rotation or a lock holds the game. Each figure carries the sound's own
// length beside it, so what the output adds is the difference. Sounds play one after
// another, as a run of rotations does; the first sound of a new player, which also
// wakes the audio system and opens the device, is its own case. Then the game as the
// player feels it: thirty rotations queued at once in the real window, timed to the
// piece's next fall, which can come only once all thirty are handled. The last case is
// what the device costs while it waits open between sounds: the game's own CPU, and
// the sound server's when the run names it (with_null_sink.sh does).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "filesystem_paths.h"
#include "high_score_place.h"
#include "main_window.h"
#include "sound_player.h"
#include "test_window.h"

namespace kevora {
namespace {

double lengthMs(SoundEffect effect)
{
    QFile file(QStringLiteral(KEVORA_ASSETS_DIR "/") + SoundPlayer::fileName(effect));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const std::optional<DecodedSound> sound = SoundPlayer::decode(file.readAll());
    return sound ? sound->seconds() * 1000.0 : 0.0;
}

void reportLength(benchmark::State& st, SoundEffect effect)
{
    const double length = lengthMs(effect);
    if (length <= 0.0)
        st.SkipWithError("the game's sound file is missing or unplayable");
    st.counters["length_ms"] = length;
}

void holdOf(benchmark::State& st, SoundEffect effect)
{
    SoundPlayer player(QStringLiteral(KEVORA_ASSETS_DIR));
    // The audio system wakes at the first sound; that cost is the first-sound case.
    if (player.play(effect) != SoundPlayer::Outcome::Played)
        st.SkipWithError("the sound fell back to the alert: no audio device");
    for (auto _ : st) {
        if (player.play(effect) != SoundPlayer::Outcome::Played)
            st.SkipWithError("the sound fell back to the alert");
    }
    reportLength(st, effect);
}

void holdOfRotation(benchmark::State& st)
{
    holdOf(st, SoundEffect::Rotate);
}

void holdOfLock(benchmark::State& st)
{
    holdOf(st, SoundEffect::Lock);
}

void holdOfFirstSound(benchmark::State& st)
{
    std::optional<SoundPlayer> player;
    for (auto _ : st) {
        st.PauseTiming();
        player.reset();  // putting the audio system to sleep again is not timed
        st.ResumeTiming();
        player.emplace(QStringLiteral(KEVORA_ASSETS_DIR));
        if (player->play(SoundEffect::Rotate) != SoundPlayer::Outcome::Played)
            st.SkipWithError("the sound fell back to the alert: no audio device");
    }
    reportLength(st, SoundEffect::Rotate);
}

// The game's window with the game's own sounds, its table in a folder of its own.
class SoundingWindow : private test::TestWindowParts, public MainWindow {
public:
    SoundingWindow()
        : TestWindowParts({}),
          MainWindow(Options{queuedColours, QStringLiteral(KEVORA_ASSETS_DIR),
                             HighScoreSetup{HighScorePlace{toPath(tableFolder.filePath(QStringLiteral("table"))), {}}}})
    {
    }

    using MainWindow::game;
    using MainWindow::surface;
};

// Runs the window's events until the piece has left row `y`, at most `limitMs`.
bool fallsFrom(SoundingWindow& window, std::int16_t y, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (window.game().state.y1 == y) {
        if (waited.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void thirtyQueuedRotations(benchmark::State& st)
{
    constexpr int kRotations = 30;
    for (auto _ : st) {
        st.PauseTiming();
        SoundingWindow window;
        window.show();
        // One rotation first, so that a device slow to start has started (a null sink
        // waits up to two seconds); then just after a fall, the next a whole tick away.
        QCoreApplication::postEvent(&window.surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        QCoreApplication::processEvents();
        if (window.game().state.soundOn != 1 || !fallsFrom(window, window.game().state.y1, 5000)) {
            st.SkipWithError("the game did not start with sound on and its piece falling");
            break;
        }
        const std::int16_t y = window.game().state.y1;
        st.ResumeTiming();
        for (int i = 0; i < kRotations; ++i)
            QCoreApplication::postEvent(&window.surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
        if (!fallsFrom(window, y, 20000))
            st.SkipWithError("the piece did not fall again");
    }
    st.counters["rotations"] = kRotations;
    reportLength(st, SoundEffect::Rotate);
}

std::chrono::nanoseconds gameCpu()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// The run time of every thread of the sound server's processes (PipeWire's graph and
// its PulseAudio front are two), from the kernel's scheduler statistics; nothing
// without a server to watch.
std::optional<std::chrono::nanoseconds> serverCpu()
{
    const char* pids = std::getenv("KEVORA_SOUND_SERVER_PID");
    if (pids == nullptr)
        return std::nullopt;
    std::istringstream each(pids);
    std::chrono::nanoseconds total{};
    std::string pid;
    while (each >> pid) {
        const std::string tasks = "/proc/" + pid + "/task/";
        for (const QString& task : QDir(QString::fromStdString(tasks)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            std::ifstream stat(tasks + task.toStdString() + "/schedstat");
            long long ran = 0;
            if (stat >> ran)
                total += std::chrono::nanoseconds(ran);
        }
    }
    return total;
}

// CPU per second of `span` spent by the game and by the sound server while `span`
// passes with nothing played.
void reportIdleCost(benchmark::State& st, const std::string& name, std::chrono::seconds span)
{
    const std::chrono::nanoseconds game = gameCpu();
    const std::optional<std::chrono::nanoseconds> server = serverCpu();
    std::this_thread::sleep_for(span);
    const double perSecond = 1e6 * double(span.count());  // ns of CPU a second -> ms/s
    st.counters["game_" + name + "_ms_per_s"] = double((gameCpu() - game).count()) / perSecond;
    if (server)
        st.counters["server_" + name + "_ms_per_s"] = double((*serverCpu() - *server).count()) / perSecond;
}

void idleCost(benchmark::State& st)
{
    const std::chrono::seconds span{st.range(0)};
    for (auto _ : st) {
        // Kept open for the whole span, however promptly the device started.
        SoundPlayer player(QStringLiteral(KEVORA_ASSETS_DIR), {std::chrono::hours(1), std::chrono::hours(1)});
        reportIdleCost(st, "no_device", span);
        if (player.play(SoundEffect::Rotate) != SoundPlayer::Outcome::Played || !player.deviceOpen())
            st.SkipWithError("the sound fell back to the alert: no audio device");
        reportIdleCost(st, "open_device", span);
    }
}

}  // namespace
}  // namespace kevora

BENCHMARK(kevora::holdOfRotation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(kevora::holdOfLock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(kevora::holdOfFirstSound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(kevora::thirtyQueuedRotations)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Seconds of each idle span; shorter than the player's wait before it closes the device.
BENCHMARK(kevora::idleCost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(1)->Arg(5);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
