#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "presentation.h"
#include "sound_files.h"

namespace kevora {

// Plays the game's sound effects through the page's audio, holding the caller until
// the sound has finished. The page fetches the effects' files as it loads;
// each is checked once as it arrives, the same check as on every front end, and a
// file that cannot be played gives the alert sound in its place and no wait.
//
// A browser lets a page make no sound before the player's first key or click: a
// sound asked for before then is skipped at once, and the game goes on as after a
// played one.
class SoundPlayer {
public:
    // The file's bytes as the page fetched them; empty when it could not be fetched.
    void load(SoundEffect effect, const std::vector<std::uint8_t>& bytes);
    void play(SoundEffect effect);

private:
    // By the effect's number, which is its place in kSoundEffects.
    std::array<bool, std::size(kSoundEffects)> playable{};
};

}  // namespace kevora
