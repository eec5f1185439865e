#pragma once

#include <cstdint>
#include <optional>

namespace kevora {

// The four playfield tiles, by the names of their holders, in the order every front
// end loads their pictures.
enum class Tile : std::int8_t { tyhja, b1, b2, b3 };

inline constexpr int kTileCount = 4;

// The tile a board cell's colour code is drawn with; codes outside 0..3 have none.
std::optional<Tile> tileForCode(std::int16_t code);

// The file of the tile's picture, a bare file name ("tyhja.png"): the name every
// front end finds it by, among its pictures or resources or beside the page.
const char* tileFile(Tile tile);

}  // namespace kevora
