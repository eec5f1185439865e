#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kevora {

// What reading the high-score file found.
struct StoredFile {
    enum class State {
        Missing,     // nothing there, a symlink to nowhere included: nothing to lose
        Read,        // `bytes` holds the file, or as much of it as was asked for
        Unreadable,  // something is there that could not be read; `reason` says why
    };
    State state = State::Missing;
    std::string bytes;
    std::string reason;
};

// What only the platform can do with the high-score file: read it whole, replace
// it whole, and tell whether it could be replaced. Every call opens, reads or
// writes and closes the file before it returns; nothing is held open between them.
class HighScoreStore {
public:
    virtual ~HighScoreStore() = default;

    // The file's first `limit` bytes, or why there are none.
    virtual StoredFile read(const std::filesystem::path& file, std::size_t limit) = 0;
    // Replaces the file whole and atomically, creating its folder when it is
    // missing: through a flushed temporary file renamed over the old one. When
    // anything fails the old file keeps its bytes and the reason is returned.
    [[nodiscard]] virtual std::optional<std::string> replace(const std::filesystem::path& file,
                                                             std::string_view bytes) = 0;
    // Whether replace() could succeed: the file is a writable file or is missing,
    // and its folder takes new files (the rename needs both). Leaves nothing behind.
    virtual bool canReplace(const std::filesystem::path& file) = 0;
};

}  // namespace kevora
