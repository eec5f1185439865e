#include "key_repeat_folder.h"

#include <QMetaObject>

#include <utility>

namespace kevora {

KeyRepeatFolder::KeyRepeatFolder(Handler keyHandler) : handler(std::move(keyHandler)) {}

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
    // A queued call runs only once the input that is already waiting has been
    // delivered, so the repeats that piled up meanwhile all find this one held back.
    if (!flushQueued) {
        flushQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued = false;
                flush();
            },
            Qt::QueuedConnection);
    }
}

void KeyRepeatFolder::flush()
{
    if (!heldBack)
        return;
    const std::int16_t key = *heldBack;
    heldBack.reset();
    handler(key);
}

}  // namespace kevora
