/*
 * Passes one sound's bytes between two threads under a single mutex and condition variable.
 * `start` loads the bytes and wakes `fill`, which copies them out and stamps the first and last
 * takes; the last stamp wakes `waitUntilTaken`, which clears the sound. `release` is final:
 * nothing here resets its flag.
 */
#include "sound_feed.h"

#include <algorithm>
#include <cstring>

namespace kevora {

SoundFeed::SoundFeed(std::uint8_t silenceByte) : silence(silenceByte) {}

bool SoundFeed::sounding() const
{
    // Reads shared state, so the caller must hold the lock.
    return handedOut < sound.size();
}

void SoundFeed::fill(std::uint8_t* out, std::size_t size)
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return released || sounding(); });
    std::size_t copied = 0;
    if (!released) {
        copied = std::min(size, sound.size() - handedOut);
        std::memcpy(out, sound.data() + handedOut, copied);
        handedOut += copied;
        const Clock::time_point now = Clock::now();
        if (!firstTaken)
            firstTaken = now;
        if (!sounding()) {
            lastTaken = now;
            changed.notify_all();
        }
    }
    // A 100-byte request with 30 bytes left gets those 30 and 70 of silence; after a release it is
    // all silence.
    std::memset(out + copied, silence, size - copied);
}

void SoundFeed::start(std::vector<std::uint8_t> samples)
{
    const std::lock_guard<std::mutex> guard(lock);
    sound = std::move(samples);
    handedOut = 0;
    firstTaken.reset();
    lastTaken.reset();
    if (sound.empty()) {
        // Nothing to hand out: taken as soon as it is started.
        firstTaken = Clock::now();
        lastTaken = firstTaken;
    }
    changed.notify_all();
}

std::optional<SoundFeed::Taken> SoundFeed::waitUntilTaken(Clock::time_point deadline)
{
    std::unique_lock<std::mutex> guard(lock);
    const bool taken = changed.wait_until(guard, deadline, [this] { return lastTaken.has_value() || released; });
    std::optional<Taken> result;
    // A release also ends the wait, perhaps with no last stamp, so the stamp is checked too.
    if (taken && lastTaken)
        result = Taken{*firstTaken, *lastTaken};
    sound.clear();
    handedOut = 0;
    return result;
}

void SoundFeed::release()
{
    const std::lock_guard<std::mutex> guard(lock);
    released = true;
    changed.notify_all();
}

SoundFeed::Clock::time_point heardBy(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length,
                                     SoundFeed::Clock::duration latency)
{
    // For a 500 ms sound taken from 0 to 480 ms with 12 ms latency, this gives 512 ms.
    return std::max(taken.first + length, taken.last) + latency;
}

bool startedLate(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length,
                 SoundFeed::Clock::duration allowance)
{
    return taken.last - taken.first > length + allowance;
}

}  // namespace kevora
