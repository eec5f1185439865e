#pragma once

#include <QString>

class QWidget;

namespace kevora {

// The modal name prompt over parent, empty by default. Returns the name as typed;
// an empty name when the player cancels, and the entry is still made.
QString askName(QWidget* parent);

}  // namespace kevora
