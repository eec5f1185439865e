/*
 * Two fixed switches turn a board code into a tile and a tile into its file name.
 */
#include "tile.h"

namespace kevora {

std::optional<Tile> tileForCode(std::int16_t code)
{
    switch (code) {
    case 0: return Tile::tyhja;
    case 1: return Tile::b1;
    case 2: return Tile::b2;
    case 3: return Tile::b3;
    default: return std::nullopt;
    }
}

const char* tileFile(Tile tile)
{
    switch (tile) {
    case Tile::tyhja: return "tyhja.png";
    case Tile::b1: return "b1.png";
    case Tile::b2: return "b2.png";
    case Tile::b3: return "b3.png";
    }
    // Reached only by a value cast from outside the enumerators.
    return "";
}

}  // namespace kevora
