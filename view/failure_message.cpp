/*
 * Shows the text in a modal warning box, which runs its own event loop.
 */
#include "failure_message.h"

#include <QMessageBox>

#include "high_score_texts.h"

namespace kevora {

void showFailureMessage(QWidget* parent, const QString& message)
{
    QMessageBox::warning(parent, QString::fromLatin1(kHighscoreTitle), message);
}

}  // namespace kevora
