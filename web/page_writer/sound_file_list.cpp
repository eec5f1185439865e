/*
 * Lists the files of the Rotate and Lock effects, in that order, and writes them as a JavaScript
 * module exporting one array, with each name quoted and escaped by MarkupText.
 */
#include "sound_file_list.h"

#include "markup_text.h"
#include "sound_files.h"

namespace kevora {

std::vector<std::string_view> SoundFileList::inEffectOrder()
{
    return {soundFile(SoundEffect::Rotate), soundFile(SoundEffect::Lock)};
}

std::string SoundFileList::module()
{
    std::string files;
    for (std::string_view file : inEffectOrder())
        files += (files.empty() ? "" : ", ") + MarkupText::quoted(file);
    return "// The sound effects' files, from the windows' table, written by the build.\n"
           "export const soundFiles = [" +
           files + "];\n";
}

}  // namespace kevora
