#pragma once

#include "failure_message.h"
#include "high_score_place.h"
#include "high_score_widgets.h"
#include "name_prompt.h"

namespace kevora {

// What the main window's high scores are made of besides the file and the window:
// where the table lives, and who answers the name prompt and the failure message.
// A test fills it in to keep its own table and to answer for the player.
struct HighScoreSetup {
    HighScorePlace place;
    HighScoreWidgets::NameAsker asker = &askName;
    HighScoreWidgets::FailureReporter reporter = &showFailureMessage;
};

}  // namespace kevora
