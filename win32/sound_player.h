#pragma once

#include <string>

#include "presentation.h"

namespace kevora {

// Plays "snd1.wav" and "snd2.wav" from the program's folder and returns only when
// the sound has finished. A file that cannot or should not be played gives the
// system's alert sound instead, which does not hold the game.
class SoundPlayer {
public:
    enum class Outcome { Played, FellBack };

    explicit SoundPlayer(std::wstring folder);

    static const wchar_t* fileName(SoundEffect effect);

    Outcome play(SoundEffect effect);

private:
    std::wstring folder;
};

}  // namespace kevora
