/*
 * Gathers the three windows' descriptions in one list and answers lookups of windows, label ids
 * and icon files.
 */
#include "page_forms.h"

#include "form1.h"
#include "form3.h"

namespace kevora {

// The order matters: main() takes the first window, and labelId gives the plain name to whichever
// window uses it first.
PageForms::PageForms()
    : forms{
          {Form1::window(), Form1::labels(), std::nullopt, Form1::screen()},
          {Form2::window(), Form2::labels(), Form2::command1(), std::nullopt},
          {Form3::window(), Form3::labels(), std::nullopt, std::nullopt},
      }
{
}

const PageForm& PageForms::named(std::string_view name) const
{
    for (const PageForm& form : forms) {
        if (form.window.name == name)
            return form;
    }
    return main();
}

std::string PageForms::labelId(const PageForm& form, const FormLabel& label) const
{
    for (const PageForm& before : forms) {
        // Compares addresses, so `form` must be an element of this object's own list; a copy would
        // never stop the search.
        if (&before == &form)
            break;
        for (const FormLabel& other : before.labels) {
            if (other.name == label.name)
                return std::string(form.window.name) + "-" + std::string(label.name);
        }
    }
    return std::string(label.name);
}

std::string_view PageForms::iconFile(FormIcon icon)
{
    switch (icon) {
    case FormIcon::Game: return "kvr_icon.png";
    case FormIcon::ExclamationMark: return "exclamation_icon.png";
    }
    return "";
}

}  // namespace kevora
