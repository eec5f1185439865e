#include "high_score_file.h"
#include "writer_store.h"

namespace kevora::test {

HighScoreStore& writerStore()
{
    static HighScoreFile store;
    return store;
}

}  // namespace kevora::test
