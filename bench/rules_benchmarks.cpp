// The rules' own cost: the run check on full boards, and the longest cascade one lock
// can set off, drawn by the recording stand-in so that only the rules are timed.
#include <benchmark/benchmark.h>

#include "bench_boards.h"
#include "cascade_counter.h"
#include "game.h"
#include "queued_random.h"
#include "recording_presentation.h"

namespace kevora {
namespace {

// Every iteration puts the same state back before it runs, so that each one times
// the same work; the floor case times that putting back alone.
struct BenchGame {
    RecordingPresentation view;
    QueuedRandom random;
    Game game{view, random};
};

// Runs `step` on the deepest cascade's lock, put back before every iteration.
template <typename Step>
void fromCascadeStart(benchmark::State& st, BenchGame& g, Step step)
{
    prepareLock(g.game, deepestCascade());
    const GameState start = g.game.state;
    for (auto _ : st) {
        g.game.state = start;
        step();
        benchmark::DoNotOptimize(g.game.state);
    }
}

void stateRestore(benchmark::State& st)
{
    BenchGame g;
    fromCascadeStart(st, g, [] { benchmark::ClobberMemory(); });
}

void runCheck(benchmark::State& st, const BoardRows& rows, bool scores)
{
    BenchGame g;
    setBoard(g.game.state, rows);
    const GameState start = g.game.state;
    for (auto _ : st) {
        g.game.state = start;
        g.game.testi3();
        benchmark::DoNotOptimize(g.game.state.score);
    }
    if (g.view.redraws != 0)
        st.SkipWithError("the board was meant to settle without a fall");
    else if ((g.game.state.score > 0) != scores)
        st.SkipWithError(scores ? "the board was meant to score" : "the board was meant to score nothing");
}

void runCheckNoRun(benchmark::State& st)
{
    runCheck(st, fullBoardWithoutRuns(), false);
}

void runCheckCrossingRuns(benchmark::State& st)
{
    runCheck(st, crossingRunsBoard(), true);
}

void deepestCascadeRulesOnly(benchmark::State& st)
{
    BenchGame g;
    fromCascadeStart(st, g, [&g] { g.game.tick(); });
    reportCascadeFalls(st, g.view.redraws);
}

// The piece is put back at the top before it lands, so every tick is one step.
void tickPieceFallingRulesOnly(benchmark::State& st)
{
    BenchGame g;
    prepareFallingPiece(g.game);
    const GameState start = g.game.state;
    for (auto _ : st) {
        if (g.game.state.row1 == kRows - 1)
            g.game.state = start;
        g.game.tick();
    }
    if (g.view.snd2 != 0 || g.view.erases != static_cast<long long>(st.iterations()))
        st.SkipWithError("every tick was meant to step the piece");
}

}  // namespace
}  // namespace kevora

BENCHMARK(kevora::stateRestore);
BENCHMARK(kevora::runCheckNoRun);
BENCHMARK(kevora::runCheckCrossingRuns);
BENCHMARK(kevora::deepestCascadeRulesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(kevora::tickPieceFallingRulesOnly);

BENCHMARK_MAIN();
