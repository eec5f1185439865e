#include "sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "program_folder.h"
#include "sound_check.h"
#include "sound_files.h"
#include "utf16_text.h"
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

std::wstring SoundPlayer::fileName(SoundEffect effect)
{
    return toUtf16(soundFile(effect));
}

SoundPlayer::Outcome SoundPlayer::play(SoundEffect effect)
{
    const std::wstring path = inFolder(folder, fileName(effect).c_str());
    // Enough of the file to tell one too big to be a sound the game plays.
    const FileBytes file = readWholeFile(path, SoundCheck::kLargestFileBytes + 1);
    if (file.status != FileBytes::Status::Read || !SoundCheck::plays(file.bytes))
        return fallBack();
    // Played from the bytes read by the file's wide path, not by name: Wine, for one,
    // opens a named sound by its 8-bit path, which has lost its characters when the
    // folder is named outside the code page. From memory the system trusts the
    // chunks' claims, so they are cut to the bytes really there first.
    const std::string sound = SoundCheck::withClaimsCut(file.bytes);
    const BOOL played = PlaySoundW(reinterpret_cast<LPCWSTR>(sound.data()), nullptr,
                                   SND_MEMORY | SND_SYNC | SND_NODEFAULT);
    return played ? Outcome::Played : fallBack();
}

}  // namespace kevora
