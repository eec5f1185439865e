#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form2.h"
#include "form_label.h"
#include "rect.h"
#include "window_layout.h"

namespace kevora {

// One of the game's windows as the page builds it from the windows' table.
struct PageForm {
    WindowLayout window;
    std::span<const FormLabel> labels;
    std::optional<Form2::Button> button;
    std::optional<Rect> screen;  // the playfield, in the main window alone
};

// The page's windows: the main window first, then the ones it opens.
class PageForms {
public:
    PageForms();

    const std::vector<PageForm>& all() const { return forms; }
    const PageForm& main() const { return forms.front(); }
    bool isMain(const PageForm& form) const { return &form == &forms.front(); }
    // The window of that name; the main window when there is none.
    const PageForm& named(std::string_view name) const;

    // A label's element id: its name, unless a window before it in the page has a
    // label of that name (About's logo has the main window's names), which the
    // window's name and "-" then go before. The main window's labels, which the game
    // sets by their names, always keep them.
    std::string labelId(const PageForm& form, const FormLabel& label) const;

    // The picture of a window's title bar icon, a file of the site.
    static std::string_view iconFile(FormIcon icon);

private:
    std::vector<PageForm> forms;
};

}  // namespace kevora
