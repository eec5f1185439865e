/*
 * Keeps the text last shown beside the page's note, so that the page is touched only when the note
 * has to change.
 */
#include "failure_message.h"

#include <emscripten/emscripten.h>

// The page's side.
EM_JS(void, showFailureMessage, (const char* message), {
    const note = document.getElementById("storage-note");
    note.textContent = UTF8ToString(message);
    note.hidden = false;
});

EM_JS(void, hideFailureMessage, (), {
    const note = document.getElementById("storage-note");
    note.hidden = true;
    note.textContent = "";
});

namespace kevora {

void FailureMessage::show(const std::string& message)
{
    // With nothing shown this never matches, so after a withdrawal the same message appears again.
    if (shown == message)
        return;
    shown = message;
    showFailureMessage(message.c_str());
}

void FailureMessage::withdraw()
{
    if (!shown)
        return;
    shown.reset();
    hideFailureMessage();
}

}  // namespace kevora
