#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace kevora {

// The keyboard's auto-repeat of a held key, folded the way the game's keys expect:
// every press the player makes reaches the game, but repeats of one key that pile up
// while the game is busy (a rotation waits for its sound to end) count as one. Without
// the fold, holding a key queues far more presses than the game can take, and the
// piece goes on turning long after the key is let go.
//
// A repeat is held back until the input already waiting has been delivered; the
// repeats of the same key among it join the held one, which then reaches the game
// once. Any other press first lets a held-back repeat through, so the order of keys
// is kept. Only the front end knows when its waiting input has been delivered: it is
// asked to call `deferredFlush` then.
class KeyRepeatFolder {
public:
    using Handler = std::function<void(std::int16_t key)>;
    // Arranges one call of `deferredFlush` once the waiting input has been delivered.
    using Deferral = std::function<void()>;

    KeyRepeatFolder(Handler handler, Deferral deferral);

    void press(std::int16_t key, bool autoRepeat);
    // Hands a held-back repeat to the game now.
    void flush();
    // The front end's call that the deferral arranged.
    void deferredFlush();

    std::optional<std::int16_t> held() const { return heldBack; }

private:
    Handler handler;
    Deferral deferral;
    std::optional<std::int16_t> heldBack;
    bool flushDeferred = false;
};

}  // namespace kevora
