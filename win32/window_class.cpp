/*
 * Registers window classes and works out the styles, icons and outer rectangles of the windows. A
 * form's class is registered once and then reused. For placement, frameFor takes the styles from
 * stylesFor, scales the client area and has windowRectForClient add the frame, so a window created
 * with those same styles gets the client size the layout asks for.
 */
#include "window_class.h"

#include "resource_ids.h"

namespace kevora {

bool registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HBRUSH background,
                         HICON icon, HICON smallIcon, UINT style)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    // A class that exists already counts as success, so registering twice does no harm.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool isRegistered(HINSTANCE instance, const wchar_t* name)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    return GetClassInfoExW(instance, name, &windowClass) != FALSE;
}

bool registerFormClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, FormIcon icon)
{
    const int id = icon == FormIcon::Game ? IDI_KEVORA : IDI_EXCLAMATION_MARK;
    // Asked first because loadIcon makes new icons on each call, which a second registration would
    // not use. The 1 added to the colour index is how Windows tells a system colour from a null
    // brush.
    return isRegistered(instance, name)
        || registerWindowClass(instance, name, procedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                               loadIcon(instance, id, false), loadIcon(instance, id, true));
}

WindowStyles stylesFor(const WindowLayout& layout)
{
    // WS_OVERLAPPED is 0, so a window in the task bar starts with the caption bit alone.
    DWORD style = (layout.inTaskBar ? WS_OVERLAPPED : WS_POPUP) | WS_CAPTION;
    if (layout.boxes.systemMenu)
        style |= WS_SYSMENU;
    if (layout.boxes.minimize)
        style |= WS_MINIMIZEBOX;
    if (layout.boxes.maximize)
        style |= WS_MAXIMIZEBOX;
    if (layout.border == Border::Sizable)
        style |= WS_THICKFRAME;
    return {style, layout.border == Border::FixedDialog ? DWORD(WS_EX_DLGMODALFRAME) : DWORD(0)};
}

RECT frameFor(const WindowLayout& layout, const DisplayScale& scale, bool hasMenu)
{
    const WindowStyles styles = stylesFor(layout);
    const Rect& client = layout.client;
    return windowRectForClient(scale.pixels(client.left), scale.pixels(client.top), scale.pixels(client.width),
                               scale.pixels(client.height), styles.style, styles.exStyle, hasMenu);
}

RECT windowRectForClient(int left, int top, int clientWidth, int clientHeight, DWORD style, DWORD exStyle,
                         bool hasMenu)
{
    RECT rect{left, top, left + clientWidth, top + clientHeight};
    // The rectangle grows outward from the client area: left and top move up and left, so the
    // result's origin is not the one passed in.
    AdjustWindowRectEx(&rect, style, hasMenu ? TRUE : FALSE, exStyle);
    return rect;
}

HICON loadIcon(HINSTANCE instance, int id, bool small)
{
    const int size = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace kevora
