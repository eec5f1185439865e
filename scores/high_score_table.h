#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kevora {

// The four best results, rank 1 first. The ranks are the positions: the table is
// never sorted, it stays in order only through the way new entries go in, and a
// hand-edited file keeps whatever order it was given.
class HighScoreTable {
public:
    struct Entry {
        std::string name;  // UTF-8
        std::int64_t score = 0;
        bool operator==(const Entry&) const = default;
    };

    static constexpr int kRanks = 4;
    static constexpr int kLines = 2 * kRanks;
    // What an entry that cannot be read counts as, and what Clear writes.
    static constexpr std::string_view kClearedName = "Brunkel";
    // The longest name the name prompt can give, in UTF-16 code units (a text
    // field's usual limit). Longer names in a hand-edited file are cut to it, which
    // keeps every table the reader can produce inside kReadLimit once written back.
    static constexpr std::size_t kNameLimit = 32767;
    // Only this much of a file is looked at: eight lines of the longest names the
    // prompt can give fit well inside it, and a huge or endless file costs no more
    // than this to read.
    static constexpr std::size_t kReadLimit = 1024 * 1024;

    HighScoreTable();
    static HighScoreTable cleared();

    // The table a file's bytes hold. Lines end in LF or CR LF, a score line may have
    // blanks around its digits, and anything after the eighth line is ignored. An
    // entry whose score line is missing or not a number counts as the cleared entry;
    // the other entries are kept. Names are UTF-8, or Latin-1 (and turned into
    // UTF-8) when the eight lines are not valid UTF-8. Only the first kReadLimit
    // bytes are looked at.
    static HighScoreTable fromBytes(std::string_view bytes);
    // Eight lines, each ended by CR LF, names in UTF-8. CR, LF and NUL are dropped
    // from names: they would break the line structure.
    std::string toBytes() const;

    // The first rank, 1 to 4, whose stored score is strictly less than score; 0 when
    // none is.
    int rankFor(std::int64_t score) const;
    // This table with a new entry at rank (1 to 4): the entries from rank down move
    // one lower and the last one drops out. Any other rank leaves the table as it is.
    // The name is UTF-8, as the front end's prompt gave it.
    HighScoreTable withEntry(int rank, std::string name, std::int64_t score) const;

    // Throws std::out_of_range for a rank outside 1 to 4.
    const Entry& entry(int rank) const;

    bool operator==(const HighScoreTable&) const = default;

private:
    std::array<Entry, kRanks> entries;
};

}  // namespace kevora
