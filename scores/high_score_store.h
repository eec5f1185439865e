#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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
// it whole, tell whether it could be replaced, and keep other games off it while
// this one rewrites it. Every call opens, reads or writes and closes the file
// before it returns; nothing is held open between them.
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
    // Runs body while this game holds the advisory lock on `file`, and lets the lock
    // go as body returns; gives the reason instead when the lock could not be had
    // within a few seconds, and then body has not run. Every game that rewrites the
    // table does so under this lock, so none of them writes over a table another
    // changed since it was read. A lock whose holder died is no lock. body reads and
    // writes and never waits for the player. May create the file's folder.
    [[nodiscard]] virtual std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                                 const std::function<void()>& body) = 0;
};

}  // namespace kevora
