#pragma once

#include "presentation.h"

namespace kevora {

// The WAV file each sound effect plays, beside the program; a bare file name.
const char* soundFile(SoundEffect effect);

}  // namespace kevora
