/*
 * Tests the saving of a data file: replaceFile, which puts new contents in place through a
 * temporary file and a rename, and the helpers that recognise, find and clear leftover temporaries
 * or tell beforehand whether a place can be replaced. Results are read back from the folder
 * itself: listing shows stray names, bytesOf the contents, and stat or lstat the mode, type and
 * inode. Special nodes share one parameterized test, which is skipped when the node cannot be
 * made.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "byte_folder.h"
#include "file_replacement.h"

namespace {

// Sorted because readdir promises no order, so callers can compare with a fixed list. A folder
// that cannot be opened gives an empty list, which fails those comparisons.
std::vector<std::string> listing(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFile, ReplacesTheFileWholeInAFolderNamedByAnyBytesAndLeavesNoTemporaryFile)
{
    const Folder root;
    // The byte e9 on its own is not valid UTF-8, so a path that went through a text conversion
    // would miss this folder.
    const std::string folder = root / "caf\xe9";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The old contents are the longer ones, so writing over them without truncation would leave a
    // visible tail.
    put(folder + "/hsco.dat", "old and longer than the new table\n");
    EXPECT_EQ(kevora::replaceFile(folder + "/hsco.dat", "new\n"), std::nullopt);
    EXPECT_EQ(bytesOf(folder + "/hsco.dat"), "new\n");
    EXPECT_EQ(listing(folder), std::vector<std::string>{"hsco.dat"});
}

TEST(ReplaceFile, KeepsTheModeOfTheFileItReplaces)
{
    const Folder folder;
    put(folder / "hsco.dat", "old\n");
    // 0640 is neither the 0600 that mkstemp gives nor the 0644 usual under a umask of 022, so the
    // mode has to come from the old file. chmod sets it exactly, whatever the umask.
    ASSERT_EQ(chmod((folder / "hsco.dat").c_str(), 0640), 0);
    ASSERT_EQ(kevora::replaceFile(folder / "hsco.dat", "new\n"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(stat((folder / "hsco.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640U);
}

// Whatever is at the place is replaced: a link there is never written through.
TEST(ReplaceFile, ReplacesALinkAtItsPlaceNotTheFileTheLinkNames)
{
    const Folder folder;
    put(folder / "important.conf", "keep me\n");
    ASSERT_EQ(symlink("important.conf", (folder / "hsco.dat").c_str()), 0);
    ASSERT_EQ(kevora::replaceFile(folder / "hsco.dat", "table\n"), std::nullopt);
    EXPECT_EQ(bytesOf(folder / "important.conf"), "keep me\n");
    struct stat info {};
    // lstat looks at the entry itself. stat would follow a link that was still there and report a
    // regular file all the same.
    ASSERT_EQ(lstat((folder / "hsco.dat").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(bytesOf(folder / "hsco.dat"), "table\n");
}

TEST(ReplaceFile, AFailedRenameKeepsWhatIsThereAndTakesItsTemporaryFileAway)
{
    const Folder folder;
    // A file cannot be renamed over a folder, so this makes the last step fail after the temporary
    // file exists. The word looked for in the reason shows that the failure came from that step
    // and not from an earlier one.
    ASSERT_EQ(mkdir((folder / "hsco.dat").c_str(), 0700), 0);
    put(folder / "hsco.dat/inside", "x");
    const std::optional<std::string> failure = kevora::replaceFile(folder / "hsco.dat", "table\n");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("renaming"), std::string::npos) << *failure;
    EXPECT_EQ(listing(folder.path), std::vector<std::string>{"hsco.dat"});
    EXPECT_EQ(bytesOf(folder / "hsco.dat/inside"), "x");
}

// A node of each special kind, made in the test's own folder; false when this
// system lets the test make none of that kind.
struct SpecialNode {
    const char* kind;
    bool (*make)(const std::string& path);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpecialNode. Without it a parameter is printed as raw bytes.
void PrintTo(const SpecialNode& node, std::ostream* os)
{
    *os << node.kind;
}

bool makeFifo(const std::string& path)
{
    return mkfifo(path.c_str(), 0600) == 0;
}

// A character device node needs root, except the 0:0 one, which any user may make
// since Linux 5.8 on the usual file systems.
bool makeCharacterDevice(const std::string& path)
{
    return mknod(path.c_str(), S_IFCHR | 0600, makedev(0, 0)) == 0;
}

// Binding a Unix socket creates its node, and the node outlives the descriptor, so the socket can
// be closed before returning.
bool makeSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a small fixed array and the terminating zero needs a byte too, hence >= and not
    // >. No system call has failed at this point, so errno is set by hand for the skip message to
    // print.
    if (path.size() >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bound;
}

class ReplaceSpecialFile : public testing::TestWithParam<SpecialNode> {};

// Regression: a player's link to a device node had the table renamed over the node.
TEST_P(ReplaceSpecialFile, LeavesItInPlaceAndSaysWhy)
{
    const Folder folder;
    const std::string node = folder / "hsco.dat";
    // The reason is taken from errno, so nothing that could change errno may come between the
    // maker and this message.
    if (!GetParam().make(node))
        GTEST_SKIP() << "this system lets the test make no " << GetParam().kind << ": " << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(lstat(node.c_str(), &before), 0);

    const std::optional<std::string> failure = kevora::replaceFile(node, "table\n");
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("not a regular file"), std::string::npos) << *failure;
    struct stat after {};
    ASSERT_EQ(lstat(node.c_str(), &after), 0);
    // The type alone would not notice a new node of the same kind; the inode number shows that it
    // is still the same one.
    EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(listing(folder.path), std::vector<std::string>{"hsco.dat"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplaceSpecialFile,
    testing::Values(SpecialNode{"FIFO", makeFifo}, SpecialNode{"character device", makeCharacterDevice},
        SpecialNode{"socket", makeSocket}),
    [](const testing::TestParamInfo<SpecialNode>& info) {
        // GoogleTest does not accept spaces in a parameter name, so "character device" becomes
        // "character_device".
        std::string name = info.param.kind;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

struct NameCase {
    const char* name;
    bool temporary;
};

// The false cases each break one part of the pattern: five or seven characters after the dot, the
// four of "lock", a dash among the six, an x where the dot belongs, another file's name, and no
// suffix.
TEST(TemporaryName, IsTheFilesNameADotAndSixLettersOrDigits)
{
    const NameCase cases[] = {
        {"hsco.dat.Ab3dE9", true},  {"hsco.dat.000000", true},   {"hsco.dat.Ab3dE", false},
        {"hsco.dat.Ab3dE99", false}, {"hsco.dat.lock", false},    {"hsco.dat.Ab-dE9", false},
        {"hsco.datxAb3dE9", false},  {"other.dat.Ab3dE9", false}, {"hsco.dat", false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(kevora::isTemporaryName(c.name, "hsco.dat"), c.temporary) << c.name;
}

// Regression: a game killed during a save left its temporary file for ever.
TEST(LeftoverTemporaries, OnlyThisUsersRegularFilesNamedAsTheRewriteNamesThemAreCleared)
{
    const Folder folder;
    put(folder / "hsco.dat", "table\n");
    put(folder / "hsco.dat.Ab3dE9", "cut short\n");
    put(folder / "hsco.dat.zz0000", "cut short too\n");
    put(folder / "hsco.dat.lock", "");
    put(folder / "hsco.dat.Ab3dE", "not one\n");
    put(folder / "victim", "keep me\n");
    // Link00 and Fold00 fit the name pattern in full, so it is their type that must keep them from
    // being cleared. The link's target is checked at the end to show that clearing did not reach
    // through it.
    ASSERT_EQ(symlink("victim", (folder / "hsco.dat.Link00").c_str()), 0);
    ASSERT_EQ(mkdir((folder / "hsco.dat.Fold00").c_str(), 0700), 0);
    std::vector<std::string> kept = {"hsco.dat", "hsco.dat.Ab3dE", "hsco.dat.Fold00", "hsco.dat.Link00",
                                     "hsco.dat.lock", "victim"};
    // Another player's file in a shared folder is theirs to clear.
    put(folder / "hsco.dat.Other0", "someone else's\n");
    // Giving a file away normally needs root. When it fails, the file still belongs to this user
    // and would rightly be cleared, so it is removed and the case drops out.
    if (chown((folder / "hsco.dat.Other0").c_str(), 65534, 65534) == 0)
        kept.push_back("hsco.dat.Other0");
    else
        unlink((folder / "hsco.dat.Other0").c_str());
    std::sort(kept.begin(), kept.end());

    // The result holds full paths in no promised order, hence the sort. Finding is checked before
    // clearing, as nothing is left to find afterwards.
    std::vector<std::string> found = kevora::leftoverTemporaries(folder / "hsco.dat");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{folder / "hsco.dat.Ab3dE9", folder / "hsco.dat.zz0000"}));
    kevora::clearLeftoverTemporaries(folder / "hsco.dat");

    EXPECT_EQ(listing(folder.path), kept);
    EXPECT_EQ(bytesOf(folder / "victim"), "keep me\n");
}

TEST(CanReplaceFile, OnlyARegularFileThisProcessMayWriteOrNothing)
{
    const Folder folder;
    put(folder / "hsco.dat", "table\n");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("hsco.dat", (folder / "link").c_str()), 0);
    EXPECT_TRUE(kevora::canReplaceFile(folder / "hsco.dat"));
    // A missing file can be replaced as long as its folder exists; "gone/hsco.dat" below fails
    // because the folder itself is missing.
    EXPECT_TRUE(kevora::canReplaceFile(folder / "missing.dat"));
    EXPECT_FALSE(kevora::canReplaceFile(folder / "fifo"));
    // Taken as it is: following it is the caller's choice.
    EXPECT_FALSE(kevora::canReplaceFile(folder / "link"));
    EXPECT_FALSE(kevora::canReplaceFile(folder / "gone/hsco.dat"));
    // Asking must leave no trace: no probe file, and no missing.dat created by the question.
    EXPECT_EQ(listing(folder.path), (std::vector<std::string>{"fifo", "hsco.dat", "link"}));
}

}  // namespace
