#pragma once

#include <windows.h>

#include "display_scale.h"
#include "window_layout.h"

namespace kevora {

// Registers a window class of this program; every class has its own window
// procedure. Returns false when the class could not be registered.
bool registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HBRUSH background,
                         HICON icon, HICON smallIcon, UINT style = 0);

// Whether this program has registered the class already.
bool isRegistered(HINSTANCE instance, const wchar_t* name);

// The class of one of the game's top-level windows: the button face behind it and
// the table's icon for it, registered on the first call and taken as it is after.
bool registerFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, FormIcon icon);

// The window styles that give a window of the table its frame and title-bar boxes.
// A window kept out of the task bar is a popup, for its owner to hold.
struct WindowStyles {
    DWORD style;
    DWORD exStyle;
};
WindowStyles stylesFor(const WindowLayout& layout);

// Where a window of the table goes on the screen, frame (and menu bar) around its
// client area, scaled to the display.
RECT frameFor(const WindowLayout& layout, const DisplayScale& scale, bool hasMenu);

// The object a window was created for: taken from CreateWindowExW's last argument
// when the window is born, kept in the window's user data after that. Nothing
// before WM_NCCREATE has an object.
template <typename Owner>
Owner* windowOwner(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        owner->attach(window);
        return owner;
    }
    return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window procedure of every class of the game: each message goes to the
// handleMessage of the window's owner, and what comes before the owner is known to
// the system's default. An owner makes it its friend.
template <typename Owner>
LRESULT CALLBACK ownersWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Owner* owner = windowOwner<Owner>(window, message, lParam);
    if (owner == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return owner->handleMessage(message, wParam, lParam);
}

// The outer rectangle of a window whose client area is clientWidth x clientHeight
// at (left, top) on the screen, frame and menu bar added around it.
RECT windowRectForClient(int left, int top, int clientWidth, int clientHeight, DWORD style, DWORD exStyle,
                         bool hasMenu);

// The icon of this program's resources at the size Windows uses for it.
HICON loadIcon(HINSTANCE instance, int id, bool small);

}  // namespace kevora
