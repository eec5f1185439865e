/*
 * Writes CSS rules from the windows' table as one string. The @font-face rules and the shared
 * label font come first, then for each window the size of its client area, its playfield, its
 * labels and its button, as far as it has them. Rules select by element id, with label ids from
 * PageForms::labelId, so they meet the elements the HTML writer makes. The program appends the
 * result to the hand-written stylesheet, so at equal specificity these rules win.
 */
#include "forms_stylesheet.h"

#include <cstdlib>
#include <string_view>

#include "markup_text.h"
#include "typeface.h"

namespace kevora {

namespace {
// The substitute's two faces, where web/CMakeLists.txt puts them in the site.
struct FontFile {
    const char* path;
    int weight;
};
// The weights are the two that labelRule writes, so a bold label picks the second file instead of
// a thickened regular face.
constexpr FontFile kSubstituteFiles[] = {
    {"fonts/ComicNeue-Regular.otf", 400},
    {"fonts/ComicNeue-Bold.otf", 700},
};

std::string pixels(int value)
{
    return std::to_string(value) + "px";
}

std::string placeAndSize(const Rect& rect)
{
    return "left: " + pixels(rect.left) + "; top: " + pixels(rect.top) + "; width: " + pixels(rect.width) +
           "; height: " + pixels(rect.height) + ";";
}

std::string colour(const std::optional<Rgb>& rgb)
{
    // ButtonText is a CSS system colour, the one for text on buttons.
    if (!rgb)
        return "ButtonText";
    return "rgb(" + std::to_string(rgb->red) + " " + std::to_string(rgb->green) + " " + std::to_string(rgb->blue) +
           ")";
}

// The id is not escaped, so it must be a valid CSS identifier as it stands.
std::string rule(std::string_view id, const std::string& declarations)
{
    return "#" + std::string(id) + " { " + declarations + " }\n";
}

std::string labelRule(const std::string& id, const FormLabel& label)
{
    return rule(id, placeAndSize(label.rect) + " font-size: " + cssPoints(label.quarterPoints) +
                        "; color: " + colour(label.colour) + "; font-weight: " + (label.bold ? "700" : "400") +
                        "; text-align: " + (label.alignment == Alignment::Centred ? "center" : "left") + ";");
}
}  // namespace

std::string cssPoints(int quarterPoints)
{
    static constexpr const char* kQuarters[] = {"", ".25", ".5", ".75"};
    const std::div_t whole = std::div(quarterPoints, 4);
    // The sign is written apart because a quotient of 0 loses it: -1 gives quotient 0 and
    // remainder -1, so "-0.25pt". The remainder lies between -3 and 3, and its absolute value
    // indexes kQuarters.
    return (quarterPoints < 0 ? "-" : "") + std::to_string(std::abs(whole.quot)) + kQuarters[std::abs(whole.rem)] +
           "pt";
}

std::string formsStylesheet(const PageForms& forms)
{
    std::string out = "\n/* From the windows' table, written by the build. */\n";
    for (const FontFile& file : kSubstituteFiles) {
        out += "@font-face { font-family: " + MarkupText::cssString(Typeface::kSubstitute) + "; src: url(\"" +
               file.path + "\") format(\"opentype\"); font-weight: " + std::to_string(file.weight) + "; }\n";
    }
    out += ".label { font-family: " + MarkupText::cssString(Typeface::kFamily) + ", " +
           MarkupText::cssString(Typeface::kSubstitute) + "; }\n";
    for (const PageForm& form : forms.all()) {
        const Rect& client = form.window.client;
        out += rule(std::string(form.window.name) + "-client",
                    "width: " + pixels(client.width) + "; height: " + pixels(client.height) + ";");
        if (form.screen)
            out += rule("screen", placeAndSize(*form.screen));
        for (const FormLabel& label : form.labels)
            out += labelRule(forms.labelId(form, label), label);
        if (form.button)
            out += rule(form.button->name, placeAndSize(form.button->rect));
    }
    return out;
}

}  // namespace kevora
