/*
 * Checks which tile copies PlayfieldPainter sends to the platform and which it leaves out because
 * the surface already shows that tile. RecordingCopier stands in for the platform: a test draws,
 * takes the copies made so far, changes something and draws again, then compares the new copies in
 * order. What the painter remembers of each cell links the steps, so the first redraw's copies
 * must be taken before the second is judged. The last tests cover copies that do not line up with
 * the cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "board_rows.h"
#include "playfield_painter.h"

namespace kevora {
namespace {

struct Copy {
    Tile tile;
    std::int16_t x, y;
    // Needed for comparing whole vectors of copies, where order counts as well as content.
    bool operator==(const Copy& other) const { return tile == other.tile && x == other.x && y == other.y; }
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages, in place of a
// dump of the struct's bytes.
void PrintTo(const Copy& copy, std::ostream* out)
{
    *out << "tile " << int(copy.tile) << " at (" << copy.x << ", " << copy.y << ")";
}

// Keeps every copy that reaches the platform; copies to the places in `failing`
// report failure, as a BitBlt that did not happen does.
class RecordingCopier final : public TileCopier {
public:
    bool copyTile(Tile tile, std::int16_t x, std::int16_t y) override
    {
        // The copy is noted before its result is decided, so a failing one still shows up as an
        // attempt.
        copies.push_back({tile, x, y});
        return failing.count({x, y}) == 0;
    }

    // Hands over the copies and leaves the list empty, so the next call returns just what was
    // drawn in between.
    std::vector<Copy> taken()
    {
        return std::exchange(copies, {});
    }

    std::vector<Copy> copies;
    std::set<std::pair<std::int16_t, std::int16_t>> failing;
};

// Gives the pixel of a column's left edge or a row's top edge, counted from 0: px(3) is 96. The
// product is an int and has to be narrowed back to the coordinate type.
constexpr std::int16_t px(int cell)
{
    return std::int16_t(cell * kCellPixels);
}

const BoardRows kEmptyRows = {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                              "0000000", "0000000", "0000000", "0000000", "0000000"};
// Each row starts one colour further on, so a cell's code is (row + column) % 3 + 1 and no two
// neighbours are alike. A copy sent to the wrong neighbour therefore shows up as a wrong tile.
const BoardRows kFullRows = {"1231231", "2312312", "3123123", "1231231", "2312312", "3123123",
                             "1231231", "2312312", "3123123", "1231231", "2312312"};

GameState withPlayfield(const BoardRows& rows)
{
    GameState state;
    setPlayfield(state.board, rows);
    return state;
}

// The 77 copies of a redraw of `rows`, row by row from the top, each row from the left.
std::vector<Copy> everyCellOf(const BoardRows& rows)
{
    std::vector<Copy> copies;
    // The order of the loops is part of what is checked, since the tests compare copies in
    // sequence. The digits must be codes that have a tile, because the result of tileForCode is
    // dereferenced unchecked.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col)
            copies.push_back({*tileForCode(std::int16_t(rows[std::size_t(row)][std::size_t(col)] - '0')), px(col), px(row)});
    return copies;
}

// Puts three cells side by side in one row. x and y are pixels, so callers pass px() of a cell.
void placePiece(GameState& state, std::array<std::int16_t, 3> colours, std::int16_t x, std::int16_t y)
{
    state.color1 = colours[0], state.color2 = colours[1], state.color3 = colours[2];
    state.x1 = x, state.x2 = std::int16_t(x + kCellPixels), state.x3 = std::int16_t(x + 2 * kCellPixels);
    state.y1 = state.y2 = state.y3 = y;
}

class PlayfieldPainterTest : public ::testing::Test {
protected:
    RecordingCopier copier;
    PlayfieldPainter painter{copier};
};

TEST_F(PlayfieldPainterTest, AFreshPainterCopiesEveryCellInTheRulesOrder)
{
    painter.drawBoard(withPlayfield(kFullRows));
    EXPECT_EQ(copier.taken(), everyCellOf(kFullRows));
}

TEST_F(PlayfieldPainterTest, ThePieceIsCopiedLastOverWhateverTheBoardShows)
{
    // After a game over the piece stays on the filled spawn cells and is drawn on top.
    GameState state = withPlayfield(kFullRows);
    placePiece(state, {2, 1, 3}, px(2), px(0));
    painter.drawBoard(state);
    painter.laitapalikat(state);
    std::vector<Copy> expected = everyCellOf(kFullRows);
    // Cell (1, 4) already shows b1 from the board, so only the other two need a copy.
    expected.push_back({Tile::b2, px(2), 0});
    // The top row is 1231231: column 2 shows 3 where the piece has 2, and column 4 shows 2 where
    // the piece has 3.
    expected.push_back({Tile::b3, px(4), 0});
    EXPECT_EQ(copier.taken(), expected);

    // Clearing turns all three cells empty, so putting the piece back needs three copies this
    // time, the middle one included.
    painter.tyhjenna(state);
    painter.laitapalikat(state);
    EXPECT_EQ(copier.taken(), (std::vector<Copy>{{Tile::tyhja, px(2), 0},
                                                  {Tile::tyhja, px(3), 0},
                                                  {Tile::tyhja, px(4), 0},
                                                  {Tile::b2, px(2), 0},
                                                  {Tile::b1, px(3), 0},
                                                  {Tile::b3, px(4), 0}}));
}

TEST_F(PlayfieldPainterTest, ARedrawCopiesOnlyTheCellsThatChange)
{
    GameState state = withPlayfield(kFullRows);
    painter.drawBoard(state);
    copier.taken();
    painter.drawBoard(state);
    EXPECT_TRUE(copier.taken().empty());

    // The board's indices count from 1 and the row comes first, so [10][6] is the cell at px(5),
    // px(9). The copies below come in the order of the redraw, not of these two changes, which
    // puts [1][1] first.
    state.board[10][6] = kEmpty;
    state.board[1][1] = 3;
    painter.drawBoard(state);
    EXPECT_EQ(copier.taken(), (std::vector<Copy>{{Tile::b3, 0, 0}, {Tile::tyhja, px(5), px(9)}}));
}

TEST_F(PlayfieldPainterTest, ForgetMakesTheNextRedrawCopyEveryCell)
{
    const GameState state = withPlayfield(kFullRows);
    painter.drawBoard(state);
    copier.taken();
    // After this no cell is known, so the unchanged board is copied in full, as by a fresh
    // painter.
    painter.forget();
    painter.drawBoard(state);
    EXPECT_EQ(copier.taken(), everyCellOf(kFullRows));
}

TEST_F(PlayfieldPainterTest, AFailedCopyIsTriedAgainAtTheNextRedraw)
{
    const GameState state = withPlayfield(kFullRows);
    // One cell fails: row 4 is 2312312, so column 3 should show b2. The painter must not count
    // that cell as drawn, and the second redraw then copies it alone.
    copier.failing = {{px(3), px(4)}};
    painter.drawBoard(state);
    copier.taken();
    copier.failing.clear();
    painter.drawBoard(state);
    EXPECT_EQ(copier.taken(), (std::vector<Copy>{{Tile::b2, px(3), px(4)}}));
}

TEST_F(PlayfieldPainterTest, CodesWithoutATileCopyNothing)
{
    GameState state = withPlayfield(kEmptyRows);
    state.board[1][1] = 9;
    state.board[5][2] = -1;
    state.board[11][7] = 4;
    // The piece lies on cell (0, 0), which the board's code 9 left undrawn, so a copy of the empty
    // tile there would reach the log. Colour 0 has a tile on the board, yet as part of a piece it
    // must copy nothing, just like 4 and -3.
    placePiece(state, {0, 4, -3}, px(0), px(0));
    painter.drawBoard(state);
    painter.laitapalikat(state);
    const std::vector<Copy> copies = copier.taken();
    // 77 cells less the three whose codes have no tile; the piece adds none.
    EXPECT_EQ(copies.size(), 74u);
    for (const Copy& copy : copies)
        EXPECT_EQ(copy.tile, Tile::tyhja);
    for (const Copy& gone : {Copy{Tile::tyhja, 0, 0}, Copy{Tile::tyhja, px(1), px(4)}, Copy{Tile::tyhja, px(6), px(10)}})
        EXPECT_EQ(std::count(copies.begin(), copies.end(), gone), 0) << "a cell without a tile was drawn over";
}

TEST(PlayfieldPainter, ASurfaceKnownToShowOneTileSkipsCopiesOfIt)
{
    RecordingCopier copier;
    // The second argument says what the whole surface shows at the start, so an empty board needs
    // no copy. forget() drops that knowledge too, and the next redraw copies all 77 cells.
    PlayfieldPainter painter(copier, Tile::tyhja);
    painter.drawBoard(withPlayfield(kEmptyRows));
    EXPECT_TRUE(copier.copies.empty());
    painter.forget();
    painter.drawBoard(withPlayfield(kEmptyRows));
    EXPECT_EQ(copier.copies.size(), 77u);
}

// A copy whose corner is not a cell's corner: it always reaches the platform (which
// clips it at the surface's edge), and every cell it overlaps is then unknown.
struct OffGridCase {
    const char* name;
    std::int16_t x, y;
    std::vector<std::pair<int, int>> touched;  // (column, row) from 0
};

void PrintTo(const OffGridCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.x << ", " << c.y << ")";
}

class OffGridCopyTest : public ::testing::TestWithParam<OffGridCase> {};

TEST_P(OffGridCopyTest, ForgetsTheCellsItTouches)
{
    const OffGridCase& c = GetParam();
    RecordingCopier copier;
    PlayfieldPainter painter(copier);
    const GameState state = withPlayfield(kFullRows);
    painter.drawBoard(state);
    copier.taken();

    painter.copyTile(Tile::b3, c.x, c.y);
    // The copy goes through exactly as asked, with its position unclipped, even if a cell under it
    // already shows b3.
    EXPECT_EQ(copier.taken(), (std::vector<Copy>{{Tile::b3, c.x, c.y}}));

    painter.drawBoard(state);
    std::vector<Copy> expected;
    // Filtering the full redraw keeps its order, so touched may list its cells in any order. A
    // case that touches none expects an empty second redraw.
    for (const Copy& cell : everyCellOf(kFullRows))
        for (const auto& [col, row] : c.touched)
            if (cell.x == px(col) && cell.y == px(row))
                expected.push_back(cell);
    EXPECT_EQ(copier.taken(), expected);
}

// The cells cover 224 by 352 pixels, and a tile at x covers x up to x + 31. At 33 it ends at 64
// and so reaches column 2 by one pixel; at -32 it ends at -1 and touches nothing. 224 and 352 are
// the first pixels past the last column and row. The far_off case sits at the limits of a 16-bit
// coordinate, where adding the tile's size in 16 bits would overflow.
INSTANTIATE_TEST_SUITE_P(
    PlayfieldPainter, OffGridCopyTest,
    ::testing::Values(OffGridCase{"straddling_four_cells", 16, 16, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
                      OffGridCase{"one_pixel_right_of_a_cell", 33, 64, {{1, 2}, {2, 2}}},
                      OffGridCase{"hanging_off_the_left", -8, 32, {{0, 1}}},
                      OffGridCase{"hanging_off_the_top", 0, -20, {{0, 0}}},
                      OffGridCase{"hanging_off_the_bottom", 64, 340, {{2, 10}}},
                      OffGridCase{"bottom_right_corner", 200, 330, {{6, 10}}},
                      OffGridCase{"on_the_black_column_only", 224, 0, {}},
                      OffGridCase{"on_the_black_row_only", 32, 352, {}},
                      OffGridCase{"wholly_left_of_the_surface", -32, 64, {}},
                      OffGridCase{"far_off", -32768, 32767, {}},
                      OffGridCase{"a_cell_past_the_last_row", 0, 352, {}}),
    [](const ::testing::TestParamInfo<OffGridCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kevora
