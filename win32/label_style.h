#pragma once

#include <windows.h>

#include <optional>

#include "display_scale.h"
#include "gdi_handles.h"

namespace kevora {

struct LabelSpec {
    const wchar_t* text;
    int left, top, width, height;           // at 96 dots per inch
    std::optional<COLORREF> colour;         // none: the system's button-text colour
    HFONT font;
    bool centred;
};

// A label: a static control that never takes the focus, with an opaque background
// in the window's button-face colour. Its colour lives in the control itself, so the
// parent's WM_CTLCOLORSTATIC needs no table of its own.
HWND addLabel(HWND parent, const LabelSpec& spec, const DisplayScale& scale);

// The parent's answer to WM_CTLCOLORSTATIC for one of its labels.
LRESULT labelColours(HDC dc, HWND label);

// Sets a label's text; the control repaints itself at once.
void setLabelText(HWND label, const wchar_t* text);

}  // namespace kevora
