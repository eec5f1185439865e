/*
 * Checks tileFile over the Tile range: the four tiles give four distinct picture names, and the
 * value just past them gives an empty string.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tile.h"

namespace kevora {
namespace {

TEST(Tile, EachTileHasAPictureFileOfItsOwnByItsHoldersName)
{
    const struct {
        Tile tile;
        const char* file;
    } cases[] = {{Tile::tyhja, "tyhja.png"}, {Tile::b1, "b1.png"}, {Tile::b2, "b2.png"}, {Tile::b3, "b3.png"}};
    // A changed kTileCount stops the build here until the table has a row for each tile.
    static_assert(std::size(cases) == kTileCount);
    std::set<std::string> files;
    for (const auto& c : cases) {
        EXPECT_STREQ(tileFile(c.tile), c.file);
        files.insert(tileFile(c.tile));
    }
    EXPECT_EQ(files.size(), std::size_t(kTileCount));
}

TEST(Tile, ATileOutsideTheFourHasNoFileRatherThanAnothersPicture)
{
    EXPECT_STREQ(tileFile(static_cast<Tile>(kTileCount)), "");
}

}  // namespace
}  // namespace kevora
