#include "fake_keyboard.h"

#include <X11/keysym.h>

#include <vector>

// The one function of Debian's XTEST client library we use. Its header comes only
// with the library's -dev package, which nothing else here needs; its interface has
// not changed since X11R6.
extern "C" int XTestFakeKeyEvent(Display* display, unsigned int keycode, int isPress, unsigned long delay);
extern "C" int XTestQueryExtension(Display* display, int* eventBase, int* errorBase, int* major, int* minor);

namespace {
// The keysym names a chord may use for its modifiers.
std::string keysymName(const std::string& part)
{
    if (part == "alt")
        return "Alt_L";
    if (part == "shift")
        return "Shift_L";
    if (part == "ctrl")
        return "Control_L";
    return part;
}

std::vector<std::string> chordKeys(const std::string& chord)
{
    std::vector<std::string> keys;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type plus = chord.find('+', start);
        keys.push_back(keysymName(chord.substr(start, plus == std::string::npos ? plus : plus - start)));
        if (plus == std::string::npos)
            return keys;
        start = plus + 1;
    }
}
}  // namespace

FakeKeyboard::FakeKeyboard(Display* connection) : display(connection)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    offered = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;
}

bool FakeKeyboard::send(const std::string& name, bool down)
{
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (!offered || code == 0)
        return false;
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XFlush(display);
    return true;
}

bool FakeKeyboard::press(const std::string& name)
{
    return send(name, true);
}

bool FakeKeyboard::release(const std::string& name)
{
    return send(name, false);
}

bool FakeKeyboard::tap(const std::string& chord)
{
    const std::vector<std::string> keys = chordKeys(chord);
    for (const std::string& key : keys)
        if (!press(key))
            return false;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        release(*key);
    return true;
}
