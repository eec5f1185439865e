/*
 * Turns the bytes of a high-score file into a table of ranked entries and back, and finds where a
 * new score belongs. Reading splits the bytes into lines, settles one encoding for them together,
 * then takes two lines a rank, name before score. To add a score, a caller passes the rank from
 * rankFor to withEntry, which compares no scores itself and returns a changed copy.
 */
#include "high_score_table.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "utf8_text.h"

namespace kevora {

namespace {

// The views point into the caller's bytes, which must outlive them. A final line break adds no
// empty line: "A\n5\n" gives two lines.
std::vector<std::string_view> firstLines(std::string_view bytes)
{
    const std::string_view prefix = bytes.substr(0, HighScoreTable::kReadLimit);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < prefix.size() && lines.size() < static_cast<std::size_t>(HighScoreTable::kLines)) {
        std::size_t end = prefix.find('\n', start);
        if (end == std::string_view::npos)
            end = prefix.size();
        std::string_view line = prefix.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool allValidUtf8(const std::vector<std::string_view>& lines)
{
    // A byte order mark is kept as a character: a name may start with one, and
    // dropping it here would change that name on every rewrite.
    return std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return isValidUtf8(line); });
}

bool breaksLines(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

std::string withoutLineBreaks(std::string_view name)
{
    std::string kept;
    kept.reserve(name.size());
    std::copy_if(name.begin(), name.end(), std::back_inserter(kept), [](char c) { return !breaksLines(c); });
    return kept;
}

std::string nameFrom(std::string_view line, bool utf8)
{
    // A CR or NUL inside a hand-edited name line would never survive a rewrite, so the
    // table holds the name as it will be written.
    const std::string name = withoutLineBreaks(utf8 ? std::string(line) : utf8FromLatin1(line));
    // The cut comes after the dropped characters are gone, so they use up none of the limit.
    return std::string(utf8PrefixInUtf16Units(name, HighScoreTable::kNameLimit));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::optional<std::int64_t> scoreFrom(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    const bool hasSign = !line.empty() && (line.front() == '+' || line.front() == '-');
    const std::string_view digits = hasSign ? line.substr(1) : line;
    // Checking all that follows the first sign refuses "+-5", which would otherwise pass as -5
    // once the plus is removed.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    // The conversion takes a minus sign but no plus sign.
    if (line.front() == '+')
        line.remove_prefix(1);
    std::int64_t score = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), score);
    if (error != std::errc() || end != line.data() + line.size())
        return std::nullopt;  // beyond 64 bits
    return score;
}

}  // namespace

HighScoreTable::HighScoreTable()
{
    entries.fill(Entry{std::string(kClearedName), 0});
}

HighScoreTable HighScoreTable::cleared()
{
    return HighScoreTable();
}

HighScoreTable HighScoreTable::fromBytes(std::string_view bytes)
{
    const std::vector<std::string_view> lines = firstLines(bytes);
    // One invalid byte in any of these lines, even a score line, makes every name read as Latin-1.
    const bool utf8 = allValidUtf8(lines);
    // Starting from the cleared table means a rank skipped below already holds its cleared entry.
    HighScoreTable table;
    for (std::size_t index = 0; index < static_cast<std::size_t>(kRanks); ++index) {
        const std::size_t nameLine = 2 * index;
        if (nameLine + 1 >= lines.size())
            break;
        const std::optional<std::int64_t> score = scoreFrom(lines[nameLine + 1]);
        if (!score)
            continue;
        table.entries[index] = Entry{nameFrom(lines[nameLine], utf8), *score};
    }
    return table;
}

std::string HighScoreTable::toBytes() const
{
    std::string bytes;
    for (const Entry& e : entries) {
        bytes += withoutLineBreaks(e.name);
        bytes += "\r\n";
        bytes += std::to_string(e.score);
        bytes += "\r\n";
    }
    return bytes;
}

int HighScoreTable::rankFor(std::int64_t score) const
{
    for (int rank = 1; rank <= kRanks; ++rank) {
        // An equal score ranks below the one already there: with 90, 70, 50, 30 stored, a new 70
        // gets rank 3.
        if (entry(rank).score < score)
            return rank;
    }
    return 0;
}

HighScoreTable HighScoreTable::withEntry(int rank, std::string name, std::int64_t score) const
{
    if (rank < 1 || rank > kRanks)
        return *this;
    HighScoreTable table = *this;
    const auto at = table.entries.begin() + (rank - 1);
    // Moving from the back keeps each entry from being overwritten before it is copied down. For
    // rank 2, A B C D becomes A, new, B, C; for rank 4 the range is empty and only D is replaced.
    std::move_backward(at, table.entries.end() - 1, table.entries.end());
    *at = Entry{std::move(name), score};
    return table;
}

const HighScoreTable::Entry& HighScoreTable::entry(int rank) const
{
    // Rank 0 wraps to a huge index here, which at() rejects by throwing.
    return entries.at(static_cast<std::size_t>(rank - 1));
}

}  // namespace kevora
