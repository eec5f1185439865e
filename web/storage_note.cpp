/*
 * Shows or hides one message in the page's storage-note element, calling into the page only when
 * the remembered text changes.
 */
#include "storage_note.h"

#include <emscripten/emscripten.h>

// The page's side.
EM_JS(void, showStorageNote, (const char* message), {
    const note = document.getElementById("storage-note");
    note.textContent = UTF8ToString(message);
    note.hidden = false;
});

EM_JS(void, hideStorageNote, (), {
    const note = document.getElementById("storage-note");
    note.hidden = true;
    note.textContent = "";
});

namespace kevora {

void StorageNote::tell(const std::string& message)
{
    // A different text replaces the old one with no withdraw needed between.
    if (shown == message)
        return;
    shown = message;
    showStorageNote(message.c_str());
}

void StorageNote::withdraw()
{
    if (!shown)
        return;
    shown.reset();
    hideStorageNote();
}

}  // namespace kevora
