// Boards as text: the one reader and printer that kevora-replay, the tests and the
// benchmarks share.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "board_rows.h"

namespace kevora::test {
namespace {

const BoardRows kEmptyRows = {
    "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
    "0000000", "0000000", "0000000", "0000000", "0000000",
};

TEST(BoardRows, SetBoardWritesThePlayfieldAndPutsUpWallsAndFloor)
{
    GameState s;
    s.board[0][4] = 2;  // left over from an earlier board
    // Text row i is board row i + 1, so rows[0] fills board row 1 and rows[10] board row 11. The
    // digits "123" and "321" at opposite ends would show a mirrored or shifted copy.
    BoardRows rows = kEmptyRows;
    rows[0] = "1230000";
    rows[10] = "0000321";
    setBoard(s, rows);
    EXPECT_EQ(playfieldRows(s.board), rows);
    EXPECT_EQ(s.board[0][4], 0);
    for (std::int16_t row = 1; row <= kRows; ++row) {
        EXPECT_EQ(s.board[row][0], kWallValue) << row;
        EXPECT_EQ(s.board[row][kRightWall], kWallValue) << row;
    }
    for (std::int16_t col = 1; col <= kCols; ++col)
        EXPECT_EQ(s.board[kFloorRow][col], kWallValue) << col;
    // The floor spans columns 1 to kCols, and the side walls stop at row kRows, so the two bottom
    // corners stay empty.
    EXPECT_EQ(s.board[kFloorRow][0], 0);
    EXPECT_EQ(s.board[kFloorRow][kRightWall], 0);
}

TEST(BoardRows, SetPlayfieldLeavesEveryCellOutsideThePlayfieldAlone)
{
    Grid board{};
    // Marks above and below the playfield, in places that setBoard would clear or leave to its
    // walls; setPlayfield must keep them.
    board[0][4] = 2;
    board[12][0] = 3;
    BoardRows rows = kEmptyRows;
    rows[5] = "3213213";
    setPlayfield(board, rows);
    EXPECT_EQ(rowText(board, 6), "3213213");
    EXPECT_EQ(board[0][4], 2);
    EXPECT_EQ(board[12][0], 3);
    EXPECT_EQ(board[6][0], 0) << "no wall is put up";
}

TEST(BoardRows, BadRowIsRefusedByNumberAndLeavesTheBoardAlone)
{
    struct Case {
        std::size_t index;
        std::string row;
        const char* fault;
    };
    const Case cases[] = {
        {0, "000000", "are not seven digits"},       {4, "00000000", "are not seven digits"},
        {6, "0004000", "hold a digit outside 0 to 3"}, {10, "00a0000", "hold a digit outside 0 to 3"},
        {3, "", "are not seven digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        BoardRows rows = kEmptyRows;
        rows[c.index] = c.row;
        // The message counts rows from 1: the bad row at index 4 is reported as "board row 5".
        const std::string message =
            "board row " + std::to_string(c.index + 1) + ": row contents '" + c.row + "' " + c.fault;
        for (bool wholeBoard : {true, false}) {
            GameState s;
            // This cell lies in text row 4, before the bad rows at index 6 and 10. Writing row by
            // row while checking would already have set it to 0, so all rows must be checked
            // before the first write.
            s.board[5][5] = 3;
            try {
                if (wholeBoard)
                    setBoard(s, rows);
                else
                    setPlayfield(s.board, rows);
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), message);
            }
            EXPECT_EQ(s.board[5][5], 3);
            // setBoard must not have put up its walls either before it refused.
            EXPECT_EQ(s.board[5][0], 0);
        }
    }
}

TEST(BoardRows, SetRowRefusesABadRowOrRowNumberAndWritesNothing)
{
    struct Case {
        std::int16_t row;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, "1111111", "row 0 is not a row from 1 to 11"},
        {12, "1111111", "row 12 is not a row from 1 to 11"},
        {3, "111111", "row contents '111111' are not seven digits"},
        {3, "1111-11", "row contents '1111-11' hold a digit outside 0 to 3"},
    };
    for (const Case& c : cases) {
        Grid board{};
        try {
            setRow(board, c.row, c.text);
            ADD_FAILURE() << "accepted row " << c.row << " '" << c.text << "'";
        } catch (const std::invalid_argument& e) {
            // The std::string makes this compare the text; two char pointers would be compared by
            // address.
            EXPECT_EQ(e.what(), std::string(c.message));
        }
        EXPECT_EQ(board, Grid{}) << c.message;
    }
    Grid board{};
    // Row 11 is the last one allowed. The cells on both sides of it stay 0, since setRow puts up
    // no walls.
    setRow(board, 11, "0123012");
    EXPECT_EQ(rowText(board, 11), "0123012");
    EXPECT_EQ(board[11][0], 0);
    EXPECT_EQ(board[11][8], 0);
}

}  // namespace
}  // namespace kevora::test
