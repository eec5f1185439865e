#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game.h"
#include "queued_random.h"
#include "recording_presentation.h"

namespace kevora::test {

using Rows = std::array<std::string, kRows>;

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

    void setBoard(const Rows& rows)
    {
        for (std::int16_t r = 1; r <= kRows; ++r)
            for (std::int16_t c = 1; c <= kCols; ++c)
                s.board[r][c] = static_cast<std::int16_t>(rows[r - 1][c - 1] - '0');
    }

    Rows board() const
    {
        Rows rows;
        for (std::int16_t r = 1; r <= kRows; ++r) {
            rows[r - 1].clear();
            for (std::int16_t c = 1; c <= kCols; ++c)
                rows[r - 1] += static_cast<char>('0' + s.board[r][c]);
        }
        return rows;
    }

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
