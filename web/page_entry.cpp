// What the page calls: one event at a time, each running to its end (sounds and the
// name prompt included) before the page hands over the next.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "main_window.h"
#include "menus.h"
#include "sound_files.h"

namespace {
// The one window object of the page, made at its load and kept for the visit.
std::unique_ptr<kevora::MainWindow> form1;
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void kevoraLoad()
{
    if (form1)
        return;
    form1 = std::make_unique<kevora::MainWindow>();
    form1->load();
}

EMSCRIPTEN_KEEPALIVE void kevoraSoundFile(int effect, const std::uint8_t* bytes, int length)
{
    // The page hands the files in the order of the effects' numbers.
    if (!form1 || length < 0 || effect < 0 || std::size_t(effect) >= std::size(kevora::kSoundEffects))
        return;
    form1->soundPlayer().load(kevora::kSoundEffects[std::size_t(effect)],
                              std::vector<std::uint8_t>(bytes, bytes + length));
}

// A key-down by the game's key code, or that of a menu shortcut; repeat is 1 for the
// keyboard's auto-repeat.
EMSCRIPTEN_KEEPALIVE void kevoraKey(int keyCode, int repeat)
{
    if (form1 && keyCode >= INT16_MIN && keyCode <= INT16_MAX)
        form1->play().key(static_cast<std::int16_t>(keyCode), repeat != 0);
}

// Asked for by the game itself, behind the events that were waiting.
EMSCRIPTEN_KEEPALIVE void kevoraFlushKeys()
{
    if (form1)
        form1->play().flushKeys();
}

EMSCRIPTEN_KEEPALIVE void kevoraTick()
{
    if (form1)
        form1->play().tick();
}

// A menu item's command, by its number in the menus' table; a number that is none
// does nothing.
EMSCRIPTEN_KEEPALIVE void kevoraCommand(int command)
{
    if (!form1)
        return;
    const auto numbered = [command](const kevora::MenuItem& item) { return static_cast<int>(item.command) == command; };
    if (const std::optional<kevora::MenuCommand> found = kevora::commandOfItem(numbered))
        form1->play().command(*found);
}

EMSCRIPTEN_KEEPALIVE void kevoraRepaint()
{
    if (form1)
        form1->repaint();
}
}
