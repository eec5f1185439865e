/*
 * Builds each window's HTML from the outside in: frame writes the outer element and calls
 * titleBar, then menuBarMarkup for the main window, then clientArea. The main window goes straight
 * into the page, while the others are wrapped in templates. Ids are made from the window's name
 * with "-title", "-client" or "-template" after it, and the stylesheet's rules rely on the
 * "-client" ones and on the labels' and button's ids.
 */
#include "window_markup.h"

#include <string_view>

#include "form1.h"
#include "markup_text.h"
#include "menu_bar_markup.h"
#include "menus.h"

namespace kevora {

namespace {
// The main window's labels that the game changes as it plays, each read out by its
// name when it does; the second half of the game-over message goes with the first.
std::string statusAttributes(std::string_view labelName)
{
    struct Status {
        std::string_view label;
        const char* name;
    };
    // Matched by exact label name; a label not listed gets no extra attributes. The role "status"
    // makes a polite live region, so a screen reader speaks changes without moving the focus.
    static constexpr Status kStatuses[] = {
        {Form1::kScr, "Score"},
        {Form1::kPsLabel, "Pause"},
        {Form1::kViesti, "Game over"},
    };
    for (const Status& status : kStatuses) {
        if (status.label == labelName)
            return std::string(" role=\"status\" aria-label=\"") + status.name + "\"";
    }
    return "";
}

// Starts with a space so calls can follow one another inside a tag. The value is escaped, the name
// is not.
std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + MarkupText::html(value) + "\"";
}

std::string frameClasses(const PageForms& forms, const PageForm& form)
{
    // Tested first, so the main window's own border has no effect on its class.
    if (forms.isMain(form))
        return "window main";
    switch (form.window.border) {
    case Border::FixedSingle: return "window";
    case Border::FixedDialog: return "window dialog";
    case Border::Sizable: return "window sizable";
    }
    return "window";
}

std::string titleBar(const WindowLayout& window)
{
    // The empty alt marks the picture as decoration for screen readers; the title's id is what
    // frame points aria-labelledby to.
    return "    <div class=\"titlebar\"><img" + attribute("src", PageForms::iconFile(window.icon)) +
           " alt=\"\"><span" + attribute("id", std::string(window.name) + "-title") + ">" +
           MarkupText::html(window.title) +
           "</span><button class=\"close-box\" tabindex=\"-1\" aria-label=\"Close\">&#x2715;</button></div>\n";
}

std::string clientArea(const PageForms& forms, const PageForm& form)
{
    // Other windows may repeat a main window's label name, so the status attributes depend on this
    // as well as on the name.
    const bool main = forms.isMain(form);
    std::string out = "    <div class=\"client\"" + attribute("id", std::string(form.window.name) + "-client") + ">\n";
    if (form.screen) {
        // Width and height here set the canvas's drawing size; the stylesheet's #screen rule sets
        // its shown size from the same Rect.
        out += "      <canvas id=\"screen\"" + attribute("width", std::to_string(form.screen->width)) +
               attribute("height", std::to_string(form.screen->height)) +
               " tabindex=\"0\" aria-label=\"Playfield\"></canvas>\n";
    }
    for (const FormLabel& label : form.labels) {
        out += "      <div class=\"label\"" + attribute("id", forms.labelId(form, label)) +
               (main ? statusAttributes(label.name) : "") + ">" + MarkupText::html(label.text) + "</div>\n";
    }
    if (form.button) {
        out += "      <button class=\"form-button\"" + attribute("id", form.button->name) + ">" +
               MarkupText::html(form.button->text) + "</button>\n";
    }
    return out + "    </div>\n";
}

// The frame around the title bar, the menu bar and the client area.
std::string frame(const PageForms& forms, const PageForm& form)
{
    const WindowLayout& window = form.window;
    const bool main = forms.isMain(form);
    std::string out = "  <div" + attribute("class", frameClasses(forms, form)) + attribute("id", window.name) +
                      attribute("data-window", window.name) +
                      attribute("data-client-left", std::to_string(window.client.left)) +
                      attribute("data-client-top", std::to_string(window.client.top));
    if (!main)
        out += " role=\"dialog\"" + attribute("aria-labelledby", std::string(window.name) + "-title");
    // A window with no control of its own to focus takes the focus itself.
    if (!main && !form.button)
        out += " tabindex=\"-1\"";
    out += ">\n" + titleBar(window);
    if (main)
        out += menuBarMarkup(mainMenus());
    return out + clientArea(forms, form) + "  </div>\n";
}
}  // namespace

std::string WindowMarkup::mainWindow(const PageForms& forms)
{
    return frame(forms, forms.main());
}

std::string WindowMarkup::openedWindows(const PageForms& forms)
{
    std::string out;
    for (const PageForm& form : forms.all()) {
        if (forms.isMain(form))
            continue;
        // A template's content is inert until cloned, so these windows are neither shown nor found
        // by id in the page before then.
        out += "<template" + attribute("id", std::string(form.window.name) + "-template") + ">\n" +
               frame(forms, form) + "</template>\n";
    }
    return out;
}

}  // namespace kevora
