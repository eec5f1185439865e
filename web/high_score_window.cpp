/*
 * Shows the high scores in the page's `Form3`. Raising leaves the rows of an open window as they
 * are; opening fills them from the table given.
 */
#include "high_score_window.h"

#include <emscripten/emscripten.h>

#include <string>

// The page's side.
EM_JS(int, raiseHighScores, (), {
    if (!document.getElementById("Form3")) return 0;
    Module.page.windows.open("Form3");
    return 1;
});
EM_JS(void, openHighScores, (), { Module.page.windows.open("Form3"); });
EM_JS(void, setHighScoreLabel, (const char* id, const char* text),
      { document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text); });

namespace kevora {

bool HighScoreWindow::raise() const
{
    return raiseHighScores() == 1;
}

void HighScoreWindow::open(const HighScoreTable& table) const
{
    // The window comes first: the labels are looked up in the document, and a missing one would
    // throw.
    openHighScores();
    // Ranks count from 1, as the label ids do: rank 3 fills `nme3` and `num3`.
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const HighScoreTable::Entry& entry = table.entry(rank);
        const std::string suffix = std::to_string(rank);
        setHighScoreLabel(("nme" + suffix).c_str(), entry.name.c_str());
        setHighScoreLabel(("num" + suffix).c_str(), std::to_string(entry.score).c_str());
    }
}

}  // namespace kevora
