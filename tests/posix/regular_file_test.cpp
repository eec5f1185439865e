/*
 * Tests readRegularFile, which reads up to a limit of bytes from a regular file and otherwise
 * reports what it found without blocking. A table of cases arranges one path each in a fresh
 * Folder, and one parameterized test reads that path on a second thread while the main thread
 * watches a deadline. The tests after it cover the reported size, the choice to leave a longer
 * file unread, and the reason given for a failure.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "byte_folder.h"
#include "regular_file.h"

namespace {

using kevora::FileRead;
using Status = FileRead::Status;

struct FileCase {
    const char* name;
    std::function<std::string(const Folder&)> arrange;  // gives the path to read
    Status status;
    std::string bytes;
};

// Each case is read with a limit of 16 bytes. The long file holds 100 x's and then "tail", so 16
// x's come back and the status is still Read: cutting short is not a failure.
const FileCase kCases[] = {
    {"regular_file", [](const Folder& f) { put(f / "a", "Anna\r\n500\r\n"); return f / "a"; }, Status::Read,
        "Anna\r\n500\r\n"},
    {"longer_than_the_limit_gives_its_first_bytes",
        [](const Folder& f) { put(f / "a", std::string(100, 'x') + "tail"); return f / "a"; }, Status::Read,
        std::string(16, 'x')},
    {"empty_file", [](const Folder& f) { put(f / "a", ""); return f / "a"; }, Status::Read, ""},
    {"missing", [](const Folder& f) { return f / "none"; }, Status::Missing, ""},
    {"inside_a_file_not_a_folder", [](const Folder& f) { put(f / "a", "x"); return f / "a/b"; }, Status::Missing, ""},
    {"dangling_symlink",
        [](const Folder& f) { EXPECT_EQ(symlink((f / "gone").c_str(), (f / "a").c_str()), 0); return f / "a"; },
        Status::Missing, ""},
    {"symlink_to_a_regular_file",
        [](const Folder& f) {
            put(f / "real", "bytes");
            // A relative target is resolved from the link's own folder, so "real" means the file
            // beside it.
            EXPECT_EQ(symlink("real", (f / "a").c_str()), 0);
            return f / "a";
        },
        Status::Read, "bytes"},
    {"folder", [](const Folder& f) { EXPECT_EQ(mkdir((f / "a").c_str(), 0700), 0); return f / "a"; },
        Status::NotRegular, ""},
    {"fifo_with_no_writer", [](const Folder& f) { EXPECT_EQ(mkfifo((f / "a").c_str(), 0600), 0); return f / "a"; },
        Status::NotRegular, ""},
    {"symlink_to_a_fifo",
        [](const Folder& f) {
            EXPECT_EQ(mkfifo((f / "fifo").c_str(), 0600), 0);
            EXPECT_EQ(symlink("fifo", (f / "a").c_str()), 0);
            return f / "a";
        },
        Status::NotRegular, ""},
    {"endless_device", [](const Folder&) { return std::string("/dev/zero"); }, Status::NotRegular, ""},
    {"unix_socket",
        [](const Folder& f) {
            const int s = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string path = f / "a";
            // Copying at most one byte less than the array keeps its last byte zero, which ends
            // the path.
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            EXPECT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            // The node stays in the folder after the close, with nobody listening on it.
            close(s);
            return path;
        },
        Status::NotRegular, ""},
    {"name_that_is_not_valid_utf8",
        [](const Folder& f) { put(f / "caf\xe9", "bytes"); return f / "caf\xe9"; }, Status::Read, "bytes"},
};

class ReadRegularFile : public testing::TestWithParam<FileCase> {};

// Regression: a FIFO in place of a sound or the table held the game in open() for
// ever. Every case runs on a thread of its own; one still blocked after seconds fails,
// and the test then opens the FIFO as a writer to set it free.
TEST_P(ReadRegularFile, NeverBlocksAndSaysWhatItFound)
{
    const FileCase& c = GetParam();
    Folder folder;
    // An empty path means that the folder could not be made, and the cases would then write
    // straight under "/".
    ASSERT_FALSE(folder.path.empty());
    const std::string path = c.arrange(folder);
    // Atomic because the main thread polls it while the reader runs. FileRead itself is not, so it
    // is looked at only after the join.
    std::atomic<bool> done{false};
    FileRead read;
    std::thread reader([&] {
        read = kevora::readRegularFile(path, 16);
        done = true;
    });
    // The generous 10 seconds keep a slow machine from failing; a normal read ends the wait within
    // about one 5 ms nap.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!done) {
        ADD_FAILURE() << "the read blocked";
        // Opening the other end releases a reader stuck in open(). O_NONBLOCK makes this open fail
        // when no reader is there, where it would otherwise block the test as well.
        const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            close(writer);
    }
    // The thread writes to locals of this function, so it must be joined on every path. Destroying
    // a joinable std::thread would end the whole program.
    reader.join();
    EXPECT_EQ(static_cast<int>(read.status), static_cast<int>(c.status));
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(read.read(), read.status == Status::Read);
    // Any status but Read must come with some text for the user, whatever its wording.
    if (read.status != Status::Read) {
        EXPECT_FALSE(kevora::describe(read).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadRegularFile, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST(ReadRegularFileSize, IsTheWholeFileEvenWhenOnlyPartIsRead)
{
    Folder folder;
    put(folder / "a", std::string(1000, 'x'));
    // size comes from the file (1000) and bytes from the limit (10), so a caller can tell that
    // something was cut off.
    const FileRead read = kevora::readRegularFile(folder / "a", 10);
    EXPECT_EQ(read.size, 1000U);
    EXPECT_EQ(read.bytes.size(), 10U);
}

TEST(ReadRegularFileSize, LongerFileCanBeLeftUnread)
{
    Folder folder;
    put(folder / "a", std::string(1000, 'x'));
    const FileRead read = kevora::readRegularFile(folder / "a", 10, kevora::Longer::ReadNothing);
    // Leaving a longer file unread still counts as a successful read. Empty bytes alone therefore
    // do not mean an empty file; size tells the two apart.
    EXPECT_TRUE(read.read());
    EXPECT_EQ(read.size, 1000U);
    EXPECT_EQ(read.bytes, "");
}

TEST(ReadRegularFileSize, UnreadableFileIsAFailureWithItsReason)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file whatever its mode";
    Folder folder;
    put(folder / "a", "x");
    ASSERT_EQ(chmod((folder / "a").c_str(), 0), 0);
    const FileRead read = kevora::readRegularFile(folder / "a", 10);
    EXPECT_EQ(static_cast<int>(read.status), static_cast<int>(Status::Failed));
    // This is the system's own text for EACCES, so describe passes the cause on and not a general
    // message.
    EXPECT_EQ(kevora::describe(read), "Permission denied");
}

}  // namespace
