#include "high_score_dialogs.h"

#include <utility>

namespace kevora {

HighScoreDialogs::HighScoreDialogs(QWidget* dialogParent, NameAsker asker, FailureReporter reporter)
    : dialogParent(dialogParent), asker(std::move(asker)), reporter(std::move(reporter))
{
}

std::string HighScoreDialogs::askName()
{
    return asker(dialogParent).toStdString();
}

void HighScoreDialogs::reportFailure(const std::string& message)
{
    reporter(dialogParent, QString::fromStdString(message));
}

bool HighScoreDialogs::raiseWindow()
{
    // A closed window is hidden at once but deleted only later; it must not be the
    // one brought back.
    if (openOne.isNull() || !openOne->isVisible())
        return false;
    openOne->raise();
    openOne->activateWindow();
    return true;
}

void HighScoreDialogs::openWindow(const HighScoreTable& table)
{
    openOne = new HighScoreWindow(table);
    openOne->show();
    openOne->raise();
    openOne->activateWindow();
}

HighScoreWindow* HighScoreDialogs::window() const
{
    return openOne.data();
}

}  // namespace kevora
