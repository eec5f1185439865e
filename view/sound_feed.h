#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace kevora {

// Hands one sound at a time to the audio device, from the device's own thread, and
// tells the game's thread when the device has taken the last of it.
//
// Between sounds the device's thread waits inside `fill` instead of pulling silence,
// so a device left open between sounds costs no CPU, and the next sound starts at
// once, without opening a device again.
class SoundFeed {
public:
    using Clock = std::chrono::steady_clock;

    // When the device took the first and the last bytes of the sound.
    struct Taken {
        Clock::time_point first;
        Clock::time_point last;
    };

    explicit SoundFeed(std::uint8_t silence = 0);

    // The device's thread: fills `out` with the sound's next bytes and silence after
    // its end. With no sound to hand out it waits for one, or for `release`.
    void fill(std::uint8_t* out, std::size_t size);

    // The game's thread: the device takes `samples` from its next fill on.
    void start(std::vector<std::uint8_t> samples);
    // Waits until the device has taken the whole sound, at most until `deadline`;
    // nothing if the device stopped taking. Either way the sound is done with: a
    // device that wakes up late hands out silence, not the rest of an old sound.
    std::optional<Taken> waitUntilTaken(Clock::time_point deadline);
    // Lets the device's thread leave `fill` for good, so the device can close.
    void release();

private:
    bool sounding() const;

    std::mutex lock;
    std::condition_variable changed;
    const std::uint8_t silence;
    std::vector<std::uint8_t> sound;
    std::size_t handedOut = 0;
    std::optional<Clock::time_point> firstTaken;
    std::optional<Clock::time_point> lastTaken;
    bool released = false;
};

// When a sound taken by the device at `taken` has been heard to its end: no sooner
// than its whole length after its first bytes went out, nor sooner than the last
// bytes have gone through the device's buffer. `latency` is one device buffer, the
// most the device holds ahead of what is heard.
SoundFeed::Clock::time_point heardBy(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length,
                                     SoundFeed::Clock::duration latency);

// Whether a device that took a sound as `taken` waited before it began to play: it
// took the sound's last bytes more than `allowance` later than the sound's length
// after its first. The device takes a buffer or two ahead at once, so a sound no
// longer than that tells nothing and reads as a device that started at once.
bool startedLate(const SoundFeed::Taken& taken, SoundFeed::Clock::duration length,
                 SoundFeed::Clock::duration allowance);

}  // namespace kevora
