// kevora-page-writer SOURCE SITE FORMS_JSON: writes the page's HTML, its stylesheet
// and the sound and tile files' and the game's keys' modules into the folder SITE from the hand-written files in
// SOURCE (index.html.in, kevora.css) and the windows' table, and the table as the
// page shows it into FORMS_JSON, for the tests. Run by the browser build under node.
#include <cstdio>
#include <string>

#include "forms_json.h"
#include "forms_stylesheet.h"
#include "index_page.h"
#include "page_forms.h"
#include "game_keys_module.h"
#include "page_file_lists.h"
#include "whole_file.h"

namespace {
int fail(const std::string& message)
{
    std::fprintf(stderr, "kevora-page-writer: %s\n", message.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: kevora-page-writer SOURCE SITE FORMS_JSON\n");
        return 2;
    }
    const std::string source = argv[1];
    const std::string site = argv[2];
    const std::string formsJsonPath = argv[3];
    const kevora::PageForms forms;

    const auto page = kevora::WholeFile::read(source + "/index.html.in");
    if (!page)
        return fail("cannot read " + source + "/index.html.in");
    const auto look = kevora::WholeFile::read(source + "/kevora.css");
    if (!look)
        return fail("cannot read " + source + "/kevora.css");
    const kevora::IndexPage html = kevora::IndexPage::fill(*page, forms);
    if (!html.badMarker.empty())
        return fail(source + "/index.html.in: " + html.badMarker + " is missing, or there more than once");

    const std::pair<std::string, std::string> outputs[] = {
        {site + "/index.html", html.html},
        {site + "/kevora.css", *look + kevora::formsStylesheet(forms)},
        {site + "/sound_files.js", kevora::PageFileLists::soundModule()},
        {site + "/tile_files.js", kevora::PageFileLists::tileModule()},
        {site + "/game_keys.js", kevora::gameKeysModule()},
        {formsJsonPath, kevora::formsJson(forms)},
    };
    for (const auto& [path, contents] : outputs) {
        if (!kevora::WholeFile::replace(path, contents))
            return fail("cannot write " + path);
    }
    return 0;
}
