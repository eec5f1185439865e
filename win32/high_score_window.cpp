#include "high_score_window.h"

#include <string>

#include "label_style.h"
#include "resource_ids.h"
#include "utf16_text.h"
#include "window_class.h"

namespace kevora {

namespace {
constexpr const wchar_t* kClassName = L"KevoraHighscore";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr RECT kClientArea{237, 209, 237 + 270, 209 + 186};
constexpr int kFirstRowTop = 40;
constexpr int kRowPitch = 32;
constexpr const wchar_t* kRanks[] = {L"1.", L"2.", L"3.", L"4."};
}  // namespace

bool HighScoreWindow::registerClass(HINSTANCE instance)
{
    return isRegistered(instance, kClassName)
        || registerWindowClass(instance, kClassName, &HighScoreWindow::windowProc,
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), loadIcon(instance, IDI_EXCLAMATION_MARK, false),
                               loadIcon(instance, IDI_EXCLAMATION_MARK, true));
}

HighScoreWindow::HighScoreWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface,
                                 OpenWindows& windows)
    : instance(instance), scale(scale), windows(windows), titleFont(typeface.font(57, true, scale)),
      rowFont(typeface.font(57, false, scale))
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
    const RECT frame = windowRectForClient(scale.pixels(kClientArea.left), scale.pixels(kClientArea.top),
                                           scale.pixels(kClientArea.right - kClientArea.left),
                                           scale.pixels(kClientArea.bottom - kClientArea.top), kStyle, 0, false);
    registerClass(instance);
    CreateWindowExW(0, kClassName, L"Highscore", kStyle, frame.left, frame.top, frame.right - frame.left,
                    frame.bottom - frame.top, nullptr, nullptr, instance, this);
    if (window == nullptr)
        return;
    fill(table);
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
}

LRESULT CALLBACK HighScoreWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HighScoreWindow* scores = windowOwner<HighScoreWindow>(window, message, lParam);
    if (scores == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return scores->handleMessage(message, wParam, lParam);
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
    addLabel(window, {L"Highscore", 88, 0, 97, 33, RGB(255, 0, 0), titleFont.get(), true}, scale);
    for (std::size_t rank = 0; rank < nme.size(); ++rank) {
        const int top = kFirstRowTop + int(rank) * kRowPitch;
        addLabel(window, {kRanks[rank], 8, top, 17, 25, std::nullopt, rowFont.get(), false}, scale);
        nme[rank] = addLabel(window, {L"", 32, top, 113, 25, std::nullopt, rowFont.get(), false}, scale);
        num[rank] = addLabel(window, {L"", 160, top, 105, 25, std::nullopt, rowFont.get(), true}, scale);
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
