/*
 * Asks the core for each sound's and tile's file name and writes the names as JavaScript arrays.
 * The module methods here and formsJson take their lists from the same two methods, so the page
 * and the JSON agree.
 */
#include "page_file_lists.h"

#include "markup_text.h"
#include "sound_files.h"
#include "tile.h"

namespace kevora {

namespace {
std::string listModule(std::string_view what, std::string_view name, const std::vector<std::string_view>& files)
{
    std::string quoted;
    for (std::string_view file : files)
        quoted += (quoted.empty() ? "" : ", ") + MarkupText::quoted(file);
    return "// " + std::string(what) + ", from the core, written by the build.\n" + "export const " +
           std::string(name) + " = [" + quoted + "];\n";
}
}  // namespace

std::vector<std::string_view> PageFileLists::soundsInEffectOrder()
{
    // The list holds views and owns no text, so the names soundFile gives must outlive it.
    std::vector<std::string_view> files;
    for (SoundEffect effect : kSoundEffects)
        files.emplace_back(soundFile(effect));
    return files;
}

std::vector<std::string_view> PageFileLists::tilesInTileOrder()
{
    std::vector<std::string_view> files;
    // The cast needs tiles numbered from 0 to kTileCount - 1 without gaps.
    for (int tile = 0; tile < kTileCount; ++tile)
        files.emplace_back(tileFile(static_cast<Tile>(tile)));
    return files;
}

std::string PageFileLists::soundModule()
{
    return listModule("The sound effects' files", "soundFiles", soundsInEffectOrder());
}

std::string PageFileLists::tileModule()
{
    return listModule("The playfield tiles' pictures", "tileFiles", tilesInTileOrder());
}

}  // namespace kevora
