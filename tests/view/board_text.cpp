/*
 * Writes text rows straight into the board's cells, and supplies two ready-made boards.
 */
#include "board_text.h"

namespace kevora::test {

void setBoard(GameState& state, const QStringList& rows)
{
    Q_ASSERT(rows.size() == kRows);
    // Playfield cells count from 1 and text from 0: rows[0][0] goes to board[1][1], and row and
    // column 0 stay untouched.
    for (int row = 1; row <= kRows; ++row) {
        const QString& text = rows[row - 1];
        Q_ASSERT(text.size() == kCols);
        for (int col = 1; col <= kCols; ++col)
            state.board[std::size_t(row)][std::size_t(col)] = static_cast<std::int16_t>(text[col - 1].digitValue());
    }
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
