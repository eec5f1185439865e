#include "high_score_dialogs.h"

#include "high_score_texts.h"
#include "name_prompt.h"
#include "utf16_text.h"

namespace kevora {

HighScoreDialogs::HighScoreDialogs(HINSTANCE instance, HighScoreWindow& window) : instance(instance), window(window) {}

std::string HighScoreDialogs::askName()
{
    return toUtf8(kevora::askName(instance, dialogOwner));
}

void HighScoreDialogs::reportFailure(const std::string& message)
{
    MessageBoxW(dialogOwner, toUtf16(message).c_str(), toUtf16(kHighscoreTitle).c_str(), MB_OK | MB_ICONWARNING);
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
