#pragma once

#include "high_score_table.h"

namespace kevora {

// `Form3`, the high-score window: an in-page window beside the game that shows the
// table it was opened with until the player closes it. Names are shown as text,
// whatever they hold.
class HighScoreWindow {
public:
    // Brings the open window to the front and activates it; false when none is open.
    bool raise() const;
    // Opens a new window showing table.
    void open(const HighScoreTable& table) const;
};

}  // namespace kevora
