#pragma once

#include <string>

#include "page_forms.h"

namespace kevora {

// The windows' table as the page was built from it, in JSON, for the tests that
// hold the page against it: each window with its title, client area, icon and
// controls (each label's element id beside its name), the menus, the typeface and
// the sound files.
std::string formsJson(const PageForms& forms);

}  // namespace kevora
