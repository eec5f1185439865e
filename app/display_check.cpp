#include "display_check.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace kevora {

namespace {

// The platform Qt will try first; an empty name means Qt's own choice, which on
// Linux desktops is X11 or Wayland.
QByteArray firstPlatform()
{
    const QByteArrayList names = qgetenv("QT_QPA_PLATFORM").split(';');
    return names.isEmpty() ? QByteArray() : names.first().trimmed();
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    const QByteArray platform = firstPlatform();
    const bool x11 = platform.isEmpty() || platform == "xcb";
    const bool wayland = platform.isEmpty() || platform.startsWith("wayland");
    if (!x11 && !wayland)
        return;  // offscreen, vnc, eglfs and the like need no display server

    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    if (wayland && !waylandDisplay.isEmpty())
        return;
    const QByteArray x11Display = qgetenv("DISPLAY");
    if (x11 && !x11Display.isEmpty()) {
        // Connecting also checks the X server's authorization, which is the other
        // way Qt's start can fail.
        connection = xcb_connect(x11Display.constData(), nullptr);
        if (xcb_connection_has_error(connection) != 0)
            problem = QStringLiteral("cannot open the display %1").arg(QString::fromLocal8Bit(x11Display));
        return;
    }
    problem = x11 ? QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set")
                  : QStringLiteral("no display: WAYLAND_DISPLAY is not set");
}

DisplayCheck::~DisplayCheck()
{
    if (connection != nullptr)
        xcb_disconnect(connection);
}

}  // namespace kevora
