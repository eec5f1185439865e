/*
 * Works on real files in a test folder and pins down four things: how a read tells missing,
 * unreadable and readable files apart, that a replace takes place wholly or not at all, that
 * canReplace answers without leaving a trace, and that whileLocked keeps processes apart. The lock
 * tests fork, so they need a POSIX system. A test program includes this header and instantiates
 * the suite with its own store type, and a new test also has to be named in the registration at
 * the end.
 */
#pragma once

// What every HighScoreStore must do, whatever files it is built on: one typed
// suite, run for each store by the test program that links it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "high_score_store.h"
#include "test_folder.h"

namespace store_contract {

namespace fs = std::filesystem;
using kevora::StoredFile;

// The old content in these tests, and kOther below is the new one. They differ in each entry, so a
// comparison shows which of the two a file holds.
inline const std::string kStored = "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200\r\n";
inline const std::string kOther = "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n";

// Permission bits do not stop root, so the failures made with them cannot be brought about when
// this is true.
inline bool isRoot()
{
    return geteuid() == 0;
}

template <typename Store>
class StoreContract : public testing::Test {
protected:
    // Built without arguments, so a store type under test needs a default constructor.
    Store store;
    const TestFolder folder;

    // One mebibyte is far more than any table read through this helper, so the limit plays no part
    // there.
    StoredFile read(const std::string& name) { return store.read(folder.filePath(name), 1024 * 1024); }
};

TYPED_TEST_SUITE_P(StoreContract);

// A link whose target does not exist counts as missing, not as unreadable, so a first score can
// still be saved there.
TYPED_TEST_P(StoreContract, MissingFileAndSymlinkToNowhereAreMissing)
{
    EXPECT_EQ(this->read("hsco.dat").state, StoredFile::State::Missing);
    fs::create_symlink(this->folder.filePath("gone"), this->folder.filePath("link"));
    EXPECT_EQ(this->read("link").state, StoredFile::State::Missing);
}

TYPED_TEST_P(StoreContract, ReadsTheFileWhole)
{
    this->folder.put("hsco.dat", kStored);
    const StoredFile stored = this->read("hsco.dat");
    EXPECT_EQ(stored.state, StoredFile::State::Read);
    EXPECT_EQ(stored.bytes, kStored);
}

TYPED_TEST_P(StoreContract, ReadsNoMoreThanTheLimitOfAHugeFile)
{
    this->folder.put("hsco.dat", kStored);
    // Sparse, so the test costs no disk: a hundred megabytes of NULs after the table.
    fs::resize_file(this->folder.filePath("hsco.dat"), 100ULL * 1024 * 1024);
    const StoredFile stored = this->store.read(this->folder.filePath("hsco.dat"), 1000);
    EXPECT_EQ(stored.state, StoredFile::State::Read);
    // The table takes 44 bytes and the other 956 are NULs: the read is cut by the limit alone, not
    // at the end of the text.
    EXPECT_EQ(stored.bytes.size(), 1000u);
    EXPECT_EQ(stored.bytes.substr(0, kStored.size()), kStored);
}

// A folder under the file's name exists and so is not missing, yet it has no bytes to read. It
// fails for root too, unlike the file without read permission.
TYPED_TEST_P(StoreContract, SomethingThereThatCannotBeReadIsUnreadableWithAReason)
{
    fs::create_directory(this->folder.filePath("hsco.dat"));
    const StoredFile folder = this->read("hsco.dat");
    EXPECT_EQ(folder.state, StoredFile::State::Unreadable);
    EXPECT_FALSE(folder.reason.empty());
    if (isRoot())
        return;  // root reads any file
    this->folder.put("locked.dat", kStored);
    fs::permissions(this->folder.filePath("locked.dat"), fs::perms::owner_write);
    EXPECT_EQ(this->read("locked.dat").state, StoredFile::State::Unreadable);
}

TYPED_TEST_P(StoreContract, ReplaceCreatesTheFileAndItsFolders)
{
    EXPECT_EQ(this->store.replace(this->folder.filePath("new/deeper/hsco.dat"), kStored), std::nullopt);
    EXPECT_EQ(this->folder.bytesOf("new/deeper/hsco.dat"), kStored);
}

TYPED_TEST_P(StoreContract, ReplaceReplacesEverythingAndLeavesNoTemporaryFile)
{
    // The old content is longer than the new, so a rewrite that did not cut the file would leave
    // the last lines behind.
    this->folder.put("hsco.dat", kStored + "line nine\r\nline ten\r\n");
    EXPECT_EQ(this->store.replace(this->folder.filePath("hsco.dat"), kOther), std::nullopt);
    EXPECT_EQ(this->folder.bytesOf("hsco.dat"), kOther);
    EXPECT_EQ(this->folder.listing(), "hsco.dat\n");
}

// Each way a rewrite can fail: the reason is returned and the old file keeps its bytes.
TYPED_TEST_P(StoreContract, FailedReplaceGivesAReasonAndKeepsTheOldBytes)
{
    // The text names the way in a failed check, since the same checks run for all three.
    struct Way {
        const char* what;
        std::string name;
    };
    // The folder under the file's name is not empty, so no rename can take its place.
    fs::create_directories(this->folder.filePath("folder_in_the_way/hsco.dat/inside"));
    this->folder.put("blocker", kStored);
    // The rewrite's temporary name no longer fits the file system's name limit,
    // which fails even for root.
    const std::string longName(250, 'h');
    this->folder.put(longName, kStored);
    for (const Way& way : {Way{"folder in the way", "folder_in_the_way/hsco.dat"},
                           Way{"file in the way of the folder", "blocker/hsco.dat"},
                           Way{"no room for the temporary name", longName}}) {
        // Taken afresh for each way, as only the long name has table bytes of its own here.
        const std::string before = this->folder.bytesOf(way.name);
        const std::optional<std::string> failure = this->store.replace(this->folder.filePath(way.name), kOther);
        ASSERT_TRUE(failure.has_value()) << way.what;
        EXPECT_FALSE(failure->empty()) << way.what;
        EXPECT_EQ(this->folder.bytesOf(way.name), before) << way.what;
    }
    // The file that stood where a folder was needed must not have been removed to make room.
    EXPECT_EQ(this->folder.bytesOf("blocker"), kStored);
}

TYPED_TEST_P(StoreContract, FailedReplaceInAReadOnlyFolderKeepsTheOldBytes)
{
    if (isRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    this->folder.put("game/hsco.dat", kStored);
    // Without write permission on the folder no entry can be created or renamed in it, although
    // hsco.dat itself stays writable.
    fs::permissions(this->folder.filePath("game"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(this->store.replace(this->folder.filePath("game/hsco.dat"), kOther).has_value());
    EXPECT_FALSE(this->store.canReplace(this->folder.filePath("game/hsco.dat")));
    // Removing the file later needs write permission on its folder, so it is given back before the
    // test ends.
    fs::permissions(this->folder.filePath("game"), fs::perms::owner_all);
    EXPECT_EQ(this->folder.bytesOf("game/hsco.dat"), kStored);
}

TYPED_TEST_P(StoreContract, CanReplaceOnlyWhereTheRewriteCanSucceedAndLeavesNothingBehind)
{
    this->folder.put("hsco.dat", kStored);
    fs::create_directory(this->folder.filePath("folder.dat"));
    this->folder.put("blocker", "x");
    EXPECT_TRUE(this->store.canReplace(this->folder.filePath("hsco.dat")));
    EXPECT_TRUE(this->store.canReplace(this->folder.filePath("missing.dat")));
    EXPECT_FALSE(this->store.canReplace(this->folder.filePath("folder.dat")));
    // Stricter than replace, which creates missing folders: here a missing folder means no.
    EXPECT_FALSE(this->store.canReplace(this->folder.filePath("gone/hsco.dat")));
    EXPECT_FALSE(this->store.canReplace(this->folder.filePath("blocker/hsco.dat")));
    // An attempt at writing made to find the answer must be cleaned up again, and missing.dat must
    // not have come into being.
    EXPECT_EQ(this->folder.listing(), "blocker\nfolder.dat\nhsco.dat\n");
    EXPECT_EQ(this->folder.bytesOf("hsco.dat"), kStored);
}

// Two games' rewrites never overlap: a second game waits while the first holds the
// lock, and its body runs only once the first's has ended.
TYPED_TEST_P(StoreContract, WhileLockedHoldsOffAnotherProcessUntilItsBodyEnds)
{
    // The folder game does not exist yet, so taking the lock must work before the first save as
    // well.
    const fs::path file = this->folder.filePath("game/hsco.dat");
    const fs::path inside = this->folder.filePath("inside");
    const fs::path done = this->folder.filePath("done");
    // After the fork the two processes share no variables, so the child reports through the files
    // inside and done.
    const pid_t holder = fork();
    if (holder == 0) {
        const auto failure = this->store.whileLocked(file, [&] {
            std::ofstream(inside) << "x";
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(done) << "x";
        });
        // Ends the child at once, without destructors or the rest of the test run, which belong to
        // the parent.
        _exit(failure ? 1 : 0);
    }
    // Waits until the child is inside its body. Otherwise the parent could get the lock first and
    // find no done file although the lock works.
    while (!fs::exists(inside))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    bool otherWasDone = false;
    // The child writes done as the last step of its body, 300 milliseconds after inside, so a body
    // that ran too early would not see it.
    const std::optional<std::string> failure = this->store.whileLocked(file, [&] { otherWasDone = fs::exists(done); });
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_TRUE(otherWasDone) << "both held the lock at once";
    // A status of 0 means that the child got the lock too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A game killed with the lock held must not keep every later game from saving.
TYPED_TEST_P(StoreContract, ALockWhoseHolderDiedIsNoLock)
{
    const fs::path file = this->folder.filePath("hsco.dat");
    const pid_t holder = fork();
    // The child ends inside the body, so whileLocked never comes to its own release, as when a
    // game is killed.
    if (holder == 0)
        (void)this->store.whileLocked(file, [] { _exit(0); });
    int status = 0;
    // The holder must be dead before the lock is tried, or the test would only show an ordinary
    // wait.
    waitpid(holder, &status, 0);
    // As long ago as any lock can be left: whatever the lock is made of ages.
    for (const fs::directory_entry& entry : fs::directory_iterator(this->folder.path()))
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    bool ran = false;
    EXPECT_EQ(this->store.whileLocked(file, [&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
}

// GoogleTest checks this list against the tests defined above and reports one that is left out.
REGISTER_TYPED_TEST_SUITE_P(StoreContract, MissingFileAndSymlinkToNowhereAreMissing, ReadsTheFileWhole,
                            ReadsNoMoreThanTheLimitOfAHugeFile, SomethingThereThatCannotBeReadIsUnreadableWithAReason,
                            ReplaceCreatesTheFileAndItsFolders, ReplaceReplacesEverythingAndLeavesNoTemporaryFile,
                            FailedReplaceGivesAReasonAndKeepsTheOldBytes,
                            FailedReplaceInAReadOnlyFolderKeepsTheOldBytes,
                            CanReplaceOnlyWhereTheRewriteCanSucceedAndLeavesNothingBehind,
                            WhileLockedHoldsOffAnotherProcessUntilItsBodyEnds, ALockWhoseHolderDiedIsNoLock);

}  // namespace store_contract
