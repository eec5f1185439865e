#pragma once

#include <string>

#include "failure_message.h"
#include "high_score_front_end.h"
#include "high_score_window.h"
#include "name_prompt.h"

namespace kevora {

// The page's side of the high scores: the name prompt over the game, the one
// high-score window, and the notice that the table could not be kept.
class HighScoreDialogs : public HighScoreFrontEnd {
public:
    explicit HighScoreDialogs(FailureMessage& note);

    std::string askName() override;
    // Told in the note over the page, and the game goes on.
    void reportFailure(const std::string& message) override;
    bool raiseWindow() override;
    void openWindow(const HighScoreTable& table) override;

private:
    NamePrompt prompt;
    HighScoreWindow window;
    FailureMessage& note;
};

}  // namespace kevora
