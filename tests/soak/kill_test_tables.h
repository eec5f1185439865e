#pragma once

#include "high_score_table.h"

namespace kevora::test {

// The two tables the kill test's writer alternates between: of different lengths,
// so that a file cut short or mixed from both can never pass for either.
HighScoreTable killTestTable(int which);

}  // namespace kevora::test
