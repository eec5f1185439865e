#pragma once

#include <windows.h>

#include "display_scale.h"
#include "label_style.h"
#include "window_class.h"
#include "window_layout.h"

namespace kevora {

// Makes the top-level window a layout of the windows' table describes: its styles,
// title, frame and place from the layout, of the registered class `className`,
// held by `ownerWindow` (none for a window with a task-bar button of its own),
// with the menu bar `menu` if it has one. `owner` is the object its messages go
// to (formWindowProc). Null when the window could not be made.
HWND createFormWindow(HINSTANCE instance, const wchar_t* className, const WindowLayout& layout,
                      const DisplayScale& scale, HWND ownerWindow, HMENU menu, void* owner);

// Shows a window just made and gives it the foreground.
void showFormWindow(HWND window);

// Shows an open window again, restored if it was minimised, and brings it to the
// front, active.
void bringFormWindowToFront(HWND window);

// The window procedure of the game's top-level windows: the window's birth and end
// go to its owner's onCreate and onDestroy, its labels take their colours from the
// table, and every other message goes to the owner's handleMessage where it has
// one. An owner makes it its friend.
template <typename Owner>
LRESULT CALLBACK formWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Owner* owner = windowOwner<Owner>(window, message, lParam);
    if (owner == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        owner->onCreate();
        return 0;
    case WM_CTLCOLORSTATIC:
        return labelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
        owner->onDestroy();
        return 0;
    default:
        break;
    }
    if constexpr (requires { owner->handleMessage(message, wParam, lParam); })
        return owner->handleMessage(message, wParam, lParam);
    else
        return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace kevora
