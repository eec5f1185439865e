// The hold of each of the game's sounds: how long `play` keeps the caller, which is
// how long a rotation or a lock holds the game. Each figure carries the sound's own
// length beside it, so what the output adds is the difference. Sounds play one after
// another, as a run of rotations does; the first sound of a new player, which also
// wakes the audio system and opens the device, is its own case.
#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>

#include "sound_player.h"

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

}  // namespace
}  // namespace kevora

BENCHMARK(kevora::holdOfRotation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(kevora::holdOfLock)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(kevora::holdOfFirstSound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
