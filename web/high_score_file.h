#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "failure_message.h"
#include "high_score_place.h"
#include "high_score_store.h"

namespace kevora {

// The high-score file as the browser keeps it: the eight lines under one key of the
// page's local storage, named after the file, read and replaced whole. Storage is
// shared by every tab of the site and a replacement is a single write, so no tab
// ever sees half a table; a rewrite holds a lock that every tab of the site asks for,
// and a tab holding it reads past a stale copy of local storage (`stored_table.js`).
// A table written takes away the note that an earlier one could not be.
class HighScoreFile : public HighScoreStore {
public:
    explicit HighScoreFile(FailureMessage& note);

    StoredFile read(const std::filesystem::path& file, std::size_t limit) override;
    [[nodiscard]] std::optional<std::string> replace(const std::filesystem::path& file,
                                                     std::string_view bytes) override;
    bool canReplace(const std::filesystem::path& file) override;
    // Under the Web Lock of the file's key, shared by every tab of the site.
    [[nodiscard]] std::optional<std::string> whileLocked(const std::filesystem::path& file,
                                                         const std::function<void()>& body) override;

    // The one place a page has: the file's key, with nothing to seed it from.
    static HighScorePlace place();
    // The storage key that holds file.
    static std::string keyFor(const std::filesystem::path& file);

private:
    FailureMessage& note;
};

}  // namespace kevora
