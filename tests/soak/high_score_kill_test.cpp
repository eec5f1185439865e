// The high-score file survives the game being killed while it rewrites the table:
// after every SIGKILL, at a random moment of a writer that rewrites it without
// pause, the file holds byte for byte the old table or the new one, and reads back.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include "high_score_table.h"
#include "kill_test_tables.h"
#include "standard_high_score_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 240;

std::string bytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "<unreadable>";
}

// A writer program for each store: the standard library's and the desktop's.
struct Writer {
    const char* program;
    // Whether the next start of the game clears the temporary files kills left.
    bool nextStartClearsLeftovers;
};

void PrintTo(const Writer& writer, std::ostream* os)
{
    *os << fs::path(writer.program).filename().string();
}

class HighScoreKill : public testing::TestWithParam<Writer> {};

// The files beside the table that are neither it nor its lock.
int leftoversBeside(const fs::path& folder)
{
    int leftovers = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        leftovers += name != "hsco.dat" && name != "hsco.dat.lock" ? 1 : 0;
    }
    return leftovers;
}

// Runs the writer as a start of the game would, and tells whether it ended well.
bool startUp(const std::string& writer, const std::string& target)
{
    char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>("--start"), const_cast<char*>(target.c_str()),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, writer.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(HighScoreKill, EveryKillLeavesTheOldTableOrTheNewOne)
{
    std::random_device device;
    const fs::path folder = fs::temp_directory_path() / ("kevora-kill-" + std::to_string(device()));
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path path = folder / "hsco.dat";
    const kevora::HighScoreTable tables[2] = {kevora::test::killTestTable(0), kevora::test::killTestTable(1)};
    const std::string written[2] = {tables[0].toBytes(), tables[1].toBytes()};
    ASSERT_NE(written[0].size(), written[1].size());
    kevora::StandardHighScoreFile store;
    ASSERT_FALSE(store.replace(path, written[0]).has_value());

    const std::uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    const std::string writer = GetParam().program;
    const std::string target = path.string();
    int changed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const std::string before = bytesOf(path);
        char* argv[] = {const_cast<char*>(writer.c_str()), const_cast<char*>(target.c_str()), nullptr};
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, writer.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        ASSERT_EQ(spawned, 0);
        // The kill comes at a random moment once the rewriting has begun; each
        // rewrite takes well under a millisecond, so most kills land inside one.
        char byte = 0;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        ASSERT_EQ(got, 1) << "the writer never began";
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        const std::string after = bytesOf(path);
        ASSERT_TRUE(after == written[0] || after == written[1])
            << "kill " << kill << " left " << after.size() << " bytes that are neither table";
        const kevora::StoredFile stored = store.read(path, kevora::HighScoreTable::kReadLimit);
        ASSERT_EQ(stored.state, kevora::StoredFile::State::Read) << stored.reason;
        EXPECT_TRUE(kevora::HighScoreTable::fromBytes(stored.bytes) == tables[after == written[0] ? 0 : 1])
            << "kill " << kill;
        changed += after != before ? 1 : 0;
    }
    const int leftovers = leftoversBeside(folder);
    const std::string last = bytesOf(path);
    ASSERT_TRUE(startUp(writer, target));
    const int afterStart = leftoversBeside(folder);
    EXPECT_EQ(bytesOf(path), last) << "the start changed the table";
    fs::remove_all(folder);
    std::cout << kKills << " kills, " << changed << " found the file changed since the kill before, " << leftovers
              << " unfinished temporary files left beside it, " << afterStart << " after the next start\n";
    if (GetParam().nextStartClearsLeftovers) {
        EXPECT_EQ(afterStart, 0) << "the next start left the kills' temporary files";
    }
    // Kills that all fell between whole writes of the same table would prove nothing.
    EXPECT_GT(changed, kKills / 10);
    EXPECT_LT(changed, kKills);
}

const Writer kWriters[] = {
    {KEVORA_STANDARD_WRITER, false},
#if defined(KEVORA_DESKTOP_WRITER)
    {KEVORA_DESKTOP_WRITER, true},
#endif
};

INSTANTIATE_TEST_SUITE_P(Stores, HighScoreKill, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) {
                             return fs::path(info.param.program).filename().string();
                         });

}  // namespace
