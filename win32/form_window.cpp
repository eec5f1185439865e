/*
 * Creates, shows and raises top-level windows, taking their styles and frame from a layout.
 */
#include "form_window.h"

#include "utf16_text.h"

namespace kevora {

HWND createFormWindow(HINSTANCE instance, const wchar_t* className, const WindowLayout& layout,
                      const DisplayScale& scale, HWND ownerWindow, HMENU menu, void* owner)
{
    const WindowStyles styles = stylesFor(layout);
    const RECT frame = frameFor(layout, scale, menu != nullptr);
    // The call takes a width and height, so the frame's edges are subtracted. The owner travels as
    // the creation parameter, and WM_CREATE is handled before this call returns.
    return CreateWindowExW(styles.exStyle, className, toUtf16(layout.title).c_str(), styles.style, frame.left,
                           frame.top, frame.right - frame.left, frame.bottom - frame.top, ownerWindow, menu, instance,
                           owner);
}

void showFormWindow(HWND window)
{
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
}

void bringFormWindowToFront(HWND window)
{
    ShowWindow(window, SW_SHOWNORMAL);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

}  // namespace kevora
