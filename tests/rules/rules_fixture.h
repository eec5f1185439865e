#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board_rows.h"
#include "game.h"
#include "queued_random.h"
#include "recording_presentation.h"

namespace kevora::test {

using Rows = BoardRows;

inline const Rows kEmptyRows = {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                                "0000000", "0000000", "0000000", "0000000", "0000000"};

// A game started up as the program starts it, with the colours of the first spawns
// queued, and boards written and read as eleven strings of seven digits.
class RulesTest : public ::testing::Test {
protected:
    RecordingPresentation view;
    QueuedRandom colours;
    Game game{view, colours};
    GameState& s = game.state;

    void start(std::vector<QueuedRandom::Triple> spawns = {})
    {
        for (const auto& t : spawns)
            colours.queue(t);
        game.startUp();
    }

    void setBoard(const Rows& rows) { setPlayfield(s.board, rows); }

    Rows board() const { return playfieldRows(s.board); }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            game.tick();
    }

    std::array<std::int16_t, 3> pieceRows() const { return {s.row1, s.row2, s.row3}; }
    std::array<std::int16_t, 3> pieceCols() const { return {s.col1, s.col2, s.col3}; }
    std::array<std::int16_t, 3> pieceColours() const { return {s.color1, s.color2, s.color3}; }
};

}  // namespace kevora::test
