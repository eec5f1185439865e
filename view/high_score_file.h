#pragma once

#include "high_score_place.h"
#include "high_score_store.h"

namespace kevora {

// The high-score file as the desktop game reads and replaces it, through Qt's
// files: the rewrite is a QSaveFile, renamed over the old file only once every
// byte is out.
class HighScoreFile : public HighScoreStore {
public:
    StoredFile read(const std::filesystem::path& file, std::size_t limit) override;
    [[nodiscard]] std::optional<std::string> replace(const std::filesystem::path& file,
                                                     std::string_view bytes) override;
    bool canReplace(const std::filesystem::path& file) override;
    // The lock is the kernel's on "hsco.dat.lock" beside the table, which goes with
    // the game that held it however that game ends. The empty lock file stays.
    [[nodiscard]] std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                         const std::function<void()>& body) override;

    // The place chosen with the program's own folder and the per-user data folder.
    static HighScorePlace placeAtStartUp();
};

}  // namespace kevora
