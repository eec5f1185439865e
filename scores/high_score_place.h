#pragma once

#include <filesystem>
#include <string_view>

#include "high_score_store.h"

namespace kevora {

// Where the table lives. Chosen once at start-up; every read and write after that
// uses it.
struct HighScorePlace {
    static constexpr std::string_view kFileName = "hsco.dat";

    // The file read and written.
    std::filesystem::path file;
    // Read in its place while `file` does not exist yet, so a table that has never
    // been written in a new place starts from the old one; empty for none.
    std::filesystem::path seed;

    // The file beside the program when it can be replaced there; otherwise the one
    // in dataDir, seeded from the one beside the program. An installed game's folder
    // is usually read-only, and writing there would lose every score in silence.
    // With no dataDir at all the file stays beside the program, where a failed
    // write is told.
    static HighScorePlace choose(const std::filesystem::path& programDir, const std::filesystem::path& dataDir,
                                 HighScoreStore& store);
};

}  // namespace kevora
