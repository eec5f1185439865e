#pragma once

#include <string>

#include "page_forms.h"

namespace kevora {

// The part of the page's stylesheet that the windows' table holds: the labels'
// typeface and the face the site brings along for it, each client area's size, and
// each control's place, size, colour and font. The look of the frames, title bars
// and menus is the hand-written part before it.
std::string formsStylesheet(const PageForms& forms);

// A font size in the stylesheet's points, which are the desktop's: 63 quarter
// points are "15.75pt", 21 pixels at 96 dots per inch.
std::string cssPoints(int quarterPoints);

}  // namespace kevora
