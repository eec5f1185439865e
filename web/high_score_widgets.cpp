#include "high_score_widgets.h"

#include <emscripten/emscripten.h>

// The page's side.
EM_JS(void, showStorageNote, (const char* message), {
    const note = document.getElementById("storage-note");
    note.textContent = UTF8ToString(message);
    note.hidden = false;
});

namespace kevora {

std::string HighScoreWidgets::askName()
{
    return prompt.ask();
}

void HighScoreWidgets::reportFailure(const std::string& message)
{
    if (told)
        return;
    told = true;
    showStorageNote(message.c_str());
}

bool HighScoreWidgets::raiseWindow()
{
    return window.raise();
}

void HighScoreWidgets::openWindow(const HighScoreTable& table)
{
    window.open(table);
}

}  // namespace kevora
