/*
 * Hands each high-score request on to the prompt, the window or the note; the note is borrowed and
 * must outlive this object.
 */
#include "high_score_dialogs.h"

namespace kevora {

HighScoreDialogs::HighScoreDialogs(FailureMessage& note) : note(note) {}

std::string HighScoreDialogs::askName()
{
    return prompt.ask();
}

void HighScoreDialogs::reportFailure(const std::string& message)
{
    note.show(message);
}

bool HighScoreDialogs::raiseWindow()
{
    return window.raise();
}

void HighScoreDialogs::openWindow(const HighScoreTable& table)
{
    window.open(table);
}

}  // namespace kevora
