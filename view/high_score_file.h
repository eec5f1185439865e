#pragma once

#include <functional>

#include "high_score_place.h"
#include "high_score_store.h"

namespace kevora {

// The high-score file as the Linux game reads and replaces it, by its path's bytes
// whatever their encoding. Only a regular file is read, never blocking on a FIFO or
// a device; a symbolic link is followed only when the player or its folder's owner
// made it; the rewrite goes through a temporary file flushed to the disk and renamed
// over the table, every step checked.
class HighScoreFile : public HighScoreStore {
public:
    // whileWaiting, when given, runs every few milliseconds while another game holds
    // the lock; the game's window repaints there.
    explicit HighScoreFile(std::function<void()> whileWaiting = {});

    StoredFile read(const std::filesystem::path& file, std::size_t limit) override;
    [[nodiscard]] std::optional<std::string> replace(const std::filesystem::path& file,
                                                     std::string_view bytes) override;
    bool canReplace(const std::filesystem::path& file) override;
    // The lock is the kernel's on "hsco.dat.lock" beside the table, which goes with
    // the game that held it however that game ends. The empty lock file stays.
    [[nodiscard]] std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                         const std::function<void()>& body) override;

    // Removes the temporary files that rewrites of file cut short by a killed game
    // left beside it, under the lock, so that none of a rewrite under way goes.
    void clearLeftovers(const std::filesystem::path& file);

    // The place chosen with the program's own folder and the per-user data folder.
    // Leftover temporary files are cleared there.
    static HighScorePlace placeAtStartUp();

private:
    std::function<void()> whileWaiting;
};

}  // namespace kevora
