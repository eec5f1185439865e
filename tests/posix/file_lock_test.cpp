/*
 * Tests whileFileLocked, which runs a callback while it holds a lock file and returns a reason
 * when it cannot. A flag set inside the callback shows whether it ran, so the two outcomes are
 * checked together: a reason goes with a callback that did not run, and nullopt with one that did.
 */
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "byte_folder.h"
#include "file_lock.h"

namespace {

using std::chrono::milliseconds;

struct PlantedCase {
    const char* name;
    std::function<void(const Folder&)> plant;  // at "hsco.dat.lock"
};

// Whatever someone put at the lock's name, the lock fails at once with a reason:
// it never waits on a FIFO, never creates or opens a file through a link.
TEST(WhileFileLocked, SomethingPlantedAtTheLocksNameFailsAtOnceAndRunsNothing)
{
    const PlantedCase cases[] = {
        {"fifo", [](const Folder& f) { ASSERT_EQ(mkfifo((f / "hsco.dat.lock").c_str(), 0666), 0); }},
        {"link_to_nowhere", [](const Folder& f) { ASSERT_EQ(symlink("victim", (f / "hsco.dat.lock").c_str()), 0); }},
        {"folder", [](const Folder& f) { ASSERT_EQ(mkdir((f / "hsco.dat.lock").c_str(), 0700), 0); }},
    };
    for (const PlantedCase& c : cases) {
        const Folder folder;
        c.plant(folder);
        bool ran = false;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> failure =
            kevora::whileFileLocked(folder / "hsco.dat.lock", milliseconds(2000), [&] { ran = true; });
        EXPECT_TRUE(failure.has_value()) << c.name;
        EXPECT_FALSE(ran) << c.name;
        // Half of the 2000 ms patience, so a failure that came from waiting the patience out would
        // miss this bound.
        EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1000)) << c.name;
        EXPECT_EQ(bytesOf(folder / "victim"), "<missing>") << c.name;
    }
}

TEST(WhileFileLocked, GivesUpWithAReasonWhenAnotherHoldsItPastThePatience)
{
    const Folder folder;
    const std::string lock = folder / "hsco.dat.lock";
    // A flock belongs to the open file description, so this separate open plays the other holder
    // without a second process.
    const int other = open(lock.c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    bool ran = false;
    const std::optional<std::string> failure = kevora::whileFileLocked(lock, milliseconds(50), [&] { ran = true; });
    // Closing the sole descriptor drops the flock. It comes before the assertions because a
    // failing ASSERT returns from the test and would leave the descriptor open.
    close(other);
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(ran);
    EXPECT_EQ(kevora::whileFileLocked(lock, milliseconds(50), [&] { ran = true; }), std::nullopt);
    EXPECT_TRUE(ran) << "the lock let go by its holder is free";
}

}  // namespace
