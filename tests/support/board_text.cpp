/*
 * Turns text rows into playfield cells through the board-rows reader, and supplies two ready-made
 * boards.
 */
#include "board_text.h"

#include <stdexcept>

#include "board_rows.h"

namespace kevora::test {

void setPlayfield(GameState& state, const QStringList& rows)
{
    // Checked before the loop, which reads exactly kRows entries.
    if (rows.size() != kRows)
        throw std::invalid_argument("a board of " + std::to_string(rows.size()) + " rows");
    BoardRows text;
    for (int row = 0; row < kRows; ++row)
        text[static_cast<std::size_t>(row)] = rows[row].toStdString();
    // The qualifier is needed: plain lookup would stop at this function's own name.
    kevora::setPlayfield(state.board, text);
}

QStringList emptyBoard()
{
    return QStringList(kRows, QString(kCols, QLatin1Char('0')));
}

QStringList nearlyFullMiddle()
{
    return {"0000000", "0023100", "0031200", "0012300", "0023100", "0031200",
            "0012300", "0023100", "0031200", "0012300", "0023100"};
}

}  // namespace kevora::test
