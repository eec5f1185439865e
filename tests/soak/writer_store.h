#pragma once

#include <filesystem>

#include "high_score_store.h"

namespace kevora::test {

// The store the kill test's writer rewrites the table through; each writer program
// links the one it tests.
HighScoreStore& writerStore();
// What the game does with its table at start-up through that store: the desktop's
// clears the temporary files of rewrites cut short; the standard one does nothing.
void startUp(const std::filesystem::path& file);

}  // namespace kevora::test
