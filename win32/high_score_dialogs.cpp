/*
 * Forwards each high-score request to the name prompt, the failure box or the one window,
 * converting the entered name to UTF-8.
 */
#include "high_score_dialogs.h"

#include "failure_message.h"
#include "name_prompt.h"
#include "utf16_text.h"

namespace kevora {

HighScoreDialogs::HighScoreDialogs(HINSTANCE instance, HighScoreWindow& window) : instance(instance), window(window) {}

std::string HighScoreDialogs::askName()
{
    // The qualification reaches the free function; unqualified, the member of the same name would
    // hide it.
    return toUtf8(kevora::askName(instance, dialogOwner));
}

void HighScoreDialogs::reportFailure(const std::string& message)
{
    showFailureMessage(dialogOwner, message);
}

bool HighScoreDialogs::raiseWindow()
{
    return window.raise();
}

void HighScoreDialogs::openWindow(const HighScoreTable& table)
{
    window.open(table);
}

}  // namespace kevora
