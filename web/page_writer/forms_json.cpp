/*
 * Turns the windows' table into one JSON object by joining strings, with no JSON library. The
 * small helpers each give a finished JSON value, `field` puts a quoted key before one, and `list`
 * makes arrays of them, so larger objects are built from the inside out. Label ids come from
 * PageForms::labelId, the same call the page's HTML and stylesheet make, so the three agree.
 */
#include "forms_json.h"

#include <string_view>
#include <vector>

#include "form3.h"
#include "markup_text.h"
#include "menus.h"
#include "page_file_lists.h"
#include "typeface.h"

namespace kevora {

namespace {
// The value goes in as it stands, so it must already be JSON: a string through `text`, an integer
// through `number`. A raw string would end up without quotes or escapes.
std::string field(std::string_view name, const std::string& value)
{
    return MarkupText::quoted(name) + ": " + value;
}

std::string text(std::string_view value)
{
    return MarkupText::quoted(value);
}

std::string number(int value)
{
    return std::to_string(value);
}

std::string truth(bool value)
{
    return value ? "true" : "false";
}

// A JSON array of each of `all` as `write` gives it, one to a line after `lineStart`.
template <typename Each, typename Write>
std::string list(const Each& all, Write write, std::string_view lineStart = "\n  ")
{
    // `out` is empty only before the first element, so commas fall between elements and none
    // trails, which JSON forbids. Elements written as 1 and 2 give "[\n  1,\n  2]"; an empty `all`
    // gives "[]".
    std::string out;
    for (const auto& each : all)
        out += (out.empty() ? "" : ",") + std::string(lineStart) + write(each);
    return "[" + out + "]";
}

std::string rect(const Rect& r)
{
    return "{" + field("left", number(r.left)) + ", " + field("top", number(r.top)) + ", " +
           field("width", number(r.width)) + ", " + field("height", number(r.height)) + "}";
}

std::string colour(const std::optional<Rgb>& rgb)
{
    // A label without a colour of its own is null here, where the stylesheet writes ButtonText for
    // it; red 255, green 0, blue 0 gives [255, 0, 0].
    if (!rgb)
        return "null";
    return "[" + number(rgb->red) + ", " + number(rgb->green) + ", " + number(rgb->blue) + "]";
}

std::string border(Border value)
{
    switch (value) {
    case Border::FixedSingle: return text("FixedSingle");
    case Border::FixedDialog: return text("FixedDialog");
    case Border::Sizable: return text("Sizable");
    }
    // Reached only by a value outside the named borders; null keeps the JSON well formed.
    return "null";
}

// The font size stays in whole quarter points, so 63 stands for 15.75 points and no decimal
// fraction has to be written or compared.
std::string label(const PageForms& forms, const PageForm& form, const FormLabel& l)
{
    return "{" + field("id", text(forms.labelId(form, l))) + ", " + field("name", text(l.name)) + ", " +
           field("text", text(l.text)) + ", " + field("rect", rect(l.rect)) + ", " +
           field("colour", colour(l.colour)) + ", " + field("quarterPoints", number(l.quarterPoints)) + ", " +
           field("bold", truth(l.bold)) + ", " +
           field("centred", truth(l.alignment == Alignment::Centred)) + "}";
}

std::string window(const PageForms& forms, const PageForm& form)
{
    const WindowLayout& w = form.window;
    const std::string labels =
        list(form.labels, [&](const FormLabel& each) { return label(forms, form, each); }, "\n      ");
    std::string out = "{" + field("name", text(w.name)) + ", " + field("title", text(w.title)) + ", " +
                      field("client", rect(w.client)) + ", " + field("border", border(w.border)) + ", " +
                      field("icon", text(PageForms::iconFile(w.icon))) + ",\n    " +
                      field("screen", form.screen ? rect(*form.screen) : "null") + ",\n    " +
                      field("button", form.button ? "{" + field("id", text(form.button->name)) + ", " +
                                                        field("text", text(form.button->text)) + ", " +
                                                        field("rect", rect(form.button->rect)) + "}"
                                                  : "null") +
                      ",\n    " + field("labels", labels);
    return out + "}";
}

// The high-score window's rows, rank 1 first, by the ids of their labels.
std::string highScoreRows(const PageForms& forms)
{
    // Kept as a reference into `forms`: labelId finds the window by its address, so a copy would
    // match no window and its labels would count as repeats of themselves.
    const PageForm& form3 = forms.named(Form3::window().name);
    std::vector<Form3::Row> rows;
    for (int index = 0; index < Form3::kRows; ++index)
        rows.push_back(Form3::row(index));
    return list(rows, [&](const Form3::Row& row) {
        return "{" + field("rank", text(forms.labelId(form3, row.rank))) + ", " +
               field("name", text(forms.labelId(form3, row.name))) + ", " +
               field("score", text(forms.labelId(form3, row.score))) + "}";
    });
}

// The command goes out as its enum's number, the same one the HTML carries in data-command.
std::string menuItem(const MenuItem& item)
{
    return "{" + field("id", text(item.name)) + ", " + field("caption", text(item.caption)) + ", " +
           field("shortcut", text(shortcutText(item.shortcut))) + ", " +
           field("command", number(static_cast<int>(item.command))) + "}";
}

std::string menu(const Menu& m)
{
    const std::string items = list(m.items, menuItem, "\n      ");
    return "{" + field("id", text(m.name)) + ", " + field("caption", text(m.caption)) + ",\n    " +
           field("items", items) + "}";
}

}  // namespace

std::string formsJson(const PageForms& forms)
{
    const std::string windows = list(forms.all(), [&](const PageForm& form) { return window(forms, form); });
    const std::string menus = list(mainMenus(), menu);
    const std::string sounds = list(PageFileLists::soundsInEffectOrder(), text);
    const std::string tiles = list(PageFileLists::tilesInTileOrder(), text);
    return "{" + field("typeface", "{" + field("family", text(Typeface::kFamily)) + ", " +
                                       field("substitute", text(Typeface::kSubstitute)) + "}") +
           ",\n" + field("windows", windows) + ",\n" + field("highScoreRows", highScoreRows(forms)) + ",\n" +
           field("menus", menus) + ",\n" +
           field("soundFiles", sounds) + ",\n" + field("tileFiles", tiles) + "}\n";
}

}  // namespace kevora
