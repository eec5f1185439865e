#pragma once

#include <windows.h>

#include "display_scale.h"
#include "form_label.h"

namespace kevora {

// A label of the windows' table (form_label.h): a static control that never takes
// the focus, with an opaque background in the window's button-face colour. Its
// colour lives in the control itself, so the parent's WM_CTLCOLORSTATIC needs no
// table of its own.
HWND addLabel(HWND parent, const FormLabel& layout, HFONT font, const DisplayScale& scale);

// The parent's answer to WM_CTLCOLORSTATIC for one of its labels.
LRESULT labelColours(HDC dc, HWND label);

// Sets a label's text; the control repaints itself at once.
void setLabelText(HWND label, const wchar_t* text);

}  // namespace kevora
