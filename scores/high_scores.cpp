#include "high_scores.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>

namespace kevora {

QString HighScores::askName(QWidget* parent)
{
    bool accepted = false;
    const QString name = QInputDialog::getText(parent, QStringLiteral("Highscore"),
                                               QStringLiteral("Give your name for the highscore:"),
                                               QLineEdit::Normal, QString(), &accepted);
    // A cancelled prompt still makes the entry, with no name.
    return accepted ? name : QString();
}

void HighScores::reportFailure(QWidget* parent, const QString& reason)
{
    QMessageBox::warning(parent, QStringLiteral("Highscore"),
                         QCoreApplication::translate("HighScores", "The high-score table could not be saved.\n%1")
                             .arg(reason));
}

HighScores::HighScores(HighScoreFile file, NameAsker asker, FailureReporter reporter)
    : scoreFile(std::move(file)), asker(std::move(asker)), reporter(std::move(reporter))
{
}

bool HighScores::update(qint64 score, QWidget* parent)
{
    const HighScoreFile::Reading stored = scoreFile.load();
    if (stored.failure) {
        reporter(parent, *stored.failure);
        return false;
    }
    const int rank = stored.table.rankFor(score);
    if (rank == 0)
        return false;
    const QString name = asker(parent);
    save(stored.table.withEntry(rank, name, score), parent);
    return true;
}

void HighScores::clear(QWidget* parent)
{
    save(HighScoreTable::cleared(), parent);
}

void HighScores::show()
{
    // A closed window is hidden at once but deleted only later; it must not be the
    // one brought back.
    if (openWindow.isNull() || !openWindow->isVisible()) {
        openWindow = new HighScoreWindow(scoreFile.read());
        openWindow->show();
    }
    openWindow->raise();
    openWindow->activateWindow();
}

HighScoreWindow* HighScores::window() const
{
    return openWindow.data();
}

void HighScores::save(const HighScoreTable& table, QWidget* parent) const
{
    if (const std::optional<QString> failure = scoreFile.write(table))
        reporter(parent, *failure);
}

}  // namespace kevora
