#pragma once

#include "presentation.h"

namespace kevora {

// Every sound effect, in the order of the effects' numbers.
inline constexpr SoundEffect kSoundEffects[] = {SoundEffect::Rotate, SoundEffect::Lock};

// The WAV file each sound effect plays, beside the program; a bare file name.
const char* soundFile(SoundEffect effect);

}  // namespace kevora
