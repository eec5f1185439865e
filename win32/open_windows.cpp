#include "open_windows.h"

#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kOwnerClass = L"KevoraOwner";
}

OpenWindows::OpenWindows(HINSTANCE instance)
{
    if (registerWindowClass(instance, kOwnerClass, &DefWindowProcW, nullptr, nullptr, nullptr))
        owner = CreateWindowExW(0, kOwnerClass, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

OpenWindows::~OpenWindows()
{
    if (owner != nullptr)
        DestroyWindow(owner);
}

void OpenWindows::closed()
{
    if (--count == 0)
        PostQuitMessage(0);
}

}  // namespace kevora
