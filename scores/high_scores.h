#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "high_score_front_end.h"
#include "high_score_place.h"
#include "high_score_store.h"
#include "high_score_table.h"

namespace kevora {

// The high-score commands of the game: the update at the end of a game, Clear and
// Show, the same on every front end. The store and the front end do what only the
// platform can; both outlive this.
class HighScores {
public:
    HighScores(HighScorePlace place, HighScoreStore& store, HighScoreFrontEnd& frontEnd);

    // Enters score into the table when it beats a stored one: asks the name,
    // rewrites the file and shows the window. Returns whether the name was asked;
    // a score that beats nothing asks nothing, writes nothing and shows nothing.
    // The entry goes into the table as the file holds it once the name is given,
    // read again under the store's lock: another game may have saved meanwhile.
    // A file that is there but cannot be read is reported and left alone, and so
    // is a failed write; the game goes on either way.
    bool update(std::int64_t score);
    // Writes the cleared table, asking nothing. An open window keeps what it shows.
    void clear();
    // Opens the window with the table as the file holds it now, or brings the open
    // one to the front without reading anything. A file that is there but cannot
    // be read is reported instead, and no window opens.
    void show();

    // The table as the window shows it: a file that cannot be read shows as the
    // cleared table.
    HighScoreTable table() const;
    const HighScorePlace& place() const;

private:
    struct Loaded {
        HighScoreTable table;
        // Why a file that is there could not be read; writing over that file would
        // lose scores the player cannot see.
        std::optional<std::string> failure;
    };
    Loaded load() const;
    // Brings the open window to the front, or opens one with the table as the file
    // holds it now; gives why the file could not be read instead.
    std::optional<std::string> bringWindow();
    // Each gives why the table could not be saved, or nothing when it was.
    std::optional<std::string> enter(const std::string& name, std::int64_t score);
    std::optional<std::string> underLock(const std::function<std::optional<std::string>()>& rewrite);
    std::optional<std::string> save(const HighScoreTable& table);
    void report(const char* headline, const std::string& failure);

    HighScorePlace where;
    HighScoreStore& store;
    HighScoreFrontEnd& frontEnd;
};

}  // namespace kevora
