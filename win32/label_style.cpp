#include "label_style.h"

#include <cwchar>
#include <string>

namespace kevora {

namespace {
// Set in a label's user data beside its colour, so that black can be told apart
// from the system colour.
constexpr LONG_PTR kOwnColour = LONG_PTR(1) << 24;

bool hasText(HWND label, const wchar_t* text)
{
    const std::size_t length = std::wcslen(text);
    if (std::size_t(GetWindowTextLengthW(label)) != length)
        return false;
    std::wstring shown(length + 1, L'\0');
    const int copied = GetWindowTextW(label, shown.data(), int(shown.size()));
    return std::size_t(copied) == length && shown.compare(0, length, text) == 0;
}
}  // namespace

HWND addLabel(HWND parent, const LabelSpec& spec, const DisplayScale& scale)
{
    // A left-aligned label cuts a long text at its edge rather than wrapping it
    // onto a second line that its height would hide.
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | (spec.centred ? SS_CENTER : SS_LEFTNOWORDWRAP);
    HWND label = CreateWindowExW(0, L"STATIC", spec.text, style, scale.pixels(spec.left), scale.pixels(spec.top),
                                 scale.pixels(spec.width), scale.pixels(spec.height), parent, nullptr,
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (label == nullptr)
        return nullptr;
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(spec.font), FALSE);
    if (spec.colour)
        SetWindowLongPtrW(label, GWLP_USERDATA, kOwnColour | LONG_PTR(*spec.colour));
    return label;
}

LRESULT labelColours(HDC dc, HWND label)
{
    const LONG_PTR colour = GetWindowLongPtrW(label, GWLP_USERDATA);
    SetTextColor(dc, (colour & kOwnColour) != 0 ? COLORREF(colour & 0xFFFFFF) : GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetBkMode(dc, OPAQUE);
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void setLabelText(HWND label, const wchar_t* text)
{
    // A label draws itself again whenever it is given a text, the same one too, and
    // a lock gives the score twice.
    if (!hasText(label, text))
        SetWindowTextW(label, text);
}

}  // namespace kevora
