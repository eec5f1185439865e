/*
 * Checks that PlayfieldSurface, which skips cells it takes to be unchanged, still ends up with the
 * right pixels. The first test compares the tiles themselves with a table of rectangles and
 * palettes; several later ones use the surface's own tiles to tell which tile a cell shows. Where
 * the expected picture is hard to write down, the same calls go to a ReferenceDrawer and the two
 * images are compared, either directly in the test or through MirroredPresentation while a Game
 * runs. Two tests go through the widget: one watches its paint events, the other renders it at
 * double density.
 */
#include <QtTest>

#include <random>

#include "board_text.h"
#include "forwarding_presentation.h"
#include "game.h"
#include "playfield_surface.h"
#include "queued_random.h"
#include "recording_presentation.h"
#include "reference_drawer.h"

using namespace kevora;
using kevora::test::emptyBoard;
using kevora::test::setPlayfield;

namespace {

// Names the part a pixel plays rather than its colour, so that one layout serves all four tiles
// and only the palette changes.
enum class Role { Outline, Highlight, Face, Shadow, Disc };

// The layout every tile is painted in, one stretch per row: later stretches paint
// over earlier ones, and everything unpainted is the black outline.
struct Stretch {
    int fromY, toY, fromX, toX;
    Role role;
};

// Both ends of a range are included. Order matters: the Disc rows overlap the Face square and must
// follow it. Row 0, row 31, column 0 and column 31 appear in no stretch, which leaves a one-pixel
// outline round the tile.
constexpr Stretch kLayout[] = {
    {1, 1, 1, 29, Role::Highlight},  {1, 1, 30, 30, Role::Shadow},
    {2, 2, 1, 28, Role::Highlight},  {2, 2, 29, 30, Role::Shadow},
    {3, 28, 1, 2, Role::Highlight},  {3, 28, 3, 28, Role::Face},    {3, 28, 29, 30, Role::Shadow},
    {29, 29, 1, 2, Role::Highlight}, {29, 29, 3, 30, Role::Shadow},
    {30, 30, 1, 1, Role::Highlight}, {30, 30, 2, 30, Role::Shadow},
    {11, 11, 14, 17, Role::Disc},    {20, 20, 14, 17, Role::Disc},
    {12, 12, 13, 18, Role::Disc},    {19, 19, 13, 18, Role::Disc},
    {13, 13, 12, 19, Role::Disc},    {18, 18, 12, 19, Role::Disc},
    {14, 17, 11, 20, Role::Disc},
};

// Scans the whole table and keeps the last hit instead of returning at the first. For x 14, y 11
// the Face square matches first and the Disc stretch then replaces it; x 13 on the same row stays
// Face.
Role expectedRole(int x, int y)
{
    Role role = Role::Outline;
    for (const Stretch& s : kLayout)
        if (y >= s.fromY && y <= s.toY && x >= s.fromX && x <= s.toX)
            role = s.role;
    return role;
}

struct Palette {
    QRgb face, highlight, shadow, disc;
};

QRgb colourOf(Role role, const Palette& p)
{
    switch (role) {
    case Role::Outline: return qRgb(0, 0, 0);
    case Role::Highlight: return p.highlight;
    case Role::Face: return p.face;
    case Role::Shadow: return p.shadow;
    case Role::Disc: return p.disc;
    }
    // Reached only by a value outside the enum. Its alpha is 0, so it can't equal a pixel that
    // went through opaque().
    return 0;
}

// qRgb() gives alpha 255, so forcing the same alpha on a pixel that was read makes the comparison
// one of colour alone.
QRgb opaque(QRgb pixel)
{
    return pixel | 0xFF000000u;
}

// Rows and columns count from 1, as in GameState's board, while pixels count from 0: row 2, column
// 3 starts at x 64, y 32.
QImage cellOf(const QImage& image, int row, int col)
{
    return image.copy((col - 1) * kCellPixels, (row - 1) * kCellPixels, kCellPixels, kCellPixels);
}

// Compares with the surface's own tile image, so it tells which tile is shown but not whether that
// tile is painted correctly; everyTilePixelMatchesTheLayout covers that.
bool cellShows(const PlayfieldSurface& surface, int row, int col, Tile tile)
{
    return cellOf(surface.image(), row, col) == surface.tiles().image(tile);
}

// Where the two pictures first differ, for a readable failure.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    // Must come first, because the loop reads both images at coordinates bounded only by the size
    // of the first.
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (opaque(actual.pixel(x, y)) != opaque(expected.pixel(x, y)))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
    // A null string means that no colour differs.
    return {};
}

// Looks only at the outermost pixel column and row, not at everything beyond the cells.
bool lastColumnAndRowBlack(const QImage& image)
{
    for (int y = 0; y < kSurfaceHeight; ++y)
        if (opaque(image.pixel(kSurfaceWidth - 1, y)) != qRgb(0, 0, 0))
            return false;
    for (int x = 0; x < kSurfaceWidth; ++x)
        if (opaque(image.pixel(x, kSurfaceHeight - 1)) != qRgb(0, 0, 0))
            return false;
    return true;
}

// Entry i of each array belongs to the same block, and positions are pixels, not cells. The board
// keeps GameState's default, so a test has to call setPlayfield after this, not before.
GameState pieceAt(std::array<std::int16_t, 3> colours, std::array<std::int16_t, 3> xs, std::array<std::int16_t, 3> ys)
{
    GameState state;
    state.color1 = colours[0], state.color2 = colours[1], state.color3 = colours[2];
    state.x1 = xs[0], state.x2 = xs[1], state.x3 = xs[2];
    state.y1 = ys[0], state.y2 = ys[1], state.y3 = ys[2];
    return state;
}

// Runs the real rules and draws every operation both on the surface and with the
// plain reference drawer, comparing the two pictures after each one.
class MirroredPresentation final : public ForwardingPresentation {
public:
    // The base class is constructed before the recorder member, so it may only keep the reference
    // at this point, not call through it. The reference drawer takes its tiles from the surface,
    // so a mismatch can't come from differing tile sets.
    explicit MirroredPresentation(PlayfieldSurface& s) : ForwardingPresentation(recorder), surface(s), reference(s.tiles()) {}

    // This override and the next two don't pass the call on to the recorder. Each must give both
    // drawers the same state before check(), or the pictures would differ by one operation.
    void tyhjenna(const GameState& state) override
    {
        surface.tyhjenna(state);
        reference.tyhjenna(state);
        check();
    }
    void laitapalikat(const GameState& state) override
    {
        surface.laitapalikat(state);
        reference.laitapalikat(state);
        check();
    }
    void drawBoard(const GameState& state) override
    {
        surface.drawBoard(state);
        reference.drawBoard(state);
        // Counts board drawings only, so that a test can tell whether a game got far enough to
        // prove anything.
        ++redraws;
        check();
    }

    // Labels, sounds and high scores are only recorded.
    RecordingPresentation recorder;
    PlayfieldSurface& surface;
    test::ReferenceDrawer reference;
    int redraws = 0;
    int mismatches = 0;
    // Only the first difference is kept: both pictures live on between calls, so a wrong cell can
    // show up again in later checks and would hide where it began.
    QString firstMismatch;

private:
    void check()
    {
        if (surface.image() == reference.image())
            return;
        // The old count is tested, so the slow pixel search runs once, at the first mismatch.
        if (mismatches++ == 0)
            firstMismatch = firstDifference(surface.image(), reference.image());
    }
};

}  // namespace

class PlayfieldSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void everyTilePixelMatchesTheLayout_data();
    void everyTilePixelMatchesTheLayout();
    void emptyBoardDrawsBlackAndLeavesTheEdgesUndrawn();
    void drawBoardDrawsEachCellsTile_data();
    void drawBoardDrawsEachCellsTile();
    void valuesWithoutTileKeepTheCellsOldPicture();
    void tyhjennaThenLaitapalikatLeavesThePieceAsBefore_data();
    void tyhjennaThenLaitapalikatLeavesThePieceAsBefore();
    void laitapalikatDrawsOverOccupiedCells();
    void blockWithoutColourDrawsNothing();
    void copyOffTheCellGridForgetsTheCellsItTouches_data();
    void copyOffTheCellGridForgetsTheCellsItTouches();
    void randomCopiesMatchTheReference();
    void onlyChangedCellsAreRepainted_data();
    void onlyChangedCellsAreRepainted();
    void doubleDensityShowsEachPixelAsASquare();
    void playedGamesMatchTheReference();
};

void PlayfieldSurfaceTest::everyTilePixelMatchesTheLayout_data()
{
    // The tile travels as an int and is cast back in the test, which spares Tile from being
    // registered as a metatype.
    QTest::addColumn<int>("tile");
    QTest::addColumn<QRgb>("face");
    QTest::addColumn<QRgb>("highlight");
    QTest::addColumn<QRgb>("shadow");
    QTest::addColumn<QRgb>("disc");
    const QRgb black = qRgb(0, 0, 0);
    // With all four colours black the layout makes no difference, so this row demands a wholly
    // black tile.
    QTest::newRow("tyhja") << int(Tile::tyhja) << black << black << black << black;
    QTest::newRow("b1 yellow") << int(Tile::b1) << qRgb(255, 255, 0) << qRgb(255, 255, 191) << qRgb(207, 200, 0)
                               << qRgb(160, 167, 0);
    QTest::newRow("b2 green") << int(Tile::b2) << qRgb(0, 255, 0) << qRgb(175, 255, 175) << qRgb(0, 208, 0)
                              << qRgb(0, 135, 0);
    QTest::newRow("b3 blue") << int(Tile::b3) << qRgb(79, 72, 255) << qRgb(96, 96, 255) << qRgb(0, 0, 255)
                             << qRgb(0, 0, 192);
}

void PlayfieldSurfaceTest::everyTilePixelMatchesTheLayout()
{
    QFETCH(int, tile);
    QFETCH(QRgb, face);
    QFETCH(QRgb, highlight);
    QFETCH(QRgb, shadow);
    QFETCH(QRgb, disc);
    const Palette palette{face, highlight, shadow, disc};
    // Loads the tiles directly, without a surface, so a failure here points at the tile images and
    // not at the drawing.
    const QImage image = TileSet::fromResources().image(static_cast<Tile>(tile));
    // Guards the loops below, which read up to pixel 31 both ways.
    QCOMPARE(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (opaque(image.pixel(x, y)) != colourOf(expectedRole(x, y), palette))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16)));
}

void PlayfieldSurfaceTest::emptyBoardDrawsBlackAndLeavesTheEdgesUndrawn()
{
    PlayfieldSurface surface;
    GameState state;
    setPlayfield(state, {"1111111", "2222222", "3333333", "1111111", "2222222", "3333333", "1111111", "2222222",
                     "3333333", "1111111", "2222222"});
    // Fills every cell with a colour first. On a fresh surface the black check below could pass
    // even if empty cells were never drawn.
    surface.drawBoard(state);
    QVERIFY(lastColumnAndRowBlack(surface.image()));

    setPlayfield(state, emptyBoard());
    surface.drawBoard(state);
    QImage black(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(surface.image(), black);
}

void PlayfieldSurfaceTest::drawBoardDrawsEachCellsTile_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::newRow("scattered") << QStringList{"1000002", "0300000", "0000000", "0000000", "0000000", "0000000",
                                              "0000000", "0000000", "0002000", "3000001", "1231231"};
    // Each row shifts the 1, 2, 3 pattern by one, so neighbours differ both across and down and a
    // picture that is off by one cell can't pass.
    QTest::newRow("full") << QStringList{"1231231", "2312312", "3123123", "1231231", "2312312", "3123123",
                                         "1231231", "2312312", "3123123", "1231231", "2312312"};
    QTest::newRow("corners only") << QStringList{"3000001", "0000000", "0000000", "0000000", "0000000", "0000000",
                                                 "0000000", "0000000", "0000000", "0000000", "2000003"};
}

void PlayfieldSurfaceTest::drawBoardDrawsEachCellsTile()
{
    QFETCH(QStringList, board);
    PlayfieldSurface surface;
    GameState state;
    // Start from a different picture so that every cell really has to change.
    setPlayfield(state, QStringList(kRows, QStringLiteral("2222222")));
    surface.drawBoard(state);
    setPlayfield(state, board);
    surface.drawBoard(state);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col) {
            // The dereference needs a code that has a tile. Every board in the data holds only the
            // digits 0 to 3, so a new data row must keep to them too.
            const auto tile = tileForCode(state.board[std::size_t(row)][std::size_t(col)]);
            QVERIFY2(cellShows(surface, row, col, *tile), qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(col)));
        }
    QVERIFY(lastColumnAndRowBlack(surface.image()));
}

void PlayfieldSurfaceTest::valuesWithoutTileKeepTheCellsOldPicture()
{
    PlayfieldSurface surface;
    GameState state;
    setPlayfield(state, QStringList(kRows, QStringLiteral("3333333")));
    surface.drawBoard(state);
    // Codes no tile is drawn for, which no board text can hold: 9 in the odd columns.
    setPlayfield(state, emptyBoard());
    // Columns 1, 3, 5 and 7 get the code without a tile. The even columns stay 0 and must turn
    // black, which shows that the redraw did take place around the cells it left alone.
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; col += 2)
            state.board[std::size_t(row)][std::size_t(col)] = 9;
    // Puts a negative code in an even column: row 5, column 2 must stay blue while row 4, column 2
    // goes black.
    state.board[5][2] = -1;
    surface.drawBoard(state);
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            QVERIFY(cellShows(surface, row, col, col % 2 == 1 || (row == 5 && col == 2) ? Tile::b3 : Tile::tyhja));
}

// The column is that of the first block, and the piece reaches two cells further right. With seven
// columns, 5 is the largest value that fits: blocks at x 128, 160 and 192.
void PlayfieldSurfaceTest::tyhjennaThenLaitapalikatLeavesThePieceAsBefore_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("spawn on empty board") << emptyBoard() << 1 << 3;
    QTest::newRow("resting on a stack") << QStringList{"0000000", "0000000", "0000000", "0000000", "0000000",
                                                       "0000000", "0000000", "0000000", "0000000", "0000000",
                                                       "1230000"}
                                        << 10 << 1;
    QTest::newRow("at the right wall, bottom") << emptyBoard() << 11 << 5;
}

void PlayfieldSurfaceTest::tyhjennaThenLaitapalikatLeavesThePieceAsBefore()
{
    QFETCH(QStringList, board);
    QFETCH(int, row);
    QFETCH(int, col);
    PlayfieldSurface surface;
    const auto x = static_cast<std::int16_t>((col - 1) * kCellPixels);
    const auto y = static_cast<std::int16_t>((row - 1) * kCellPixels);
    // The three blocks have different colours, so putting them back in the wrong order would
    // change the picture.
    GameState state = pieceAt({3, 1, 2}, {x, std::int16_t(x + 32), std::int16_t(x + 64)}, {y, y, y});
    setPlayfield(state, board);
    surface.drawBoard(state);
    surface.laitapalikat(state);
    // QImage shares its data until one side is written to, so this copy keeps the old picture
    // while the surface is painted further.
    const QImage before = surface.image();
    surface.tyhjenna(state);
    QVERIFY(cellShows(surface, row, col, Tile::tyhja));
    QVERIFY(cellShows(surface, row, col + 2, Tile::tyhja));
    // Nothing in the state has changed since the first drawing; only the clearing has. A surface
    // that went by the piece alone and skipped the call would leave the three cells black.
    surface.laitapalikat(state);
    QCOMPARE(surface.image(), before);
}

void PlayfieldSurfaceTest::laitapalikatDrawsOverOccupiedCells()
{
    // After a game over the piece stays on the filled spawn cells and is drawn on top.
    PlayfieldSurface surface;
    // Pixels 64, 96 and 128 are columns 3, 4 and 5, where row 1 of the board below holds 3, 3, 3.
    // Each block therefore has to replace a different colour.
    GameState state = pieceAt({1, 2, 1}, {64, 96, 128}, {0, 0, 0});
    setPlayfield(state, {"0033300", "0012300", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                     "0000000", "0000000", "0000000"});
    surface.drawBoard(state);
    surface.laitapalikat(state);
    QVERIFY(cellShows(surface, 1, 3, Tile::b1));
    QVERIFY(cellShows(surface, 1, 4, Tile::b2));
    QVERIFY(cellShows(surface, 1, 5, Tile::b1));
    // The cell under the first block comes from the board's second row and must not be touched by
    // the piece.
    QVERIFY(cellShows(surface, 2, 3, Tile::b1));
}

void PlayfieldSurfaceTest::blockWithoutColourDrawsNothing()
{
    PlayfieldSurface surface;
    GameState state;
    setPlayfield(state, QStringList(kRows, QStringLiteral("2222222")));
    surface.drawBoard(state);
    // Tries the values just outside 1 to 3 and a negative one. Code 0 differs from the same code
    // on the board: there it paints the empty tile, here it must paint nothing. The assignment
    // replaces the board as well, but the surface isn't redrawn from it and still shows green.
    state = pieceAt({0, 4, -3}, {0, 32, 64}, {0, 0, 0});
    surface.laitapalikat(state);
    for (int col = 1; col <= 3; ++col)
        QVERIFY(cellShows(surface, 1, col, Tile::b2));
}

void PlayfieldSurfaceTest::copyOffTheCellGridForgetsTheCellsItTouches_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The tile covers x and y 16 to 47, a quarter of each cell in rows 1 and 2, columns 1 and 2.
    QTest::newRow("straddling four cells") << 16 << 16;
    QTest::newRow("hanging off the left") << -8 << 32;
    QTest::newRow("hanging off the top") << 0 << -20;
    // Touches only the cell at row 11, column 7, which starts at x 192, y 320; the rest falls
    // beyond the cells.
    QTest::newRow("bottom-right corner") << 200 << 330;
    QTest::newRow("past the last cell column") << 224 << 0;
    // Covers x 33 to 64: 31 pixels of column 2 and a single one of column 3. Rounding the position
    // to one cell would miss the second.
    QTest::newRow("one pixel right of a cell") << 33 << 64;
}

void PlayfieldSurfaceTest::copyOffTheCellGridForgetsTheCellsItTouches()
{
    QFETCH(int, x);
    QFETCH(int, y);
    PlayfieldSurface surface;
    test::ReferenceDrawer reference(surface.tiles());
    GameState state;
    setPlayfield(state, QStringList(kRows, QStringLiteral("1111111")));
    surface.drawBoard(state);
    reference.drawBoard(state);
    // Goes through the painter directly, past the board and piece calls, because those name
    // positions by game state.
    surface.painter().copyTile(Tile::b3, x, y);
    reference.copyTile(Tile::b3, x, y);
    QCOMPARE(surface.image(), reference.image());
    // Redrawing the same board must mend every cell the stray copy touched.
    surface.drawBoard(state);
    // The board is the one already drawn, so comparing codes alone would find nothing to do; the
    // surface has to know that the copy spoiled its cells.
    reference.drawBoard(state);
    QVERIFY2(surface.image() == reference.image(), qPrintable(firstDifference(surface.image(), reference.image())));
}

void PlayfieldSurfaceTest::randomCopiesMatchTheReference()
{
    // Boards that change a few cells at a time, as in a settle cascade, mixed with
    // piece drawing and stray copies that miss the cell grid.
    PlayfieldSurface surface;
    test::ReferenceDrawer reference(surface.tiles());
    // The fixed seed repeats the same run with a given standard library, so a reported step number
    // can be reproduced.
    std::mt19937 random(20261222u);
    // Includes -1 and 4, one code without a tile on either side of the valid range.
    std::uniform_int_distribution<int> code(-1, 4);
    std::uniform_int_distribution<int> choice(0, 9);
    std::uniform_int_distribution<int> row(1, kRows);
    std::uniform_int_distribution<int> col(1, kCols);
    std::uniform_int_distribution<int> tile(0, kTileCount - 1);
    // Reaches from wholly off the left or top, where -40 + 32 is still negative, to beyond the
    // last cells.
    std::uniform_int_distribution<int> pixel(-40, 380);
    GameState state;
    for (int step = 0; step < 2000; ++step) {
        // Out of ten choices, 0 is a stray copy, 1 and 2 draw a piece, and the other seven change
        // the board.
        const int what = choice(random);
        if (what == 0) {
            const auto t = static_cast<Tile>(tile(random));
            const int x = pixel(random);
            const int y = pixel(random);
            surface.painter().copyTile(t, x, y);
            reference.copyTile(t, x, y);
        } else if (what <= 2) {
            state.color1 = static_cast<std::int16_t>(code(random));
            state.color2 = static_cast<std::int16_t>(code(random));
            state.color3 = static_cast<std::int16_t>(code(random));
            // The first block may land in any column, so the others can fall past the right edge:
            // from column 7 they start at x 224 and 256.
            state.x1 = static_cast<std::int16_t>((col(random) - 1) * kCellPixels);
            state.y1 = state.y2 = state.y3 = static_cast<std::int16_t>((row(random) - 1) * kCellPixels);
            state.x2 = static_cast<std::int16_t>(state.x1 + kCellPixels);
            state.x3 = static_cast<std::int16_t>(state.x2 + kCellPixels);
            surface.tyhjenna(state);
            reference.tyhjenna(state);
            surface.laitapalikat(state);
            reference.laitapalikat(state);
        } else {
            // Changes at most two cells, as both picks may hit the same one. The board carries
            // over between steps, so most cells should need no repainting.
            for (int i = 0; i < 2; ++i)
                state.board[std::size_t(row(random))][std::size_t(col(random))] = static_cast<std::int16_t>(code(random));
            surface.drawBoard(state);
            reference.drawBoard(state);
        }
        // Compares after each step, since a later drawing could cover up an earlier mistake.
        if (surface.image() != reference.image())
            QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(firstDifference(surface.image(), reference.image()))));
    }
}

namespace {
// Collects the areas the surface is asked to paint.
class PaintRecorder final : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Adds up the regions, as one redraw may arrive as several paint events.
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // Lets the event go on to the widget, which still paints itself as usual.
        return false;
    }
};
}  // namespace

void PlayfieldSurfaceTest::onlyChangedCellsAreRepainted_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QRect>("changed");  // empty: nothing may be repainted
    const QStringList stack{"0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                            "0000000", "0000000", "0000000", "0120000", "3123000"};
    QTest::newRow("same board again") << stack << QRect();
    QStringList oneCell = stack;
    oneCell[9] = QStringLiteral("0100000");
    // Row 10, column 3 loses its block: x is 2 * 32 = 64 and y is 9 * 32 = 288.
    QTest::newRow("one block cleared") << oneCell << QRect(64, 288, 32, 32);
    QStringList twoCells = stack;
    twoCells[0] = QStringLiteral("3000000");
    twoCells[9] = QStringLiteral("0000000");
    // Row 1, column 1 gains a block and row 10 loses those in columns 2 and 3. The rectangle
    // around all three ends at x 96 and y 320.
    QTest::newRow("top-left and one in row 10") << twoCells << QRect(0, 0, 96, 320);
}

void PlayfieldSurfaceTest::onlyChangedCellsAreRepainted()
{
    QFETCH(QStringList, board);
    QFETCH(QRect, changed);
    PlayfieldSurface surface;
    surface.show();
    // A window that isn't exposed gets no paint events, and the test would then measure nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    GameState state;
    setPlayfield(state, {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                     "0000000", "0120000", "3123000"});
    surface.drawBoard(state);
    // Handles the paints still pending from showing the window and from the first board before the
    // recorder is installed, or they would be counted as part of the second drawing.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    surface.installEventFilter(&recorder);
    setPlayfield(state, board);
    surface.drawBoard(state);
    QCoreApplication::processEvents();
    if (changed.isEmpty()) {
        QCOMPARE(recorder.paints, 0);
        return;
    }
    QVERIFY(recorder.paints > 0);
    const QRect painted = recorder.painted.boundingRect();
    // The check goes one way: painting less than the rectangle passes, painting outside it fails.
    QVERIFY2(changed.contains(painted), qPrintable(QStringLiteral("painted %1 x %2 pixels")
                                                        .arg(painted.width())
                                                        .arg(painted.height())));
}

void PlayfieldSurfaceTest::doubleDensityShowsEachPixelAsASquare()
{
    PlayfieldSurface surface;
    GameState state;
    setPlayfield(state, {"1230000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                     "0000000", "0000000", "3210321"});
    surface.drawBoard(state);
    QImage shown(kSurfaceWidth * 2, kSurfaceHeight * 2, QImage::Format_RGB32);
    // Has to be set before rendering, so that the widget paints at its normal size and each of its
    // pixels covers two by two in the image.
    shown.setDevicePixelRatio(2.0);
    // No tile uses magenta, so a spot the widget leaves unpainted shows up as a difference.
    shown.fill(Qt::magenta);
    surface.render(&shown);
    const QImage& image = surface.image();
    // Integer division maps device pixels 2 and 3 to image pixel 1. Smooth scaling would blend
    // neighbouring colours and fail here.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (opaque(shown.pixel(x, y)) != opaque(image.pixel(x / 2, y / 2)))
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) differs").arg(x).arg(y)));
}

void PlayfieldSurfaceTest::playedGamesMatchTheReference()
{
    // Real games with long settle cascades, steered by a fixed stream of keys: after
    // every drawing operation the change-skipping surface must equal the reference.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        // Each seed gets a new surface and a new reference, so that neither starts with a picture
        // from the previous game.
        PlayfieldSurface surface;
        MirroredPresentation mirror(surface);
        QueuedRandom colours;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> colour(1, 3);
        // Queues three colours at a time for 400 pieces ahead of the game, so its colours don't
        // depend on the keys drawn later.
        for (int i = 0; i < 400; ++i)
            colours.queue({std::int16_t(colour(random)), std::int16_t(colour(random)), std::int16_t(colour(random))});
        Game game(mirror, colours);
        game.startUp();
        game.state.soundOn = 0;
        game.paivita();
        std::uniform_int_distribution<int> action(0, 9);
        const std::int16_t keys[] = {37, 39, 38, 40};
        for (int step = 0; step < 3000 && game.state.ended == 0; ++step) {
            // Values 0 to 3 pick a key and 4 to 9 tick, so about six steps in ten move the game
            // on.
            const int a = action(random);
            if (a < 4)
                game.keyDown(keys[a]);
            else
                game.tick();
        }
        // A game that ended early or hardly drew would pass the comparison without testing much,
        // hence the minimum number of board drawings.
        QVERIFY2(mirror.redraws > 20, "the games should have locked many pieces");
        QVERIFY2(mirror.mismatches == 0, qPrintable(mirror.firstMismatch));
    }
}

QTEST_MAIN(PlayfieldSurfaceTest)
#include "playfield_surface_test.moc"
