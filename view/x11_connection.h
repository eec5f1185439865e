#pragma once

#include <xcb/xcb.h>

namespace kevora {

// The game's connection to its X server, or none when it shows elsewhere (Wayland,
// the offscreen platform of the tests).
xcb_connection_t* x11Connection();

}  // namespace kevora
