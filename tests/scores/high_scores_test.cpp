/*
 * Runs HighScores against a store in memory and a scripted player, and checks the bytes left in
 * the store, the order of the store calls and the order in which the player was asked, told or
 * shown something. An update reads the table to see whether the score earns a rank, asks for a
 * name without holding the lock, then locks, reads again, replaces the file and unlocks before the
 * table is shown. Further tests let another game change the file during the prompt, make reading,
 * writing or locking fail, and cover the choice between the program's folder and the data folder.
 */
#include "high_scores.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "high_score_texts.h"
#include "scripted_player.h"

namespace {

using kevora::HighScorePlace;
using kevora::HighScores;
using kevora::HighScoreTable;
using kevora::StoredFile;
namespace fs = std::filesystem;

// Stands for no file at all, both in the test cases and as the result of bytesOf, so one string
// comparison covers absence as well.
const std::string kMissing = "<missing>";
// A table is four pairs of lines, name and then score, each line ended by CR LF.
const std::string kCleared = "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n";
// Never touches the disk. The expected call strings such as "read game/hsco.dat" spell this path
// out, so they change together.
const fs::path kFile = "game/hsco.dat";

// Files in memory, some of which cannot be read or written.
class MemoryStore : public kevora::HighScoreStore {
public:
    // A path without an entry is a missing file, which differs from an entry with empty bytes.
    std::map<fs::path, std::string> files;
    std::map<fs::path, std::string> unreadable;  // path to reason
    std::map<fs::path, std::string> unwritable;  // path to reason
    // Reads, replaces, locks and unlocks in the order they came, failed attempts included.
    // canReplace leaves no trace here.
    std::vector<std::string> calls;
    std::optional<std::string> lockFailure;  // the lock cannot be had, for this reason
    // True only while the body passed to whileLocked runs, so a player can note whether it was
    // called under the lock.
    bool locked = false;

    std::string bytesOf(const fs::path& file) const
    {
        const auto it = files.find(file);
        return it == files.end() ? kMissing : it->second;
    }

    StoredFile read(const fs::path& file, std::size_t limit) override
    {
        calls.push_back("read " + file.generic_string());
        // Looked at before the files, so a path listed as unreadable fails whether or not it also
        // has bytes.
        if (const auto it = unreadable.find(file); it != unreadable.end())
            return {StoredFile::State::Unreadable, {}, it->second};
        const auto it = files.find(file);
        if (it == files.end())
            return {StoredFile::State::Missing, {}, {}};
        return {StoredFile::State::Read, it->second.substr(0, limit), {}};
    }
    std::optional<std::string> replace(const fs::path& file, std::string_view bytes) override
    {
        calls.push_back("replace " + file.generic_string());
        // Returns before the bytes are assigned, so a failed replace leaves the old content as it
        // was.
        if (const auto it = unwritable.find(file); it != unwritable.end())
            return it->second;
        files[file] = std::string(bytes);
        return std::nullopt;
    }
    bool canReplace(const fs::path& file) override { return unwritable.count(file) == 0; }
    std::optional<std::string> whileLocked(const fs::path& file, const std::function<void()>& body) override
    {
        calls.push_back("lock " + file.generic_string());
        // A refused lock is logged as "lock" without an "unlock", and the body does not run.
        if (lockFailure)
            return lockFailure;
        locked = true;
        body();
        locked = false;
        calls.push_back("unlock");
        return std::nullopt;
    }
};

// The player's side: answers the prompt, sees the messages and the window.
using Player = kevora::test::ScriptedPlayer;

// The scores object is given the store and the player declared above it, so the order of the
// members matters: they must be built first. The empty second path means that there is no seed
// table.
class Flow : public testing::Test {
protected:
    MemoryStore store;
    Player player;
    HighScores scores{HighScorePlace{kFile, {}}, store, player};
};

// One call of update: the file before it, the score and the typed name, then the expected return
// value and the file after it.
struct UpdateCase {
    const char* what;
    std::string before;  // kMissing: no file
    std::int64_t score;
    // What the prompt answers. An empty string stands for a cancelled prompt.
    const char* name;
    bool newEntry;
    std::string after;
};

void PrintTo(const UpdateCase& c, std::ostream* os)
{
    *os << c.what;
}

// Joins the Flow fixture with a parameter. Flow already derives from testing::Test, so only
// WithParamInterface is added.
class Update : public Flow, public testing::WithParamInterface<UpdateCase> {};

TEST_P(Update, AsksOnlyForANewEntryWritesTheNewTableAndShowsIt)
{
    const UpdateCase& c = GetParam();
    // kMissing must not be stored as content, or the case would test a file holding that text.
    if (c.before != kMissing)
        store.files[kFile] = c.before;
    player.name = c.name;

    // The result tells whether the score earned a rank when the table was first read.
    EXPECT_EQ(scores.update(c.score), c.newEntry);

    EXPECT_EQ(store.bytesOf(kFile), c.after);
    EXPECT_TRUE(player.failures.empty());
    // Three reads belong to a new entry: one to decide whether to ask, one under the lock to place
    // the entry, and one after the unlock for the window.
    if (c.newEntry) {
        // Asked, written and then shown, the new entry included.
        EXPECT_EQ(player.events, (std::vector<std::string>{"ask", "open"}));
        // Read again under the lock once the name is given.
        EXPECT_EQ(store.calls, (std::vector<std::string>{"read game/hsco.dat", "lock game/hsco.dat",
                                                         "read game/hsco.dat", "replace game/hsco.dat", "unlock",
                                                         "read game/hsco.dat"}));
        ASSERT_TRUE(player.shown.has_value());
        EXPECT_EQ(*player.shown, HighScoreTable::fromBytes(c.after));
    } else {
        // Without a new entry the first read is the end of it: no lock, no write, no window.
        EXPECT_TRUE(player.events.empty());
        EXPECT_EQ(store.calls, (std::vector<std::string>{"read game/hsco.dat"}));
    }
}

// The entry goes in above the first rank with a strictly lower score, and the last rank drops out.
// With 500, 400, 400, 100 a score of 400 passes the two equal ones and takes rank 4 from D. The
// table is not sorted: with 100, 500, 300, 0 a score of 200 already beats rank 1 and goes on top,
// above the 500. A score line that is no number turns its whole entry into the cleared one, so "A,
// lots" becomes Brunkel with 0, while the B entry after it keeps its rank until the new one pushes
// it down.
INSTANTIATE_TEST_SUITE_P(
    Tables, Update,
    testing::Values(
        UpdateCase{"equal_scores_are_not_beaten", "A\r\n500\r\nB\r\n400\r\nC\r\n400\r\nD\r\n100\r\n", 400, "New", true,
                   "A\r\n500\r\nB\r\n400\r\nC\r\n400\r\nNew\r\n400\r\n"},
        UpdateCase{"equal_to_the_leader_goes_below_it", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 500, "New",
                   true, "A\r\n500\r\nNew\r\n500\r\nB\r\n400\r\nC\r\n300\r\n"},
        UpdateCase{"rank_three", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 350, "New", true,
                   "A\r\n500\r\nB\r\n400\r\nNew\r\n350\r\nC\r\n300\r\n"},
        // Not rewritten at all: LF endings and the extra lines stay as they were.
        UpdateCase{"beating_nothing_keeps_the_bytes", "A\n500\nB\n400\nC\n300\nD\n100\nextra\n", 100, "New", false,
                   "A\n500\nB\n400\nC\n300\nD\n100\nextra\n"},
        UpdateCase{"out_of_order_table_takes_the_first_lower_rank", "A\r\n100\r\nB\r\n500\r\nC\r\n300\r\nD\r\n0\r\n",
                   200, "New", true, "New\r\n200\r\nA\r\n100\r\nB\r\n500\r\nC\r\n300\r\n"},
        UpdateCase{"big_stored_score_moves_down_unchanged",
                   "A\r\n10\r\nBig\r\n9999999999\r\nC\r\n40000\r\nD\r\n0\r\n", 20, "New", true,
                   "New\r\n20\r\nA\r\n10\r\nBig\r\n9999999999\r\nC\r\n40000\r\n"},
        UpdateCase{"stored_score_above_the_game_range_is_never_beaten",
                   "A\r\n40000\r\nB\r\n40000\r\nC\r\n40000\r\nD\r\n40000\r\n", 32767, "New", false,
                   "A\r\n40000\r\nB\r\n40000\r\nC\r\n40000\r\nD\r\n40000\r\n"},
        UpdateCase{"cancelled_prompt_stores_an_empty_name", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 450,
                   "", true, "A\r\n500\r\n\r\n450\r\nB\r\n400\r\nC\r\n300\r\n"},
        UpdateCase{"name_kept_as_typed", "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n", 6, "  Zo\xc3\xab, \"x\" ", true,
                   "  Zo\xc3\xab, \"x\" \r\n6\r\nA\r\n5\r\nB\r\n4\r\nC\r\n3\r\n"},
        UpdateCase{"line_breaks_typed_into_the_name_are_dropped", "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n", 6,
                   "x\r\ny", true, "xy\r\n6\r\nA\r\n5\r\nB\r\n4\r\nC\r\n3\r\n"},
        UpdateCase{"missing_file_counts_as_cleared", kMissing, 2, "First", true,
                   "First\r\n2\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n"},
        UpdateCase{"missing_file_and_no_points_writes_nothing", kMissing, 0, "First", false, kMissing},
        UpdateCase{"unreadable_entries_count_as_cleared", "A\r\nlots\r\nB\r\n4\r\n", 1, "New", true,
                   "New\r\n1\r\nBrunkel\r\n0\r\nB\r\n4\r\nBrunkel\r\n0\r\n"},
        UpdateCase{"latin1_file_is_rewritten_in_utf8", "J\xf6rg\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n", 3, "N", true,
                   "J\xc3\xb6rg\r\n5\r\nB\r\n4\r\nC\r\n3\r\nN\r\n3\r\n"}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.what); });

// Clear replaces the whole file without asking or showing anything, so the extra line after the
// four entries goes too.
TEST_F(Flow, ClearWritesTheClearedTableWhetherOrNotAFileWasThere)
{
    scores.clear();
    EXPECT_EQ(store.bytesOf(kFile), kCleared);
    store.files[kFile] = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\nmore\r\n";
    scores.clear();
    EXPECT_EQ(store.bytesOf(kFile), kCleared);
    EXPECT_TRUE(player.events.empty());
}

// The cleared rows hold 0, so the 2 beats the first of them at once and pushes the others down.
TEST_F(Flow, AfterClearTheNextEntryTakesRankOneOverBrunkel)
{
    store.files[kFile] = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";
    player.name = "Low";
    scores.clear();
    EXPECT_TRUE(scores.update(2));
    EXPECT_EQ(store.bytesOf(kFile), "Low\r\n2\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n");
}

// The open window keeps the table it was opened with. While it is open, update and show only raise
// it, and clear does not even do that.
TEST_F(Flow, ShowOpensOneWindowReadOnceAndOnlyRaisesItAfterwards)
{
    store.files[kFile] = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";
    scores.show();
    ASSERT_TRUE(player.shown.has_value());
    EXPECT_EQ(player.shown->entry(1).name, "A");

    // A new entry and a Clear while it is open: it only comes to the front.
    player.name = "New";
    EXPECT_TRUE(scores.update(900));
    scores.clear();
    scores.show();
    EXPECT_EQ(player.events, (std::vector<std::string>{"open", "ask", "raise", "raise"}));
    // In order: the read by show, the four store calls and the deciding read of update, then the
    // lock, replace and unlock of clear. Update skips its third read because the window is already
    // open, clear never needs the old table, and the last show reads nothing.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"read game/hsco.dat", "read game/hsco.dat",
                                                     "lock game/hsco.dat", "read game/hsco.dat",
                                                     "replace game/hsco.dat", "unlock", "lock game/hsco.dat",
                                                     "replace game/hsco.dat", "unlock"}));
    // Still the leader from before the new entry and the Clear, since raising the window does not
    // fill it anew.
    EXPECT_EQ(player.shown->entry(1).name, "A");
}

// Regression: a file that was there but could not be read counted as the cleared
// table, and the next entry wrote over every score in it.
TEST_F(Flow, FileThatCannotBeReadIsLeftAloneAndReported)
{
    // No bytes are stored for the path, so only this entry tells the file apart from a missing
    // one, which would count as cleared and let 600 in.
    store.unreadable[kFile] = "Permission denied";
    player.name = "New";

    EXPECT_FALSE(scores.update(600));

    EXPECT_EQ(player.events, (std::vector<std::string>{"failure"}));
    ASSERT_EQ(player.failures.size(), 1u);
    // The message is a fixed text, a line break, then the path with the platform's own separators
    // and the store's reason. make_preferred changes the path in place, so it works on a copy of
    // the constant.
    EXPECT_EQ(player.failures.front(),
              std::string(kevora::kNotSavedText) + "\n" + fs::path(kFile).make_preferred().string()
                  + " could not be read: Permission denied");
    // The first read already ends the update: nobody is asked for a name that could not be saved.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"read game/hsco.dat"}));
}

// Regression: Show on a file that could not be read opened a window of four
// placeholder rows and said nothing.
TEST_F(Flow, ShowOnAFileThatCannotBeReadSaysSoAndOpensNoWindow)
{
    store.unreadable[kFile] = "not a regular file";
    scores.show();
    EXPECT_EQ(player.events, (std::vector<std::string>{"failure"}));
    ASSERT_EQ(player.failures.size(), 1u);
    // Show opens its message with a different text from update, because here nothing was to be
    // saved.
    EXPECT_EQ(player.failures.front(), std::string(kevora::kNotReadText) + "\n"
                                           + fs::path(kFile).make_preferred().string()
                                           + " could not be read: not a regular file");
    EXPECT_FALSE(player.shown.has_value());
}

// Another game in the same folder, doing `meanwhile` to the store while this
// game's name prompt is open.
struct PlayerBesideAnotherGame : Player {
    // The name typed is always Bravo. The store is kept by reference, so the lock flag is seen as
    // it stands at the moment of each call.
    PlayerBesideAnotherGame(MemoryStore& store, std::function<void()> meanwhile)
        : Player("Bravo"), store(store), meanwhile(std::move(meanwhile))
    {
    }
    // Runs the other game's change before it answers, which places it after the read that decided
    // to ask and before the read under the lock.
    std::string askName() override
    {
        lockedAtThePrompt = store.locked;
        meanwhile();
        return Player::askName();
    }
    void reportFailure(const std::string& message) override
    {
        lockedAtTheMessage = store.locked;
        Player::reportFailure(message);
    }
    MemoryStore& store;
    std::function<void()> meanwhile;
    // Both flags start as true, so a test that expects false also fails when the prompt or the
    // message never came.
    bool lockedAtThePrompt = true;
    bool lockedAtTheMessage = true;
};

// What the other game leaves in the file during the prompt, and what the file must hold after this
// game's entry.
struct BesideCase {
    const char* what;
    std::string otherGameSaves;
    std::string after;
};

void PrintTo(const BesideCase& c, std::ostream* os)
{
    *os << c.what;
}

class TwoGames : public testing::TestWithParam<BesideCase> {};

// Regression: the table was read before the prompt and written after it, so the
// entry another game saved meanwhile was lost.
TEST_P(TwoGames, TheEntryGoesIntoTheTableAsItIsOnceTheNameIsGiven)
{
    MemoryStore store;
    store.files[kFile] = kCleared;
    // Overwrites the whole file, as another game's replace would, without going through the
    // store's log or lock.
    PlayerBesideAnotherGame player(store, [&] { store.files[kFile] = GetParam().otherGameSaves; });
    HighScores scores{HighScorePlace{kFile, {}}, store, player};

    // True in each of the cases, even where the entry finds no rank in the end: the cleared table
    // read first holds only zeros, which 80 beats.
    EXPECT_TRUE(scores.update(80));

    EXPECT_EQ(store.bytesOf(kFile), GetParam().after);
    EXPECT_FALSE(player.lockedAtThePrompt) << "the prompt held the lock";
    EXPECT_TRUE(player.failures.empty());
    ASSERT_TRUE(player.shown.has_value());
    // The window shows the table as the file holds it, with the other game's entries.
    EXPECT_EQ(*player.shown, HighScoreTable::fromBytes(GetParam().after));
}

// With Alpha at 112 a score of 80 takes rank 2 and one Brunkel drops out. Where the other game
// leaves 100 as the lowest score, 80 beats nothing, so the file is not written and keeps its LF
// line ends.
INSTANTIATE_TEST_SUITE_P(
    Prompts, TwoGames,
    testing::Values(BesideCase{"both_entries_kept", "Alpha\r\n112\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n",
                               "Alpha\r\n112\r\nBravo\r\n80\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n"},
                    // Beaten by the time the name is given: no entry, and the bytes stay.
                    BesideCase{"no_longer_beats_any_entry", "A\n500\nB\n400\nC\n300\nD\n100\n",
                               "A\n500\nB\n400\nC\n300\nD\n100\n"},
                    BesideCase{"cleared_meanwhile", kCleared,
                               "Bravo\r\n80\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n"}),
    [](const testing::TestParamInfo<BesideCase>& info) { return std::string(info.param.what); });

// The second read, under the lock, is the one that fails. Its message waits until the lock is
// released, so a player who leaves it open does not hold up another game.
TEST(TwoGamesFailing, AFileMadeUnreadableDuringThePromptIsToldOnceWithTheLockLetGo)
{
    MemoryStore store;
    store.files[kFile] = kCleared;
    PlayerBesideAnotherGame player(store, [&] { store.unreadable[kFile] = "Is a directory"; });
    HighScores scores{HighScorePlace{kFile, {}}, store, player};

    EXPECT_TRUE(scores.update(80));

    EXPECT_EQ(store.bytesOf(kFile), kCleared);
    // Just one failure and no "open": the table cannot be read for the window either, and that is
    // not told a second time.
    EXPECT_EQ(player.events, (std::vector<std::string>{"ask", "failure"}));
    ASSERT_EQ(player.failures.size(), 1u);
    EXPECT_EQ(player.failures.front(), std::string(kevora::kNotSavedText) + "\n"
                                           + fs::path(kFile).make_preferred().string()
                                           + " could not be read: Is a directory");
    EXPECT_FALSE(player.lockedAtTheMessage) << "the message was shown with the lock held";
}

// Writing needs the lock, reading for the window does not, so after the failed update the window
// still opens with the old table.
TEST_F(Flow, ALockThatCannotBeHadIsToldAndNothingIsWritten)
{
    const std::string before = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";
    store.files[kFile] = before;
    store.lockFailure = "another game has held its lock for too long";
    player.name = "New";

    // True means that the score earned a rank and the name was asked for, not that it was saved.
    EXPECT_TRUE(scores.update(600));
    scores.clear();

    EXPECT_EQ(store.bytesOf(kFile), before);
    ASSERT_EQ(player.failures.size(), 2u);
    for (const std::string& failure : player.failures)
        EXPECT_EQ(failure, std::string(kevora::kNotSavedText) + "\n" + fs::path(kFile).make_preferred().string()
                               + " could not be locked: another game has held its lock for too long");
    // The first three events come from update, the last from clear, which has no window to open.
    EXPECT_EQ(player.events, (std::vector<std::string>{"ask", "failure", "open", "failure"}));
}

// A failed write loses the new entry but neither the old scores nor the window.
TEST_F(Flow, FailedWriteIsReportedWithItsReasonKeepsTheOldBytesAndTheGameGoesOn)
{
    const std::string before = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";
    store.files[kFile] = before;
    store.unwritable[kFile] = "No space left on device";
    player.name = "New";

    EXPECT_TRUE(scores.update(600));
    ASSERT_EQ(player.failures.size(), 1u);
    EXPECT_EQ(player.failures.front(),
              std::string(kevora::kNotSavedText) + "\n" + fs::path(kFile).make_preferred().string()
                  + " could not be written: No space left on device");
    EXPECT_EQ(store.bytesOf(kFile), before);
    // The window still opens, with the table the file holds.
    EXPECT_EQ(player.events, (std::vector<std::string>{"ask", "failure", "open"}));
    EXPECT_EQ(*player.shown, HighScoreTable::fromBytes(before));

    // Clear goes through the same failing replace: it adds a second message and leaves the old
    // table in place.
    scores.clear();
    EXPECT_EQ(player.failures.size(), 2u);
    EXPECT_EQ(store.bytesOf(kFile), before);
}

TEST_F(Flow, ReadsNoMoreThanTheReadLimit)
{
    // The eight lines of the table come first and the run of x makes the file longer than twice
    // the limit. Cut at the limit, the table still gives rank 4 its score of 1.
    store.files[kFile] = "A\r\n4\r\nB\r\n3\r\nC\r\n2\r\nD\r\n1\r\n" + std::string(2 * HighScoreTable::kReadLimit, 'x');
    EXPECT_EQ(scores.table().entry(4).score, 1);
}

// A place with a seed: the table is read from beside the program as long as the data file is
// missing, and writes go to the data file. Both paths are declared before the object that is built
// from them.
class Seeded : public Flow {
protected:
    const fs::path beside = "program/hsco.dat";
    const fs::path data = "home/data/hsco.dat";
    HighScores seeded{HighScorePlace{data, beside}, store, player};
};

// The seed is only ever read. The first update copies its entries into the data file together with
// the new one, and from then on the data file alone counts.
TEST_F(Seeded, UntilTheFirstWriteTheTableBesideTheProgramIsRead)
{
    const std::string stored = "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200\r\n";
    store.files[beside] = stored;
    EXPECT_EQ(seeded.table(), HighScoreTable::fromBytes(stored));

    player.name = "Eve";
    EXPECT_TRUE(seeded.update(900));
    EXPECT_EQ(store.bytesOf(data), "Eve\r\n900\r\nAnna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\n");
    EXPECT_EQ(store.bytesOf(beside), stored);

    // Clear in the new place does not bring the old table back.
    seeded.clear();
    // The data file exists now, even if only with cleared rows, so the seed with Anna's 500 is not
    // looked at again.
    EXPECT_EQ(seeded.table(), HighScoreTable::cleared());
}

// A seed is a help and not the player's own file: when it cannot be read, the table starts out
// cleared and nobody is told.
TEST_F(Seeded, ASeedThatCannotBeReadIsNoFailure)
{
    store.unreadable[beside] = "Is a directory";
    player.name = "Eve";
    EXPECT_EQ(seeded.table(), HighScoreTable::cleared());
    EXPECT_TRUE(seeded.update(1));
    EXPECT_TRUE(player.failures.empty());
    EXPECT_EQ(store.bytesOf(data), "Eve\r\n1\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n");
}

// The seed is no way round a data file that is there but cannot be read. Falling back on it would
// let the 1 beat its zeros and write over the player's scores.
TEST_F(Seeded, AnUnreadableFileInTheNewPlaceIsStillAFailure)
{
    store.files[beside] = kCleared;
    store.unreadable[data] = "Permission denied";
    EXPECT_FALSE(seeded.update(1));
    EXPECT_EQ(player.failures.size(), 1u);
}

// Whether the file beside the program can be replaced, the data folder, where an empty string
// means that there is none, and the place expected from both.
struct PlaceCase {
    const char* what;
    bool besideReplaceable;
    const char* dataDir;
    HighScorePlace expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.what;
}

class Place : public testing::TestWithParam<PlaceCase> {};

TEST_P(Place, IsBesideTheProgramWhenItCanBeReplacedThereElseTheDataFolderSeeded)
{
    MemoryStore store;
    // The store compares paths as keys, so this one is put together from the same folder and file
    // name as the expected places.
    if (!GetParam().besideReplaceable)
        store.unwritable[fs::path("program") / "hsco.dat"] = "read-only";
    const HighScorePlace place = HighScorePlace::choose("program", GetParam().dataDir, store);
    EXPECT_EQ(place.file, GetParam().expected.file);
    // The seed is set only when the data folder is chosen; otherwise the file beside the program
    // is the table itself and the seed is empty.
    EXPECT_EQ(place.seed, GetParam().expected.seed);
}

// Regression: in an installed game the folder beside the program is read-only, and
// every score was lost in silence.
INSTANTIATE_TEST_SUITE_P(
    Folders, Place,
    testing::Values(PlaceCase{"writable_program_folder", true, "data", {fs::path("program") / "hsco.dat", {}}},
                    PlaceCase{"read_only_program_folder", false, "data",
                              {fs::path("data") / "hsco.dat", fs::path("program") / "hsco.dat"}},
                    // Nowhere else to go: the file stays, and a failed write is told.
                    PlaceCase{"no_data_folder", false, "", {fs::path("program") / "hsco.dat", {}}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.what); });

}  // namespace
