#include "sound_player.h"

#include <windows.h>
#include <mmsystem.h>

#include "program_folder.h"
#include "whole_file.h"

namespace kevora {

namespace {
// Far more than any sound the game would play to its end; the check of the
// file's bytes turns away anything longer before it is handed to the system.
constexpr std::size_t kReadLimit = 32u * 1024 * 1024;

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
    const FileBytes file = readWholeFile(inFolder(folder, fileName(effect)), kReadLimit);
    if (file.status != FileBytes::Status::Read)
        return fallBack();
    // The bytes just checked are the ones played: the file is read once, by its wide
    // path, and nothing can swap it in between.
    const BOOL played = PlaySoundW(reinterpret_cast<LPCWSTR>(file.bytes.data()), nullptr,
                                   SND_MEMORY | SND_SYNC | SND_NODEFAULT);
    return played ? Outcome::Played : fallBack();
}

}  // namespace kevora
