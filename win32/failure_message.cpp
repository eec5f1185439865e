/*
 * Converts the message and the shared title to UTF-16 for a modal system warning box.
 */
#include "failure_message.h"

#include "high_score_texts.h"
#include "utf16_text.h"

namespace kevora {

void showFailureMessage(HWND owner, const std::string& message)
{
    MessageBoxW(owner, toUtf16(message).c_str(), toUtf16(kHighscoreTitle).c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace kevora
