#pragma once

#include <string>

#include "high_score_front_end.h"
#include "high_score_window.h"
#include "name_prompt.h"

namespace kevora {

// The page's side of the high scores: the name prompt over the game, the one
// high-score window, and the notice that the table could not be kept.
class HighScoreWidgets : public HighScoreFrontEnd {
public:
    std::string askName() override;
    // Shown once a visit, in a line over the page, and the game goes on: a browser
    // without storage for the page would otherwise say the same at every game's end.
    void reportFailure(const std::string& message) override;
    bool raiseWindow() override;
    void openWindow(const HighScoreTable& table) override;

private:
    NamePrompt prompt;
    HighScoreWindow window;
    bool told = false;
};

}  // namespace kevora
