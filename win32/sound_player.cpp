#include "sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "program_folder.h"
#include "sound_check.h"
#include "whole_file.h"

namespace kevora {

namespace {
SoundPlayer::Outcome fallBack()
{
    MessageBeep(MB_OK);
    return SoundPlayer::Outcome::FellBack;
}
}  // namespace

SoundPlayer::SoundPlayer(std::wstring folder) : folder(std::move(folder)) {}

const wchar_t* SoundPlayer::fileName(SoundEffect effect)
{
    return effect == SoundEffect::Rotate ? L"snd1.wav" : L"snd2.wav";
}

SoundPlayer::Outcome SoundPlayer::play(SoundEffect effect)
{
    const std::wstring path = inFolder(folder, fileName(effect));
    // Enough of the file to tell one too big to be a sound the game plays.
    const FileBytes file = readWholeFile(path, SoundCheck::kLargestFileBytes + 1);
    if (file.status != FileBytes::Status::Read || !SoundCheck::plays(file.bytes))
        return fallBack();
    // Played by its wide path, so a folder named outside the system's code page
    // plays too. From the file rather than from the bytes read: a sound played from
    // memory is read as far as its chunks claim, and the system bounds a file's
    // chunks by the file.
    const BOOL played = PlaySoundW(path.c_str(), nullptr, SND_FILENAME | SND_SYNC | SND_NODEFAULT);
    return played ? Outcome::Played : fallBack();
}

}  // namespace kevora
