#pragma once

#include <windows.h>

#include "high_score_front_end.h"
#include "high_score_window.h"

namespace kevora {

// The Windows side of the high scores: the name prompt and the failure message,
// modal over the game window, and the one high-score window.
class HighScoreDialogs : public HighScoreFrontEnd {
public:
    HighScoreDialogs(HINSTANCE instance, HighScoreWindow& window);

    // The window the dialogs are modal over; none until the game window exists.
    void setOwner(HWND owner) { dialogOwner = owner; }

    std::string askName() override;
    void reportFailure(const std::string& message) override;
    bool raiseWindow() override;
    void openWindow(const HighScoreTable& table) override;

private:
    HINSTANCE instance;
    HighScoreWindow& window;
    HWND dialogOwner = nullptr;
};

}  // namespace kevora
