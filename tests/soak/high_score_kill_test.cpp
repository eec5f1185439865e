// The high-score file survives the game being killed while it rewrites the table:
// after every SIGKILL, at a random moment of a writer that rewrites it without
// pause, the file holds byte for byte the old table or the new one, and reads back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "high_score_file.h"
#include "kill_test_tables.h"

extern char** environ;

namespace {

constexpr int kKills = 240;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(HighScoreKill, EveryKillLeavesTheOldTableOrTheNewOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromLatin1(kevora::HighScoreFile::kFileName));
    const kevora::HighScoreTable tables[2] = {kevora::test::killTestTable(0), kevora::test::killTestTable(1)};
    const QByteArray written[2] = {tables[0].toBytes(), tables[1].toBytes()};
    ASSERT_NE(written[0].size(), written[1].size());
    ASSERT_FALSE(kevora::HighScoreFile(path).write(tables[0]).has_value());

    const std::uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    const std::string writer = KEVORA_HIGH_SCORE_WRITER;
    const std::string target = path.toStdString();
    int changed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const QByteArray before = bytesOf(path);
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

        const QByteArray after = bytesOf(path);
        ASSERT_TRUE(after == written[0] || after == written[1])
            << "kill " << kill << " left " << after.size() << " bytes that are neither table";
        const kevora::HighScoreFile::Reading reading = kevora::HighScoreFile(path).load();
        ASSERT_FALSE(reading.failure.has_value()) << qPrintable(*reading.failure);
        EXPECT_TRUE(reading.table == tables[after == written[0] ? 0 : 1]) << "kill " << kill;
        changed += after != before ? 1 : 0;
    }
    const int leftovers = static_cast<int>(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size()) - 1;
    std::cout << kKills << " kills, " << changed << " found the file changed since the kill before, " << leftovers
              << " unfinished temporary files left beside it\n";
    // Kills that all fell between whole writes of the same table would prove nothing.
    EXPECT_GT(changed, kKills / 10);
    EXPECT_LT(changed, kKills);
}

}  // namespace
