#pragma once

#include "high_score_place.h"
#include "high_score_store.h"

namespace kevora {

// The high-score file as the Windows game reads and replaces it, by wide paths: the
// rewrite goes to a temporary file in the same folder, flushed to the disk, then
// moved over the old file in one step.
class HighScoreFile : public HighScoreStore {
public:
    StoredFile read(const std::filesystem::path& file, std::size_t limit) override;
    [[nodiscard]] std::optional<std::string> replace(const std::filesystem::path& file,
                                                     std::string_view bytes) override;
    bool canReplace(const std::filesystem::path& file) override;
    // The lock is LockFileEx's on "hsco.dat.lock" beside the table, which goes with
    // the game that held it however that game ends. The empty lock file stays.
    [[nodiscard]] std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                         const std::function<void()>& body) override;

    // The place chosen with the program's own folder and the player's data folder,
    // %APPDATA%\Kevora.
    static HighScorePlace placeAtStartUp(HighScoreStore& store);
};

}  // namespace kevora
