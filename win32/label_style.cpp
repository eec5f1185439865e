#include "label_style.h"

#include <cwchar>
#include <string>

#include "utf16_text.h"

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

HWND addLabel(HWND parent, const FormLabel& layout, HFONT font, const DisplayScale& scale)
{
    // A left-aligned label cuts a long text at its edge rather than wrapping it
    // onto a second line that its height would hide.
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX
        | (layout.alignment == Alignment::Centred ? SS_CENTER : SS_LEFTNOWORDWRAP);
    const Rect& at = layout.rect;
    HWND label = CreateWindowExW(0, L"STATIC", toUtf16(layout.text).c_str(), style, scale.pixels(at.left),
                                 scale.pixels(at.top), scale.pixels(at.width), scale.pixels(at.height), parent, nullptr,
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (label == nullptr)
        return nullptr;
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (layout.colour) {
        const Rgb& colour = *layout.colour;
        SetWindowLongPtrW(label, GWLP_USERDATA, kOwnColour | LONG_PTR(RGB(colour.red, colour.green, colour.blue)));
    }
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
