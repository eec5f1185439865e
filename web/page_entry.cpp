// What the page calls: one event at a time, each running to its end (sounds and the
// name prompt included) before the page hands over the next.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "main_window.h"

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
    if (!form1 || length < 0)
        return;
    const auto sound = effect == 0 ? kevora::SoundEffect::Rotate : kevora::SoundEffect::Lock;
    form1->soundPlayer().load(sound, std::vector<std::uint8_t>(bytes, bytes + length));
}

EMSCRIPTEN_KEEPALIVE void kevoraKey(int keyCode)
{
    if (form1)
        form1->keyDown(static_cast<std::int16_t>(keyCode));
}

EMSCRIPTEN_KEEPALIVE void kevoraTick()
{
    if (form1)
        form1->tick();
}

EMSCRIPTEN_KEEPALIVE void kevoraCommand(int command)
{
    if (form1 && command >= 0 && command <= static_cast<int>(kevora::MenuCommand::clrhgh))
        form1->menuCommand(static_cast<kevora::MenuCommand>(command));
}

EMSCRIPTEN_KEEPALIVE void kevoraRepaint()
{
    if (form1)
        form1->repaint();
}
}
