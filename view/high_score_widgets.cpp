#include "high_score_widgets.h"

#include <utility>

namespace kevora {

HighScoreWidgets::HighScoreWidgets(QWidget* dialogParent, NameAsker asker, FailureReporter reporter)
    : dialogParent(dialogParent), asker(std::move(asker)), reporter(std::move(reporter))
{
}

std::string HighScoreWidgets::askName()
{
    return asker(dialogParent).toStdString();
}

void HighScoreWidgets::reportFailure(const std::string& message)
{
    reporter(dialogParent, QString::fromStdString(message));
}

bool HighScoreWidgets::raiseWindow()
{
    // A closed window is hidden at once but deleted only later; it must not be the
    // one brought back.
    if (openOne.isNull() || !openOne->isVisible())
        return false;
    openOne->raise();
    openOne->activateWindow();
    return true;
}

void HighScoreWidgets::openWindow(const HighScoreTable& table)
{
    openOne = new HighScoreWindow(table);
    openOne->show();
    openOne->raise();
    openOne->activateWindow();
}

HighScoreWindow* HighScoreWidgets::window() const
{
    return openOne.data();
}

}  // namespace kevora
