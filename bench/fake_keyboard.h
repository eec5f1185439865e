#pragma once

#include <X11/Xlib.h>

#include <string>

// Key presses made by the X server itself (the XTEST extension), as a keyboard
// makes them: the program under test gets ordinary key events, not ones another
// client sent, and the server stamps them with its own time.
class FakeKeyboard {
public:
    explicit FakeKeyboard(Display* display);

    // Whether the server offers XTEST; nothing is pressed otherwise.
    bool available() const { return offered; }

    // Presses or lets go of the key of an X keysym name ("Left", "F2", "t") and
    // sends the request at once. False if the keyboard has no such key.
    bool press(const std::string& name);
    bool release(const std::string& name);
    // A chord as "alt+g" or a single key: every key pressed in order, then let go
    // in reverse, as a player's fingers do.
    bool tap(const std::string& chord);

private:
    bool send(const std::string& name, bool down);

    Display* display;
    bool offered = false;
};
