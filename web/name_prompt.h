#pragma once

#include <string>

namespace kevora {

// The modal text-input dialog of the end of a game (kNamePromptText, titled
// kHighscoreTitle, empty by default), drawn in the page over the
// game. While it is open the page hands no tick, key or menu command to the game.
class NamePrompt {
public:
    // The text the player entered, unchanged, up to HighScoreTable::kNameLimit
    // UTF-16 units, as the desktop's field takes; empty when the player cancels.
    std::string ask() const;
};

}  // namespace kevora
