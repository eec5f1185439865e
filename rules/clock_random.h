#pragma once

#include <cstdint>
#include <random>

#include "random_source.h"

namespace kevora {

// The game's own colour source: reseeded from the time of day at every spawn.
// The clock is read in nanoseconds, and a seed is never handed out twice, so two
// spawns in quick succession (a game over and New Game, say) never repeat colours.
class ClockRandom final : public RandomSource {
public:
    void reseed() override;
    double uniform() override;

private:
    std::uint64_t lastSeed = 0;
    std::mt19937_64 engine;
};

}  // namespace kevora
