#include "about_window.h"

#include "label_style.h"
#include "resource_ids.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraAbout";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr RECT kClientArea{185, 161, 185 + 296, 161 + 127};
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
}  // namespace

bool AboutWindow::registerClass(HINSTANCE instance)
{
    return isRegistered(instance, kClassName)
        || registerWindowClass(instance, kClassName, &AboutWindow::windowProc,
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), loadIcon(instance, IDI_EXCLAMATION_MARK, false),
                               loadIcon(instance, IDI_EXCLAMATION_MARK, true));
}

AboutWindow::AboutWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                         OpenWindows& windows)
    : instance(instance), scale(scale), windows(windows), logoFont(typeface.font(63, false, scale)),
      versionFont(typeface.font(39, false, scale))
{
}

void AboutWindow::show()
{
    if (window != nullptr) {
        ShowWindow(window, SW_SHOWNORMAL);
        BringWindowToTop(window);
        SetForegroundWindow(window);
        SetActiveWindow(window);
        return;
    }
    const RECT frame = windowRectForClient(scale.pixels(kClientArea.left), scale.pixels(kClientArea.top),
                                           scale.pixels(kClientArea.right - kClientArea.left),
                                           scale.pixels(kClientArea.bottom - kClientArea.top), kStyle, kExStyle, false);
    registerClass(instance);
    // Owned by the hidden window: no task-bar button, and it outlives the game window.
    CreateWindowExW(kExStyle, kClassName, L"About KVR", kStyle, frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, windows.hiddenOwner(), nullptr, instance, this);
    if (window == nullptr)
        return;
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
}

bool AboutWindow::dialogMessage(MSG& message)
{
    return window != nullptr && IsDialogMessageW(window, &message) != FALSE;
}

LRESULT CALLBACK AboutWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    AboutWindow* about = windowOwner<AboutWindow>(window, message, lParam);
    if (about == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return about->handleMessage(message, wParam, lParam);
}

LRESULT AboutWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    case WM_CTLCOLORSTATIC:
        return labelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
        onDestroy();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void AboutWindow::onCreate()
{
    windows.opened();
    addLabel(window, {L"KE", 96, 8, 33, 25, kRed, logoFont.get(), false}, scale);
    addLabel(window, {L"VORA", 128, 8, 65, 25, kGreen, logoFont.get(), false}, scale);
    addLabel(window, {L"Version 1.0", 96, 40, 105, 17, std::nullopt, versionFont.get(), false}, scale);
    command1 = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                               scale.pixels(112), scale.pixels(96), scale.pixels(49), scale.pixels(25), window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_COMMAND1)), instance, nullptr);
    SendMessageW(command1, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetFocus(command1);
}

void AboutWindow::onCommand(WPARAM wParam)
{
    // The dialog keys turn Enter into IDOK and Esc into IDCANCEL. Enter presses the
    // focused OK button, as a player expects; Esc is ignored on purpose: only OK
    // and the close box close the window.
    const bool clicked = LOWORD(wParam) == IDC_COMMAND1 && HIWORD(wParam) == BN_CLICKED;
    const bool enterOnButton = LOWORD(wParam) == IDOK && GetFocus() == command1;
    if (clicked || enterOnButton)
        DestroyWindow(window);
}

void AboutWindow::onActivate(WPARAM wParam)
{
    // The button keeps the focus whenever the window comes back to the front.
    if (LOWORD(wParam) != WA_INACTIVE && command1 != nullptr)
        SetFocus(command1);
}

void AboutWindow::onDestroy()
{
    window = nullptr;
    command1 = nullptr;
    windows.closed();
}

}  // namespace kevora
