#pragma once

#include <string>

#include "presentation.h"

namespace kevora {

// Plays each sound effect's file from the program's folder and returns only when
// the sound has finished. A file that cannot or should not be played gives the
// system's alert sound instead, which does not hold the game.
class SoundPlayer {
public:
    enum class Outcome { Played, FellBack };

    explicit SoundPlayer(std::wstring folder);

    // The effect's file in the windows' table (sound_files.h).
    static std::wstring fileName(SoundEffect effect);

    Outcome play(SoundEffect effect);

private:
    std::wstring folder;
};

}  // namespace kevora
