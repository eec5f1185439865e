/*
 * Passes the name question and the window requests straight to the prompt and the window, and
 * returns their answers unchanged.
 */
#include "high_score_widgets.h"

namespace kevora {

HighScoreWidgets::HighScoreWidgets(StorageNote& note) : note(note) {}

std::string HighScoreWidgets::askName()
{
    return prompt.ask();
}

void HighScoreWidgets::reportFailure(const std::string& message)
{
    note.tell(message);
}

bool HighScoreWidgets::raiseWindow()
{
    return window.raise();
}

void HighScoreWidgets::openWindow(const HighScoreTable& table)
{
    window.open(table);
}

}  // namespace kevora
