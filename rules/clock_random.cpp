#include "clock_random.h"

#include <chrono>

namespace kevora {

void ClockRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seed = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    if (seed <= lastSeed)
        seed = lastSeed + 1;
    lastSeed = seed;
    engine.seed(seed);
}

double ClockRandom::uniform()
{
    // The top 53 bits as a fraction: uniform in [0, 1), never 1.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

}  // namespace kevora
