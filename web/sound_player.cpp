#include "sound_player.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string_view>

#include "sound_check.h"

// The page's side of each operation.
EM_JS(void, prepareSound, (int effect, const std::uint8_t* bytes, int length),
      { Module.page.audio.prepare(effect, HEAPU8.slice(bytes, bytes + length)); });

// Whether the page may make a sound now; asked before the wait, so that a sound that
// cannot be heard holds nothing (a wait pauses every function on the stack, and
// puts it back after).
EM_JS(int, maySound, (), { return Module.page.audio.mayPlay() ? 1 : 0; });

// 1 when the sound played to its end, 0 when the page may not make a sound yet,
// -1 when the browser could not play it after all.
EM_ASYNC_JS(int, playToEnd, (int effect), { return await Module.page.audio.playToEnd(effect); });

EM_JS(void, alertSound, (), { Module.page.audio.alert(); });

namespace kevora {

namespace {
std::size_t indexOf(SoundEffect effect)
{
    return static_cast<std::size_t>(effect);
}
}  // namespace

void SoundPlayer::load(SoundEffect effect, const std::vector<std::uint8_t>& bytes)
{
    if (indexOf(effect) >= playable.size())
        return;
    const bool ok = SoundCheck::plays(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    playable[indexOf(effect)] = ok;
    if (ok)
        prepareSound(static_cast<int>(indexOf(effect)), bytes.data(), static_cast<int>(bytes.size()));
}

void SoundPlayer::play(SoundEffect effect)
{
    if (indexOf(effect) >= playable.size() || !playable[indexOf(effect)])
        alertSound();
    else if (maySound() != 0 && playToEnd(static_cast<int>(indexOf(effect))) < 0)
        alertSound();
}

}  // namespace kevora
