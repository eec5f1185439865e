/*
 * reseed picks the source for the uniform calls that follow: the oldest queued triple, or the
 * clock, marked by drawn standing past the triple.
 */
#include "queued_random.h"

namespace kevora {

void QueuedRandom::queue(const Triple& colours)
{
    pending.push_back(colours);
}

void QueuedRandom::reseed()
{
    if (pending.empty()) {
        drawn = current.size();
        clockRandom.reseed();
        return;
    }
    current = pending.front();
    pending.pop_front();
    drawn = 0;
}

double QueuedRandom::uniform()
{
    if (drawn >= current.size())
        return clockRandom.uniform();
    // With three colours, a queued 2 gives (2 - 0.5) / 3 = 0.5.
    return (current[drawn++] - 0.5) / kColourCount;
}

}  // namespace kevora
