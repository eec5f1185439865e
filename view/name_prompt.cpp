/*
 * Runs Qt's modal text dialog and folds its two results, the text and the accepted flag, into one
 * string.
 */
#include "name_prompt.h"

#include <QInputDialog>
#include <QLineEdit>

#include "high_score_texts.h"

namespace kevora {

QString askName(QWidget* parent)
{
    bool accepted = false;
    const QString name = QInputDialog::getText(parent, QString::fromLatin1(kHighscoreTitle),
                                               QString::fromLatin1(kNamePromptText), QLineEdit::Normal, QString(),
                                               &accepted);
    // Cancelling and accepting an empty field look the same to the caller.
    return accepted ? name : QString();
}

}  // namespace kevora
