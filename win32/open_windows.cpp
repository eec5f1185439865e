/*
 * Counts the program's open windows and ends the message loop when the last one closes. It also
 * makes a hidden owner window on first request and destroys it at the end.
 */
#include "open_windows.h"

#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kOwnerClass = L"KevoraOwner";
}

OpenWindows::OpenWindows(HINSTANCE instance) : instance(instance) {}

OpenWindows::~OpenWindows()
{
    if (owner != nullptr)
        DestroyWindow(owner);
}

HWND OpenWindows::hiddenOwner()
{
    if (owner == nullptr && registerWindowClass(instance, kOwnerClass, &DefWindowProcW, nullptr, nullptr, nullptr))
        owner = CreateWindowExW(0, kOwnerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    return owner;
}

void OpenWindows::closed()
{
    if (--count == 0)
        PostQuitMessage(0);
}

}  // namespace kevora
