/*
 * Turns two candidate folders into the table's file and seed paths, probing only the program's.
 */
#include "high_score_place.h"

namespace kevora {

HighScorePlace HighScorePlace::choose(const std::filesystem::path& programDir, const std::filesystem::path& dataDir,
                                      HighScoreStore& store)
{
    const std::filesystem::path beside = programDir / kFileName;
    // An empty dataDir decides first, and canReplace is then not called.
    if (dataDir.empty() || store.canReplace(beside))
        return HighScorePlace{beside, {}};
    return HighScorePlace{dataDir / kFileName, beside};
}

}  // namespace kevora
