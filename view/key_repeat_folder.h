#pragma once

#include <QObject>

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
// A repeat is held back until the events already waiting have been delivered; the
// repeats of the same key among them join it, and it then reaches the game once. Any
// other press first lets a held-back repeat through, so the order of keys is kept.
class KeyRepeatFolder : public QObject {
public:
    using Handler = std::function<void(std::int16_t key)>;

    explicit KeyRepeatFolder(Handler handler);

    void press(std::int16_t key, bool autoRepeat);
    // Hands a held-back repeat to the game now.
    void flush();

private:
    Handler handler;
    std::optional<std::int16_t> heldBack;
    bool flushQueued = false;
};

}  // namespace kevora
