#include "about_window.h"

#include "form2.h"
#include "form_window.h"
#include "label_style.h"
#include "resource_ids.h"
#include "utf16_text.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraAbout";
}  // namespace

bool AboutWindow::registerClass(HINSTANCE instance)
{
    return registerFormClass(instance, kClassName, &formWindowProc<AboutWindow>, Form2::window().icon);
}

AboutWindow::AboutWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                         OpenWindows& windows)
    : instance(instance), scale(scale), windows(windows), fonts(typeface, scale)
{
}

void AboutWindow::show()
{
    if (window != nullptr) {
        bringFormWindowToFront(window);
        return;
    }
    registerClass(instance);
    // Owned by the hidden window: no task-bar button, and it outlives the game window.
    createFormWindow(instance, kClassName, Form2::window(), scale, windows.hiddenOwner(), nullptr, this);
    if (window != nullptr)
        showFormWindow(window);
}

bool AboutWindow::dialogMessage(MSG& message)
{
    return window != nullptr && IsDialogMessageW(window, &message) != FALSE;
}

LRESULT AboutWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(wParam);
        return 0;
    case WM_ACTIVATE:
        onActivate(wParam);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void AboutWindow::onCreate()
{
    windows.opened();
    for (const FormLabel& layout : Form2::labels())
        addLabel(window, layout, fonts.forLabel(layout), scale);
    const Form2::Button button = Form2::command1();
    const Rect& at = button.rect;
    command1 = CreateWindowExW(0, L"BUTTON", toUtf16(button.text).c_str(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, scale.pixels(at.left),
                               scale.pixels(at.top), scale.pixels(at.width), scale.pixels(at.height), window,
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
