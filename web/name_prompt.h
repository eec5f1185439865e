#pragma once

#include <string>

namespace kevora {

// The modal text-input dialog of the end of a game (kNamePromptText, titled
// kHighscoreTitle, empty by default), drawn in the page over the
// game. While it is open the page hands no tick, key or menu command to the game.
class NamePrompt {
public:
    // The text the player entered, unchanged; empty when the player cancels.
    std::string ask() const;
};

}  // namespace kevora
