/*
 * Backs the writer program with HighScoreFile; one function-local static serves both the start-up
 * clearing and the rewriting.
 */
#include "high_score_file.h"
#include "writer_store.h"

namespace kevora::test {

namespace {
HighScoreFile& desktopStore()
{
    static HighScoreFile store;
    return store;
}
}  // namespace

HighScoreStore& writerStore()
{
    return desktopStore();
}

void startUp(const std::filesystem::path& file)
{
    desktopStore().clearLeftovers(file);
}

}  // namespace kevora::test
