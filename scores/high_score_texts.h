#pragma once

namespace kevora {

// The high scores' own words, the same on every front end.
inline constexpr const char* kHighscoreTitle = "Highscore";
inline constexpr const char* kNamePromptText = "Give your name for the highscore:";
inline constexpr const char* kNotSavedText = "The high-score table could not be saved.";
inline constexpr const char* kNotReadText = "The high-score table could not be read.";

}  // namespace kevora
