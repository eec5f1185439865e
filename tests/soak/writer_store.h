#pragma once

#include "high_score_store.h"

namespace kevora::test {

// The store the kill test's writer rewrites the table through; each writer program
// links the one it tests.
HighScoreStore& writerStore();

}  // namespace kevora::test
