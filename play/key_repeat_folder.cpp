/*
 * Delivers first presses at once and keeps at most one repeat waiting, which goes out on the next
 * different key, first press or deferred call.
 */
#include "key_repeat_folder.h"

#include <utility>

namespace kevora {

KeyRepeatFolder::KeyRepeatFolder(Handler keyHandler, Deferral flushDeferral)
    : handler(std::move(keyHandler)), deferral(std::move(flushDeferral))
{
}

void KeyRepeatFolder::press(std::int16_t key, bool autoRepeat)
{
    if (!autoRepeat) {
        flush();
        handler(key);
        return;
    }
    if (heldBack == key)
        return;
    flush();
    heldBack = key;
    // One deferred call serves every repeat held back before it comes.
    if (!flushDeferred) {
        flushDeferred = true;
        deferral();
    }
}

void KeyRepeatFolder::flush()
{
    if (!heldBack)
        return;
    const std::int16_t key = *heldBack;
    // Cleared before the call, so a handler that calls flush again finds nothing and cannot
    // deliver the key twice.
    heldBack.reset();
    handler(key);
}

void KeyRepeatFolder::deferredFlush()
{
    // Reset first, so a repeat held back during the flush arranges a new call.
    flushDeferred = false;
    flush();
}

}  // namespace kevora
