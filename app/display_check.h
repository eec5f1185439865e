#pragma once

#include <QString>

struct xcb_connection_t;

namespace kevora {

// Looks for a display before the application object exists: Qt's X11 platform ends
// the process with a core dump and a page of text when it finds no X server, so the
// game looks first and says it in one line.
//
// The probe's own connection stays open until the check is destroyed, which main
// does only once Qt has connected: an X server left with no client at all resets
// itself, and while it resets it refuses the connection Qt opens next.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window could open, or an empty text when a display is there.
    const QString& missing() const { return problem; }

private:
    QString problem;
    xcb_connection_t* connection = nullptr;
};

}  // namespace kevora
