/*
 * Converts between rows of digit text and board cells, in both directions. The setters check text
 * with rowFault before writeRow touches a cell, since writeRow itself checks nothing. setBoard
 * builds a complete board around the playfield in a local Grid and assigns it to the state last,
 * so a throw on the way leaves the state alone.
 */
#include "board_rows.h"

#include <stdexcept>

#include "printable_text.h"

namespace kevora {

namespace {
// Why `text` is not a playfield row, or nothing when it is one.
std::string rowFault(std::string_view text)
{
    if (text.size() != static_cast<std::size_t>(kCols))
        return "row contents " + quotedPrintably(text) + " are not seven digits";
    for (char digit : text)
        if (digit < '0' || digit > '0' + kColourCount)
            return "row contents " + quotedPrintably(text) + " hold a digit outside 0 to 3";
    // An empty string means the row is good; callers test for it with empty().
    return {};
}

void writeRow(Grid& board, std::int16_t row, std::string_view text)
{
    // Board columns count from 1 and text positions from 0: "0000003" puts 3 in column 7.
    for (std::int16_t col = 1; col <= kCols; ++col)
        board[row][col] = static_cast<std::int16_t>(text[col - 1] - '0');
}
}  // namespace

void setRow(Grid& board, std::int16_t row, std::string_view text)
{
    if (row < 1 || row > kRows)
        throw std::invalid_argument("row " + std::to_string(row) + " is not a row from 1 to 11");
    if (const std::string fault = rowFault(text); !fault.empty())
        throw std::invalid_argument(fault);
    writeRow(board, row, text);
}

std::string rowText(const Grid& board, std::int16_t row)
{
    std::string text;
    for (std::int16_t col = 1; col <= kCols; ++col)
        text += static_cast<char>('0' + board[row][col]);
    return text;
}

void setPlayfield(Grid& board, const BoardRows& rows)
{
    // Checking and writing are separate loops so that a bad row 11 is found before rows 1 to 10
    // are overwritten.
    for (std::int16_t row = 1; row <= kRows; ++row)
        if (const std::string fault = rowFault(rows[row - 1]); !fault.empty())
            throw std::invalid_argument("board row " + std::to_string(row) + ": " + fault);
    for (std::int16_t row = 1; row <= kRows; ++row)
        writeRow(board, row, rows[row - 1]);
}

BoardRows playfieldRows(const Grid& board)
{
    BoardRows rows;
    for (std::int16_t row = 1; row <= kRows; ++row)
        rows[row - 1] = rowText(board, row);
    return rows;
}

void setBoard(GameState& state, const BoardRows& rows)
{
    Grid board{};
    setPlayfield(board, rows);
    for (std::int16_t row = 1; row <= kRows; ++row) {
        board[row][0] = kWallValue;
        board[row][kRightWall] = kWallValue;
    }
    // Only columns 1 to kCols get a floor, so column 0 of the floor row stays 0.
    for (std::int16_t col = 1; col <= kCols; ++col)
        board[kFloorRow][col] = kWallValue;
    state.board = board;
}

}  // namespace kevora
