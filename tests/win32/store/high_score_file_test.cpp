// The Windows high-score file on its own, under Wine: what it reads, how it
// replaces, what it reports, and that its lock keeps a second holder out.
#include "high_score_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_lock.h"

namespace {

namespace fs = std::filesystem;
using kevora::HighScoreFile;
using kevora::StoredFile;

const std::string kOld = "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200\r\n";
const std::string kNew = "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n";

class WindowsStore : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / (L"kevora-store-" + std::to_wstring(GetCurrentProcessId()) + L"-"
               + std::to_wstring(GetTickCount64()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void put(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string bytesOf(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string listing(const fs::path& at)
    {
        std::string names;
        for (const fs::directory_entry& entry : fs::directory_iterator(at))
            names += entry.path().filename().string() + "\n";
        return names;
    }

    HighScoreFile store;
    fs::path folder;
};

TEST_F(WindowsStore, ReadsWholeOrMissingAndAFolderIsNoFile)
{
    EXPECT_EQ(store.read(folder / "hsco.dat", 1024).state, StoredFile::State::Missing);
    put(folder / "hsco.dat", kOld);
    const StoredFile read = store.read(folder / "hsco.dat", 1024);
    EXPECT_EQ(read.state, StoredFile::State::Read);
    EXPECT_EQ(read.bytes, kOld);
    EXPECT_EQ(store.read(folder / "hsco.dat", 4).bytes, "Anna");
    fs::create_directory(folder / "folder.dat");
    const StoredFile folderRead = store.read(folder / "folder.dat", 1024);
    EXPECT_EQ(folderRead.state, StoredFile::State::Unreadable);
    EXPECT_EQ(folderRead.reason, "it is not a regular file");
}

TEST_F(WindowsStore, ReplaceCreatesTheFoldersAndLeavesOnlyTheTable)
{
    const fs::path file = folder / L"Käyttäjä" / L"Kevora" / L"hsco.dat";
    EXPECT_EQ(store.replace(file, kNew), std::nullopt);
    EXPECT_EQ(bytesOf(file), kNew);
    put(file, kOld);
    EXPECT_EQ(store.replace(file, kNew), std::nullopt);
    EXPECT_EQ(bytesOf(file), kNew);
    EXPECT_EQ(listing(file.parent_path()), "hsco.dat\n");
}

// A folder in the table's place cannot be replaced by a file: the move fails, the
// reason is given, the folder and what it holds stay, and the temporary file goes.
TEST_F(WindowsStore, FailedReplaceGivesTheReasonAndKeepsWhatWasThere)
{
    const fs::path file = folder / "hsco.dat";
    fs::create_directory(file);
    put(file / "inside", kOld);
    const std::optional<std::string> failure = store.replace(file, kNew);
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("the new table cannot take the old one's place: "), std::string::npos) << *failure;
    EXPECT_EQ(bytesOf(file / "inside"), kOld);
    EXPECT_EQ(listing(folder), "hsco.dat\n");
}

TEST_F(WindowsStore, CanReplaceOnlyWhereTheRewriteCanSucceedAndLeavesNothing)
{
    put(folder / "hsco.dat", kOld);
    fs::create_directory(folder / "folder.dat");
    EXPECT_TRUE(store.canReplace(folder / "hsco.dat"));
    EXPECT_TRUE(store.canReplace(folder / "missing.dat"));
    EXPECT_FALSE(store.canReplace(folder / "folder.dat"));
    EXPECT_FALSE(store.canReplace(folder / "gone" / "hsco.dat"));
    SetFileAttributesW((folder / "hsco.dat").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(store.canReplace(folder / "hsco.dat"));
    SetFileAttributesW((folder / "hsco.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(listing(folder), "folder.dat\nhsco.dat\n");
}

// Past MAX_PATH the table is read, replaced and locked as anywhere: a portable copy
// unpacked deep in a folder tree keeps its own.
TEST_F(WindowsStore, AFolderPastMaxPathServesAsAnyOther)
{
    fs::path deep = folder;
    while (deep.native().size() < 300)
        deep /= L"a-folder-with-a-long-name-of-its-own";
    const fs::path file = deep / L"hsco.dat";
    // The lock makes the folders, as it does the data folder's.
    bool ran = false;
    EXPECT_EQ(store.whileLocked(file, [&] { ran = true; EXPECT_EQ(store.replace(file, kOld), std::nullopt); }),
              std::nullopt);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(store.canReplace(file));
    const StoredFile read = store.read(file, 1024);
    EXPECT_EQ(read.state, StoredFile::State::Read);
    EXPECT_EQ(read.bytes, kOld);
    EXPECT_EQ(store.replace(file, kNew), std::nullopt);
    EXPECT_EQ(store.read(file, 1024).bytes, kNew);
}

// LockFileEx locks per handle: a second holder, in this process or another, waits
// and then gives up; once the first lets go, the lock is free again.
TEST_F(WindowsStore, TheLockKeepsASecondHolderOutUntilItIsLetGo)
{
    const std::wstring lock = (folder / "hsco.dat.lock").wstring();
    std::optional<std::string> inner;
    bool innerRan = false;
    const auto outer = kevora::whileFileLocked(lock, std::chrono::milliseconds(100), [&] {
        inner = kevora::whileFileLocked(lock, std::chrono::milliseconds(100), [&] { innerRan = true; });
    });
    EXPECT_EQ(outer, std::nullopt);
    EXPECT_FALSE(innerRan);
    EXPECT_EQ(inner, "another game has held its lock for too long");
    bool ran = false;
    EXPECT_EQ(kevora::whileFileLocked(lock, std::chrono::milliseconds(100), [&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
}

TEST_F(WindowsStore, WhileLockedMakesTheDataFolderAndKeepsTheEmptyLockFile)
{
    const fs::path file = folder / "Kevora" / "hsco.dat";
    bool ran = false;
    EXPECT_EQ(store.whileLocked(file, [&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran);
    EXPECT_EQ(listing(file.parent_path()), "hsco.dat.lock\n");
    EXPECT_EQ(fs::file_size(folder / "Kevora" / "hsco.dat.lock"), 0U);
}

TEST_F(WindowsStore, ALockFileThatIsAFolderIsAFailureNotABlock)
{
    fs::create_directory(folder / "hsco.dat.lock");
    const std::optional<std::string> failure = store.whileLocked(folder / "hsco.dat", [] {});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->rfind("its lock file", 0), 0U) << *failure;
}

}  // namespace
