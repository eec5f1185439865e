#pragma once

#include <string>

#include "high_score_table.h"

namespace kevora {

// What only a front end can do for the high scores: ask the player, tell the
// player, and show the high-score window.
class HighScoreFrontEnd {
public:
    virtual ~HighScoreFrontEnd() = default;

    // The modal name prompt (kNamePromptText, titled kHighscoreTitle, empty by
    // default). Returns the name as typed, in UTF-8; an empty name when the player
    // cancels.
    virtual std::string askName() = 0;
    // Tells the player, in a message titled kHighscoreTitle, and returns once the
    // player has seen it; the game goes on.
    virtual void reportFailure(const std::string& message) = 0;
    // Brings the open high-score window to the front and activates it, reading
    // nothing; false when no window is open.
    virtual bool raiseWindow() = 0;
    // Opens a new high-score window showing `table`.
    virtual void openWindow(const HighScoreTable& table) = 0;
};

}  // namespace kevora
