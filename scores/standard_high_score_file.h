#pragma once

#include "high_score_store.h"

namespace kevora {

// The high-score file through the standard library alone: fstreams and
// std::filesystem, the rename being the atomic step. For any build whose front end
// has no file API of its own, and for the tools and tests that need no toolkit.
class StandardHighScoreFile : public HighScoreStore {
public:
    StoredFile read(const std::filesystem::path& file, std::size_t limit) override;
    [[nodiscard]] std::optional<std::string> replace(const std::filesystem::path& file,
                                                     std::string_view bytes) override;
    bool canReplace(const std::filesystem::path& file) override;
    // The lock is the folder "hsco.dat.lock" beside the table, made and removed
    // around body: making a folder is the one step the standard library offers that
    // only one process can win. A lock folder older than any rewrite takes is taken
    // for one left by a game that died, and removed.
    [[nodiscard]] std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                         const std::function<void()>& body) override;
};

}  // namespace kevora
