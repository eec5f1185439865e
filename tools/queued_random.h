#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "clock_random.h"
#include "game_state.h"
#include "random_source.h"

namespace kevora {

// Spawn colours from a queue of triples, oldest first; with the queue empty a spawn
// draws from the time of day as the game does. A queued colour c is handed out as
// the middle of its third of [0, 1), which the spawn turns back into c.
class QueuedRandom final : public RandomSource {
public:
    using Triple = std::array<std::int16_t, 3>;

    void queue(const Triple& colours);
    std::size_t queued() const { return pending.size(); }

    void reseed() override;
    double uniform() override;

private:
    std::deque<Triple> pending;
    Triple current{};
    std::size_t drawn = 3;  // past the current triple: draw from the clock
    ClockRandom clockRandom;
};

}  // namespace kevora
