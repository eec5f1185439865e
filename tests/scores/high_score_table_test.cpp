/*
 * Tests the high-score table as a plain value, with no file or window: reading it from bytes,
 * writing it back, finding the rank of a score and inserting an entry. A table is four pairs of
 * name and score, stored as eight lines, and the reader must make a usable table of whatever bytes
 * it gets. Tables are compared through describe(), and tableOf() builds the expected ones through
 * withEntry(), so a fault in inserting would show in the reading tests as well. A rank runs from 1
 * to 4, and 0 stands for no place.
 */
#include "high_score_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using kevora::HighScoreTable;

// A table from four name and score pairs, rank 1 first.
HighScoreTable tableOf(std::initializer_list<std::pair<std::string, std::int64_t>> entries)
{
    // Starts from a default table, whose own entries are pushed out by the four insertions. Given
    // fewer than four pairs, it would keep some of them at the bottom.
    HighScoreTable table;
    // Each new entry at rank 1 pushes the earlier ones down, so insert from the last.
    for (auto it = std::rbegin(entries); it != std::rend(entries); ++it)
        table = table.withEntry(1, it->first, it->second);
    return table;
}

std::string describe(const HighScoreTable& table)
{
    // Text makes a failed comparison readable: both tables are printed whole, as in
    // "[A|40][B|30][C|20][D|10]".
    std::string text;
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        const auto& entry = table.entry(rank);
        text += "[" + entry.name + "|" + std::to_string(entry.score) + "]";
    }
    return text;
}

const std::string kBrunkel = "Brunkel";

// The input is a std::string because some cases hold a NUL byte, at which a plain character
// pointer would end.
struct ReadCase {
    const char* what;
    std::string bytes;
    HighScoreTable expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.what;
}

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, GivesTheEntriesThatCanBeRead)
{
    // Each entry is checked in its own place, so a lost entry must not make the later ones move
    // up.
    EXPECT_EQ(describe(HighScoreTable::fromBytes(GetParam().bytes)), describe(GetParam().expected));
}

// Whatever a file held, the table read from it is written back and read again unchanged.
TEST_P(Reading, SurvivesARewriteUnchanged)
{
    // The bytes themselves may change, for a file with bare line feeds is written back with CR LF;
    // it is the table that must come out the same.
    const HighScoreTable once = HighScoreTable::fromBytes(GetParam().bytes);
    EXPECT_EQ(describe(HighScoreTable::fromBytes(once.toBytes())), describe(once));
}

// The same name in two encodings: its second letter is the one byte f6 in Latin-1 and the two
// bytes c3 b6 in UTF-8. Read as Latin-1, those two bytes become two characters, each of which
// takes two bytes in UTF-8, so 5 bytes grow to 7.
const std::string kLatin1Name("J\xf6rg", 4);
const std::string kUtf8Name("J\xc3\xb6rg", 5);
// The UTF-8 name as a Latin-1 reader sees it, each byte one character.
const std::string kUtf8NameAsLatin1("J\xc3\x83\xc2\xb6rg", 7);

// The cases fall into three groups. Lines: either line end is taken, lines after the eighth are
// ignored, and a missing or bad score costs only its own entry, which becomes Brunkel with 0.
// Numbers: blanks around the digits, one sign and leading zeros are allowed, so "+007" is 7, while
// "1 0", "+-5" and values beyond 64 bits are refused. Names: they are UTF-8 unless a byte in the
// first eight lines breaks its rules, and then the whole file is read as Latin-1.
INSTANTIATE_TEST_SUITE_P(
    FileVariants, Reading,
    testing::Values(
        ReadCase{"crlf", "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200\r\n",
                 tableOf({{"Anna", 500}, {"Bert", 400}, {"Cilla", 300}, {"Dan", 200}})},
        ReadCase{"lf", "Anna\n500\nBert\n400\nCilla\n300\nDan\n200\n",
                 tableOf({{"Anna", 500}, {"Bert", 400}, {"Cilla", 300}, {"Dan", 200}})},
        ReadCase{"no_end_on_last_line", "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200",
                 tableOf({{"Anna", 500}, {"Bert", 400}, {"Cilla", 300}, {"Dan", 200}})},
        ReadCase{"blanks_around_digits", "Anna\r\n  500 \r\nBert\r\n\t400\t\r\nCilla\r\n 3 \r\nDan\r\n0   \r\n",
                 tableOf({{"Anna", 500}, {"Bert", 400}, {"Cilla", 3}, {"Dan", 0}})},
        ReadCase{"empty_names", "\r\n500\r\n\r\n400\r\nCilla\r\n300\r\n\r\n200\r\n",
                 tableOf({{"", 500}, {"", 400}, {"Cilla", 300}, {"", 200}})},
        ReadCase{"names_keep_their_blanks", "  Anna \r\n500\r\n\"Bert, B\"\r\n400\r\nC\r\n3\r\nD\r\n2\r\n",
                 tableOf({{"  Anna ", 500}, {"\"Bert, B\"", 400}, {"C", 3}, {"D", 2}})},
        ReadCase{"lines_after_eight_ignored", "A\r\n4\r\nB\r\n3\r\nC\r\n2\r\nD\r\n1\r\nE\r\n9999\r\ngarbage",
                 tableOf({{"A", 4}, {"B", 3}, {"C", 2}, {"D", 1}})},
        ReadCase{"empty_file", "", HighScoreTable::cleared()},
        ReadCase{"short_file_keeps_whole_entries", "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n",
                 tableOf({{"Anna", 500}, {"Bert", 400}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"one_line", "Anna", HighScoreTable::cleared()},
        ReadCase{"bad_score_line_costs_only_its_entry", "Anna\r\n500\r\nBert\r\nfour\r\nCilla\r\n300\r\nDan\r\n200\r\n",
                 tableOf({{"Anna", 500}, {kBrunkel, 0}, {"Cilla", 300}, {"Dan", 200}})},
        ReadCase{"blank_inside_digits_is_not_a_number", "A\r\n1 0\r\nB\r\n\r\nC\r\n-\r\nD\r\n12x\r\n",
                 HighScoreTable::cleared()},
        ReadCase{"scores_beyond_sixteen_bits_kept", "A\r\n9999999999\r\nB\r\n40000\r\nC\r\n32767\r\nD\r\n-5\r\n",
                 tableOf({{"A", 9999999999}, {"B", 40000}, {"C", 32767}, {"D", -5}})},
        ReadCase{"score_beyond_sixty_four_bits", "A\r\n99999999999999999999\r\nB\r\n9223372036854775807\r\nC\r\n1\r\nD\r\n0\r\n",
                 tableOf({{kBrunkel, 0}, {"B", 9223372036854775807}, {"C", 1}, {"D", 0}})},
        ReadCase{"utf8_names", "J\xc3\xb6rg\r\n5\r\n\xe2\x82\xac\r\n4\r\nC\r\n3\r\nD\r\n2\r\n",
                 tableOf({{kUtf8Name, 5}, {"\xe2\x82\xac", 4}, {"C", 3}, {"D", 2}})},
        ReadCase{"latin1_names", kLatin1Name + "\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n",
                 tableOf({{kUtf8Name, 5}, {"B", 4}, {"C", 3}, {"D", 2}})},
        // One byte that is not UTF-8 makes the whole file Latin-1, valid-looking
        // sequences included.
        ReadCase{"mixed_bytes_read_as_latin1", kUtf8Name + "\r\n5\r\n" + kLatin1Name + "\r\n4\r\nC\r\n3\r\nD\r\n2\r\n",
                 tableOf({{kUtf8NameAsLatin1, 5}, {kUtf8Name, 4}, {"C", 3}, {"D", 2}})},
        ReadCase{"bytes_after_line_eight_do_not_decide_the_code_page",
                 kUtf8Name + "\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n" + kLatin1Name,
                 tableOf({{kUtf8Name, 5}, {"B", 4}, {"C", 3}, {"D", 2}})},
        ReadCase{"stray_cr_and_nul_in_names_dropped", std::string("A\rB\r\n5\r\nC\0D\r\n4\r\nE\r\r\n3\r\nF\r\n2\r\n", 27),
                 tableOf({{"AB", 5}, {"CD", 4}, {"E", 3}, {"F", 2}})},
        // Forms that look like UTF-8 but are not: overlong, a surrogate, above
        // U+10FFFF, and a sequence cut off by the end of its line.
        ReadCase{"overlong_form_read_as_latin1", "\xc0\xaf\r\n5\r\n",
                 tableOf({{"\xc3\x80\xc2\xaf", 5}, {kBrunkel, 0}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"surrogate_read_as_latin1", "\xed\xa0\x80\r\n5\r\n",
                 tableOf({{"\xc3\xad\xc2\xa0\xc2\x80", 5}, {kBrunkel, 0}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"beyond_unicode_read_as_latin1", "\xf4\x90\x80\x80\r\n5\r\n",
                 tableOf({{"\xc3\xb4\xc2\x90\xc2\x80\xc2\x80", 5}, {kBrunkel, 0}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"sequence_cut_by_the_line_end_read_as_latin1", "J\xc3\r\n5\r\n",
                 tableOf({{"J\xc3\x83", 5}, {kBrunkel, 0}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"four_byte_utf8_kept", "\xf0\x9f\x98\x80\r\n5\r\n",
                 tableOf({{"\xf0\x9f\x98\x80", 5}, {kBrunkel, 0}, {kBrunkel, 0}, {kBrunkel, 0}})},
        ReadCase{"plus_sign_and_leading_zeros", "A\r\n+007\r\nB\r\n-0\r\nC\r\n+-5\r\nD\r\n-9223372036854775808\r\n",
                 tableOf({{"A", 7}, {"B", 0}, {kBrunkel, 0}, {"D", INT64_MIN}})},
        ReadCase{"byte_order_mark_kept_as_part_of_the_name", "\xef\xbb\xbf" "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n",
                 tableOf({{"\xef\xbb\xbf" "A", 5}, {"B", 4}, {"C", 3}, {"D", 2}})}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.what); });

TEST(Reading, LooksOnlyAtABoundedPrefix)
{
    // Eight good lines, then far more than the reader looks at.
    std::string bytes = "A\r\n4\r\nB\r\n3\r\nC\r\n2\r\nD\r\n1\r\n";
    // Three times the limit guarantees that the bytes go on well past the prefix, so the result
    // must come from the good lines at the front.
    bytes += std::string(3 * HighScoreTable::kReadLimit, 'x');
    EXPECT_EQ(describe(HighScoreTable::fromBytes(bytes)), describe(tableOf({{"A", 4}, {"B", 3}, {"C", 2}, {"D", 1}})));

    // A first line longer than the prefix: the name is cut, no score line is reached.
    const std::string longLine = std::string(2 * HighScoreTable::kReadLimit, 'n') + "\r\n5\r\n";
    // The part looked at consists of n's alone. A name without a score line is not an entry, so
    // the table comes out as for an empty file, and the 5 further on must not be found.
    EXPECT_EQ(describe(HighScoreTable::fromBytes(longLine)), describe(HighScoreTable::cleared()));
}

TEST(Reading, CutsOverlongNamesToWhatThePromptCanGive)
{
    // 100 characters over the limit, so that a cut has to happen and the score line still lies
    // within the prefix that is read.
    const std::string longName(HighScoreTable::kNameLimit + 100, 'n');
    const HighScoreTable table = HighScoreTable::fromBytes(longName + "\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n");
    EXPECT_EQ(table.entry(1).name, std::string(HighScoreTable::kNameLimit, 'n'));
    // The cut shortens the name only; the reader must go on from the real end of the line, or the
    // rest of the name would be taken for the score.
    EXPECT_EQ(table.entry(1).score, 5);

    // The limit counts characters as a text field does, in UTF-16 units, not bytes:
    // a Latin-1 name keeps 32767 characters of two UTF-8 bytes each.
    const std::string latin1(HighScoreTable::kNameLimit + 100, '\xe9');
    // The expected name is 32767 * 2 = 65534 bytes long. A limit counted in bytes would keep only
    // about half of the characters.
    std::string accents;
    for (std::size_t i = 0; i < HighScoreTable::kNameLimit; ++i)
        accents += "\xc3\xa9";
    EXPECT_EQ(HighScoreTable::fromBytes(latin1 + "\r\n5\r\n").entry(1).name, accents);

    // A cut never leaves half of a character that needs two UTF-16 units: of
    // 32767 units, an odd number, only 16383 such characters fit.
    const std::string emoji = "\xf0\x9f\x98\x80";  // U+1F600
    // As many emoji as the limit has units, thus twice too many. They take 32767 * 4 = 131068
    // bytes, and the read limit must leave room for that line and its score, or no entry would be
    // read at all.
    std::string pairs;
    for (std::size_t i = 0; i < HighScoreTable::kNameLimit; ++i)
        pairs += emoji;
    const std::string cut = HighScoreTable::fromBytes(pairs + "\r\n5\r\n").entry(1).name;
    // (32767 - 1) / 2 = 16383 emoji of 4 bytes each give 65532 bytes. They fill 32766 units, and
    // the last unit stays free because half a character may not be stored.
    EXPECT_EQ(cut, pairs.substr(0, (HighScoreTable::kNameLimit - 1) / 2 * emoji.size()));
    // One unit more in front, and the last unit is filled.
    const std::string fuller = HighScoreTable::fromBytes("a" + pairs + "\r\n5\r\n").entry(1).name;
    // The letter takes one unit and 16383 emoji take 32766, which is exactly 32767, so the same
    // emoji still fit behind it.
    EXPECT_EQ(fuller, "a" + cut);
}

TEST(Writing, GivesEightCrLfLinesInUtf8)
{
    const HighScoreTable table =
        tableOf({{kUtf8Name, 9999999999}, {"", 400}, {"  x ", -3}, {kBrunkel, 0}});
    // An empty name still gets its line, since without it the score 400 would be read as a name.
    // The blanks around x and the minus sign are written as they are, and the score above 32 bits
    // in full.
    EXPECT_EQ(table.toBytes(), std::string("J\xc3\xb6rg\r\n9999999999\r\n\r\n400\r\n  x \r\n-3\r\nBrunkel\r\n0\r\n"));
}

TEST(Writing, ClearedTableIsBrunkelZeroFourTimes)
{
    // Compared byte for byte, because a clear leaves exactly this text in the player's file.
    EXPECT_EQ(HighScoreTable::cleared().toBytes(),
              std::string("Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n"));
}

// Regression: a name holding a line break shifted every later line by one, so the
// scores were read as names and the table was lost.
TEST(Writing, LineBreaksInANameCannotShiftTheLines)
{
    // Covers the pair, each line break character alone and a NUL. The last needs an explicit
    // length, or the string would end at the g.
    const HighScoreTable table =
        tableOf({{"a\r\nb", 5}, {"c\nd", 4}, {"e\rf", 3}, {std::string("g\0h", 3), 2}});
    // Written as it stood, the first name would take two lines, with b where the score 5 belongs.
    // With the breaks dropped, names stay on odd lines and scores on even ones.
    EXPECT_EQ(table.toBytes(), std::string("ab\r\n5\r\ncd\r\n4\r\nef\r\n3\r\ngh\r\n2\r\n"));
    EXPECT_EQ(describe(HighScoreTable::fromBytes(table.toBytes())),
              describe(tableOf({{"ab", 5}, {"cd", 4}, {"ef", 3}, {"gh", 2}})));
}

// The rank at which N with 99 goes into A 40, B 30, C 20, D 10, and the whole table that must
// result.
struct InsertCase {
    int rank;
    const char* expected;
};

void PrintTo(const InsertCase& c, std::ostream* os)
{
    *os << "rank " << c.rank;
}

class NewEntry : public testing::TestWithParam<InsertCase> {};

TEST_P(NewEntry, MovesTheEntriesFromItsRankDownAndDropsTheLast)
{
    const HighScoreTable table = tableOf({{"A", 40}, {"B", 30}, {"C", 20}, {"D", 10}});
    // withEntry() leaves its own table alone and returns the changed one. It goes by the rank and
    // does not compare scores: at rank 4 the 99 stands below 20, so the caller must have found the
    // right rank first.
    EXPECT_EQ(describe(table.withEntry(GetParam().rank, "N", 99)), GetParam().expected);
}

// Ranks 0 and 5 lie just outside the table and give it back unchanged. As 0 is also what rankFor()
// gives for a score that earns no place, passing that on does no harm.
INSTANTIATE_TEST_SUITE_P(ByRank, NewEntry,
                         testing::Values(InsertCase{1, "[N|99][A|40][B|30][C|20]"},
                                         InsertCase{2, "[A|40][N|99][B|30][C|20]"},
                                         InsertCase{3, "[A|40][B|30][N|99][C|20]"},
                                         InsertCase{4, "[A|40][B|30][C|20][N|99]"},
                                         InsertCase{0, "[A|40][B|30][C|20][D|10]"},
                                         InsertCase{5, "[A|40][B|30][C|20][D|10]"}),
                         [](const testing::TestParamInfo<InsertCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which the differing ranks ensure.
                             return "rank_" + std::to_string(info.param.rank);
                         });

// The four stored scores from rank 1 down, the new score, and the rank expected for it, 0 for
// none.
struct RankCase {
    std::array<std::int64_t, HighScoreTable::kRanks> stored;
    std::int64_t score;
    int rank;
};

void PrintTo(const RankCase& c, std::ostream* os)
{
    *os << c.stored[0] << "/" << c.stored[1] << "/" << c.stored[2] << "/" << c.stored[3] << " with " << c.score;
}

class Rank : public testing::TestWithParam<RankCase> {};

TEST_P(Rank, IsTheFirstWhoseStoredScoreIsStrictlyLess)
{
    HighScoreTable table;
    // The scores go in at ranks 1, 2, 3 and 4 in turn, each insertion pushing the default entries
    // down until the fourth drops the last. This keeps the given order, even one that is not
    // sorted.
    int rank = 1;
    for (const std::int64_t stored : GetParam().stored)
        table = table.withEntry(rank++, "x", stored);
    EXPECT_EQ(table.rankFor(GetParam().score), GetParam().rank);
}

// The search goes from rank 1 down and a tie does not win. With 500, 400, 400, 100 a score of 400
// passes both equal ones and gets rank 4, and 100 gets none. An unsorted table is not sorted
// first: in 100, 500, 300, 0 a score of 200 gets rank 1, since 100 is already less. A score of
// 32767 under 40000 shows that scores are not squeezed into 16 bits, and negative ones compare as
// usual: -6 passes -5 and -6 and takes rank 3 from -7.
INSTANTIATE_TEST_SUITE_P(Tables, Rank,
                         testing::Values(RankCase{{{500, 400, 400, 100}}, 400, 4},
                                         RankCase{{{500, 400, 400, 100}}, 500, 2},
                                         RankCase{{{500, 400, 400, 100}}, 501, 1},
                                         RankCase{{{500, 400, 400, 100}}, 100, 0},
                                         RankCase{{{500, 400, 400, 100}}, 99, 0},
                                         RankCase{{{100, 500, 300, 0}}, 200, 1},
                                         RankCase{{{0, 0, 0, 0}}, 0, 0},
                                         RankCase{{{0, 0, 0, 0}}, 1, 1},
                                         RankCase{{{40000, 32767, 3, 2}}, 32767, 3},
                                         RankCase{{{-5, -6, -7, -8}}, -6, 3}),
                         [](const testing::TestParamInfo<RankCase>& info) {
                             // The rows have no label of their own, and their numbers may be
                             // negative or repeated, so the index makes the name.
                             return "row_" + std::to_string(info.index);
                         });

TEST(Entry, OutsideTheRanksIsAClearError)
{
    const HighScoreTable table;
    // The cast to void says that the result is dropped on purpose; only the exception matters. 0
    // and 5 are the nearest values on either side of the valid ranks 1 to 4.
    EXPECT_THROW(static_cast<void>(table.entry(0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(table.entry(5)), std::out_of_range);
}

}  // namespace
