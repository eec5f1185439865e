#include "high_score_window.h"

#include <string>

#include "label_style.h"
#include "utf16_text.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraHighscore";
}  // namespace

bool HighScoreWindow::registerClass(HINSTANCE instance)
{
    return registerFormClass(instance, kClassName, &ownersWindowProc<HighScoreWindow>, Form3::window().icon);
}

HighScoreWindow::HighScoreWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                                 OpenWindows& windows)
    : instance(instance), scale(scale), windows(windows), fonts(typeface, scale)
{
}

bool HighScoreWindow::raise()
{
    if (window == nullptr)
        return false;
    ShowWindow(window, SW_SHOWNORMAL);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    return true;
}

void HighScoreWindow::open(const HighScoreTable& table)
{
    const WindowLayout layout = Form3::window();
    const WindowStyles styles = stylesFor(layout);
    const RECT frame = frameFor(layout, scale, false);
    registerClass(instance);
    CreateWindowExW(styles.exStyle, kClassName, toUtf16(layout.title).c_str(), styles.style, frame.left, frame.top,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (window == nullptr)
        return;
    fill(table);
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
}

LRESULT HighScoreWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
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

void HighScoreWindow::onCreate()
{
    windows.opened();
    const FormLabel title = Form3::title();
    addLabel(window, title, fonts.forLabel(title), scale);
    for (std::size_t index = 0; index < nme.size(); ++index) {
        const Form3::Row row = Form3::row(int(index));
        addLabel(window, row.rank, fonts.forLabel(row.rank), scale);
        nme[index] = addLabel(window, row.name, fonts.forLabel(row.name), scale);
        num[index] = addLabel(window, row.score, fonts.forLabel(row.score), scale);
    }
}

void HighScoreWindow::fill(const HighScoreTable& table)
{
    for (std::size_t rank = 0; rank < nme.size(); ++rank) {
        const HighScoreTable::Entry& entry = table.entry(int(rank) + 1);
        setLabelText(nme[rank], toUtf16(entry.name).c_str());
        setLabelText(num[rank], std::to_wstring(entry.score).c_str());
    }
}

void HighScoreWindow::onDestroy()
{
    window = nullptr;
    nme = {};
    num = {};
    windows.closed();
}

}  // namespace kevora
