/*
 * Looks up a label's font by size and weight, and has the typeface make it on the first request
 * only.
 */
#include "label_fonts.h"

namespace kevora {

HFONT LabelFonts::forLabel(const FormLabel& label)
{
    for (const Made& each : made) {
        if (each.quarterPoints == label.quarterPoints && each.bold == label.bold)
            return each.font.get();
    }
    made.push_back({label.quarterPoints, label.bold, typeface.font(label.quarterPoints, label.bold, scale)});
    return made.back().font.get();
}

}  // namespace kevora
