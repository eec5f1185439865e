/*
 * Marks a window for the X11 window manager through its `_NET_WM_STATE` property. Each state name
 * is first turned into an atom by a round trip to the server, and the list is then written in one
 * request.
 */
#include "task_bar_hint.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "x11_connection.h"

namespace kevora {

namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    // The length goes along, so the name needs no closing null; the 0 has the server create an
    // atom it does not know yet.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is the caller's to free, and freeing null after a failed request does nothing.
    std::free(reply);
    return atom;
}

}  // namespace

void keepOutOfTheTaskBar(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (connection == nullptr)
        return;
    // Qt keeps the states it finds on a window it maps, and adds its own.
    const std::array<xcb_atom_t, 2> states = {atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // `winId()` creates the native window if there is none yet, so this works before the first
    // show.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atomNamed(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

}  // namespace kevora
