#pragma once

#include <QString>

class QWidget;

namespace kevora {

// The warning box over parent that tells the player the high-score table could
// not be saved, and why; returns once the player has closed it.
void showFailureMessage(QWidget* parent, const QString& message);

}  // namespace kevora
