#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "high_score_file.h"
#include "high_score_window.h"

class QWidget;

namespace kevora {

// The high-score commands of the game: the update at the end of a game, Clear and
// Show. It keeps the one open high-score window.
class HighScores {
public:
    // Asks the player's name; an empty name when the player cancels.
    using NameAsker = std::function<QString(QWidget* parent)>;
    // Tells the player that the table could not be saved, and why.
    using FailureReporter = std::function<void(QWidget* parent, const QString& reason)>;

    static QString askName(QWidget* parent);
    static void reportFailure(QWidget* parent, const QString& reason);

    explicit HighScores(HighScoreFile file, NameAsker asker = &HighScores::askName,
                        FailureReporter reporter = &HighScores::reportFailure);

    // Enters score into the table when it beats a stored one: asks the name (a modal
    // prompt over parent) and rewrites the file. Returns whether there was a new
    // entry; a score that beats nothing asks nothing and writes nothing. A file that
    // is there but cannot be read is reported and left alone, and so is a failed
    // write; the game goes on either way.
    bool update(qint64 score, QWidget* parent);
    // Writes the cleared table, asking nothing. An open window keeps what it shows.
    void clear(QWidget* parent);
    // Opens the window with the table as the file holds it now, or brings the open
    // one to the front without reading anything.
    void show();

    HighScoreWindow* window() const;

private:
    void save(const HighScoreTable& table, QWidget* parent) const;

    HighScoreFile scoreFile;
    NameAsker asker;
    FailureReporter reporter;
    QPointer<HighScoreWindow> openWindow;
};

}  // namespace kevora
