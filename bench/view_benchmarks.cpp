// The drawing's cost: the rules drawn into the real playfield surface, shown on the
// offscreen platform, so that every copy also marks its cell for repaint as it does
// in the game. The repaints themselves run between iterations, untimed, so every
// iteration starts with nothing waiting to be painted.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench_boards.h"
#include "cascade_counter.h"
#include "game.h"
#include "playfield_surface.h"
#include "queued_random.h"
#include "recording_presentation.h"
#include "surface_presentation.h"

namespace kevora {
namespace {

struct DrawnGame {
    DrawnGame() { surface.show(); }

    // Puts `start` back and lets the surface show it as a repaint of the window
    // would: the board, then the piece on top.
    void showFresh(const GameState& start)
    {
        game.state = start;
        game.paivita();
        surface.laitapalikat(game.state);
        QCoreApplication::processEvents();
        game.state = start;
    }

    PlayfieldSurface surface;
    RecordingPresentation recorder;
    SurfacePresentation view{surface, recorder};
    QueuedRandom random;
    Game game{view, random};
};

void deepestCascadeWithDrawing(benchmark::State& st)
{
    DrawnGame g;
    prepareLock(g.game, deepestCascade());
    const GameState start = g.game.state;
    long long redraws = 0;
    for (auto _ : st) {
        st.PauseTiming();
        g.showFresh(start);
        const long long before = g.recorder.redraws;
        st.ResumeTiming();
        g.game.tick();
        redraws += g.recorder.redraws - before;
    }
    reportCascadeFalls(st, redraws);
}

// The piece is put back at the top before it lands, so every timed tick is one
// step: erase, move, draw.
void tickPieceFallingDrawn(benchmark::State& st)
{
    DrawnGame g;
    prepareFallingPiece(g.game);
    const GameState start = g.game.state;
    g.showFresh(start);
    for (auto _ : st) {
        if (g.game.state.row1 == kRows - 1) {
            st.PauseTiming();
            g.showFresh(start);
            st.ResumeTiming();
        }
        g.game.tick();
    }
    if (g.recorder.snd2 != 0 || g.recorder.erases != static_cast<long long>(st.iterations()))
        st.SkipWithError("every tick was meant to step the piece");
}

// Two boards that differ in every cell, drawn in turn: a redraw that copies all 77.
void paivitaAllCellsChanged(benchmark::State& st)
{
    DrawnGame g;
    setBoard(g.game.state, fullBoardWithoutRuns());
    const Grid first = g.game.state.board;
    Grid second = first;
    for (std::int16_t row = 1; row <= kRows; ++row)
        for (std::int16_t col = 1; col <= kCols; ++col)
            second[row][col] = static_cast<std::int16_t>(first[row][col] % kColourCount + 1);
    bool odd = false;
    for (auto _ : st) {
        st.PauseTiming();
        QCoreApplication::processEvents();
        g.game.state.board = odd ? first : second;
        odd = !odd;
        st.ResumeTiming();
        g.game.paivita();
    }
    if (g.surface.image().pixel(kCellPixels / 4, kCellPixels / 4) == qRgb(0, 0, 0))
        st.SkipWithError("the redraw left the playfield black");
}

// The floor for a full redraw: the plain way, 77 tiles drawn with a painter onto an
// image of the surface's size, every one of them, with no memory of what was there.
void literalTileCopies(benchmark::State& st)
{
    PlayfieldSurface surface;
    QImage target(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
    target.fill(Qt::black);
    const Tile tiles[] = {Tile::b1, Tile::b2, Tile::b3};
    int turn = 0;
    for (auto _ : st) {
        QPainter painter(&target);
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                painter.drawImage(col * kCellPixels, row * kCellPixels,
                                  surface.tiles().image(tiles[(row + col + turn) % 3]));
        ++turn;
        benchmark::DoNotOptimize(target.constBits());
    }
}

}  // namespace
}  // namespace kevora

BENCHMARK(kevora::deepestCascadeWithDrawing)->Unit(benchmark::kMicrosecond);
BENCHMARK(kevora::tickPieceFallingDrawn);
BENCHMARK(kevora::paivitaAllCellsChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(kevora::literalTileCopies)->Unit(benchmark::kMicrosecond);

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
