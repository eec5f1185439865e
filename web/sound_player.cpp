#include "sound_player.h"

#include <emscripten/emscripten.h>

// The page's side of each operation.
EM_JS(void, prepareSound, (int effect, const std::uint8_t* bytes, int length),
      { Module.page.audio.prepare(effect, HEAPU8.slice(bytes, bytes + length)); });

// 1 when the sound played to its end, 0 when the page may not make a sound yet,
// -1 when the browser could not play it after all.
EM_ASYNC_JS(int, playToEnd, (int effect), { return await Module.page.audio.playToEnd(effect); });

EM_JS(void, alertSound, (), { Module.page.audio.alert(); });

namespace kevora {

namespace {



std::size_t indexOf(SoundEffect effect)
{
    return effect == SoundEffect::Rotate ? 0 : 1;
}

// What the page can check of a WAV file before the browser decodes it: the RIFF
// header naming a WAVE, with a format and a data chunk inside.
bool looksPlayable(const std::vector<std::uint8_t>& bytes)
{
    auto tagAt = [&bytes](std::size_t at, std::string_view tag) {
        return bytes.size() >= at + tag.size() && std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, tag.size()) == tag;
    };
    return tagAt(0, "RIFF") && tagAt(8, "WAVE");
}
}  // namespace

std::string_view SoundPlayer::fileName(SoundEffect effect)
{
    return effect == SoundEffect::Rotate ? "snd1.wav" : "snd2.wav";
}

void SoundPlayer::load(SoundEffect effect, const std::vector<std::uint8_t>& bytes)
{
    const bool ok = looksPlayable(bytes);
    playable[indexOf(effect)] = ok;
    if (ok)
        prepareSound(static_cast<int>(indexOf(effect)), bytes.data(), static_cast<int>(bytes.size()));
}

void SoundPlayer::play(SoundEffect effect)
{
    if (!playable[indexOf(effect)] || playToEnd(static_cast<int>(indexOf(effect))) < 0)
        alertSound();
}

}  // namespace kevora
