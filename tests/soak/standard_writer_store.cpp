/*
 * Backs the writer program with StandardHighScoreFile; its start-up step does nothing.
 */
#include "standard_high_score_file.h"
#include "writer_store.h"

namespace kevora::test {

HighScoreStore& writerStore()
{
    static StandardHighScoreFile store;
    return store;
}

void startUp(const std::filesystem::path&) {}

}  // namespace kevora::test
