#pragma once

#include <QString>

struct xcb_connection_t;

namespace kevora {

// Looks for a display before the application object exists: when no platform it
// tries can start, Qt ends the process with a core dump and a page of text, so the
// game tries first the platforms Qt is about to try, in Qt's order, and says in one
// line why none would start.
//
// The probe's own X connection stays open until the check is destroyed, which main
// does only once Qt has connected: an X server left with no client at all resets
// itself, and while it resets it refuses the connection Qt opens next.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Why no window could open, or an empty text when a platform will start.
    const QString& missing() const { return problem; }

private:
    // Why the named platform would not start, or an empty text.
    QString tryPlatform(const QByteArray& name);
    QString tryX11();

    QString problem;
    xcb_connection_t* connection = nullptr;
};

}  // namespace kevora
