#pragma once

#include "failure_message.h"
#include "high_score_dialogs.h"
#include "high_score_place.h"
#include "name_prompt.h"

namespace kevora {

// What the main window's high scores are made of besides the file and the window:
// where the table lives, and who answers the name prompt and the failure message.
// A test fills it in to keep its own table and to answer for the player.
struct HighScoreSetup {
    HighScorePlace place;
    HighScoreDialogs::NameAsker asker = &askName;
    HighScoreDialogs::FailureReporter reporter = &showFailureMessage;
};

}  // namespace kevora
