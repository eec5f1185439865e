#include "sound_files.h"

namespace kevora {

const char* soundFile(SoundEffect effect)
{
    // No default: a new effect without its file is a compiler warning here, not a
    // sound that silently plays another effect's file.
    switch (effect) {
    case SoundEffect::Rotate: return "snd1.wav";
    case SoundEffect::Lock: return "snd2.wav";
    }
    return "";
}

}  // namespace kevora
