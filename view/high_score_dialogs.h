#pragma once

#include <QPointer>
#include <QString>

#include <functional>

#include "high_score_front_end.h"
#include "high_score_window.h"

class QWidget;

namespace kevora {

// The desktop's side of the high scores: the name prompt and the failure message
// over the main window, and the one high-score window.
class HighScoreDialogs : public HighScoreFrontEnd {
public:
    // Asks the player's name; an empty name when the player cancels.
    using NameAsker = std::function<QString(QWidget* parent)>;
    // Tells the player that the table could not be saved, and why.
    using FailureReporter = std::function<void(QWidget* parent, const QString& message)>;

    // The dialogs open over dialogParent (none: over no window).
    explicit HighScoreDialogs(QWidget* dialogParent, NameAsker asker, FailureReporter reporter);

    std::string askName() override;
    void reportFailure(const std::string& message) override;
    bool raiseWindow() override;
    void openWindow(const HighScoreTable& table) override;

    // The open high-score window, if any.
    HighScoreWindow* window() const;

private:
    QWidget* dialogParent;
    NameAsker asker;
    FailureReporter reporter;
    QPointer<HighScoreWindow> openOne;
};

}  // namespace kevora
