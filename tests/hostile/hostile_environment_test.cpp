// Hostile files and environments, one table of cases, each with its outcome.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDevice>
#include <QKeyEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "board_text.h"
#include "filesystem_paths.h"
#include "high_score_file.h"
#include "high_score_setup.h"
#include "high_score_table.h"
#include "high_score_texts.h"
#include "high_scores.h"
#include "main_window.h"
#include "queued_random.h"
#include "sound_player.h"
#include "state_invariants.h"
#include "test_window.h"
#include "wav_file.h"

namespace {

using kevora::HighScoreFile;
using kevora::HighScorePlace;
using kevora::HighScores;
using kevora::HighScoreTable;
using kevora::SoundPlayer;
using Outcome = SoundPlayer::Outcome;

QByteArray wav(int frames, int rate, int bits = 16, qint64 claimedDataBytes = -1)
{
    kevora::test::WavLayout layout;
    layout.rate = static_cast<std::uint32_t>(rate);
    layout.bitsPerSample = static_cast<std::uint16_t>(bits);
    layout.frames = static_cast<std::uint32_t>(frames);
    layout.claimedDataBytes = claimedDataBytes;
    return QByteArray::fromStdString(kevora::test::wavFile(layout));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One program folder per case, holding the game's own sounds unless a case puts
// something else in their place.
struct Place {
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

struct HostileCase {
    const char* name;
    const char* outcome;
    std::function<void(Place&)> arrange;
    std::function<void(Place&)> check;
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name << " -> " << c.outcome;
}


// The player at the name prompt and at the failure message.
struct Player : kevora::test::ScriptedPlayer {
    Player() : ScriptedPlayer("Hostile") {}
};

// The game's high scores at the place the game would choose, with the real file.
struct GameScores {
    GameScores(const QString& programDir, const QString& dataDir)
        : scores(HighScorePlace::choose(kevora::toPath(programDir), kevora::toPath(dataDir), file), file, player)
    {
    }

    HighScoreFile file;
    Player player;
    HighScores scores;
};

using Entries = std::vector<std::pair<std::string, std::int64_t>>;

void expectTable(const HighScoreTable& table, const Entries& expected)
{
    for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank) {
        EXPECT_EQ(table.entry(rank).name, expected[static_cast<std::size_t>(rank - 1)].first) << "rank " << rank;
        EXPECT_EQ(table.entry(rank).score, expected[static_cast<std::size_t>(rank - 1)].second) << "rank " << rank;
    }
}

const Entries kCleared = {{"Brunkel", 0}, {"Brunkel", 0}, {"Brunkel", 0}, {"Brunkel", 0}};

// The file beside the program as the game reads it, in bounded memory.
std::function<void(Place&)> readsAs(Entries expected)
{
    return [expected](Place& p) {
        const long before = peakResidentKilobytes();
        const kevora::StoredFile stored =
            HighScoreFile().read(kevora::toPath(p.path("hsco.dat")), HighScoreTable::kReadLimit);
        const HighScoreTable table = HighScoreTable::fromBytes(stored.bytes);
        EXPECT_LT(peakResidentKilobytes() - before, 8 * 1024) << "kilobytes more at the peak";
        EXPECT_NE(stored.state, kevora::StoredFile::State::Unreadable);
        expectTable(table, expected);
    };
}

// The game over of a score of 100 with the file placed as the game places it: the
// entry is saved where a later start finds it, or the player is told.
void newEntryIsSavedOrTold(Place& p, bool expectSaved)
{
    const QString data = p.path("data");
    GameScores game(p.folder.path(), data);
    EXPECT_TRUE(game.scores.update(100));
    EXPECT_EQ(game.player.asked(), 1);
    if (expectSaved) {
        EXPECT_TRUE(game.player.failures.empty()) << game.player.failures.front();
        const GameScores later(p.folder.path(), data);
        EXPECT_EQ(later.scores.table().entry(1).score, 100) << "the next start does not find the entry";
    } else {
        ASSERT_EQ(game.player.failures.size(), 1U);
        EXPECT_FALSE(game.player.failures.front().empty());
    }
}

// Runs `body` in a child process with mounts of its own, so that it can mount
// read-only and full file systems that no one else sees. Gives the child's exit code,
// or 77 when the system lets no process have mounts of its own.
int inPrivateMounts(const std::function<int()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            _exit(77);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool mountTmpfs(const QString& where, const char* options)
{
    return QDir().mkpath(where) && mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
}

// Sound cases play the rotation sound from the place and expect one outcome.
std::function<void(Place&)> rotationSound(Outcome expected)
{
    return [expected](Place& place) {
        SoundPlayer player(place.folder.path());
        EXPECT_EQ(player.play(kevora::SoundEffect::Rotate), expected);
    };
}

// Runs check on a thread of its own and fails when it has not ended within seconds:
// a FIFO holds whoever opens it for reading until a writer comes, so the test then
// comes as that writer to set the thread free, for as long as it takes.
std::function<void(Place&)> withoutBlockingOn(const char* fifo, std::function<void(Place&)> check)
{
    return [fifo, check](Place& p) {
        std::atomic<bool> done{false};
        std::thread runner([&] {
            check(p);
            done = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!done)
            ADD_FAILURE() << "the game blocked on the FIFO " << fifo;
        // Every later open would block again: the test keeps coming as the writer.
        while (!done) {
            const int writer = open(p.path(fifo).toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        runner.join();
    };
}

void makeFifo(Place& p, const char* name)
{
    QFile::remove(p.path(name));
    ASSERT_EQ(mkfifo(p.path(name).toLocal8Bit().constData(), 0600), 0);
}

// The player links hsco.dat to a node of their own while the game runs, where the
// start found nothing, then chooses Clear: the node stays as it was, the player is
// told.
std::function<void(Place&)> clearThroughALinkTo(const char* kind, bool (*makeNode)(const std::string& path))
{
    return [kind, makeNode](Place& p) {
        GameScores game(p.folder.path(), p.path("data"));
        ASSERT_EQ(game.scores.place().file, kevora::toPath(p.path("hsco.dat")));
        const std::string node = p.path("mynode").toStdString();
        if (!makeNode(node))
            GTEST_SKIP() << "this system lets the test make no " << kind << ": " << std::strerror(errno);
        struct stat before {};
        ASSERT_EQ(lstat(node.c_str(), &before), 0);
        ASSERT_EQ(symlink("mynode", p.path("hsco.dat").toLocal8Bit().constData()), 0);

        game.scores.clear();
        ASSERT_EQ(game.player.failures.size(), 1U);
        EXPECT_EQ(game.player.failures[0].rfind(kevora::kNotSavedText, 0), 0U) << game.player.failures[0];
        struct stat after {};
        ASSERT_EQ(lstat(node.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "the " << kind << " was replaced";
        EXPECT_EQ(after.st_ino, before.st_ino) << "the " << kind << " was replaced";
        EXPECT_TRUE(QFileInfo(p.path("hsco.dat")).isSymLink());
    };
}

bool makeFifoNode(const std::string& path)
{
    return mkfifo(path.c_str(), 0600) == 0;
}

// Any user may make the 0:0 character device since Linux 5.8; the others need root.
bool makeDeviceNode(const std::string& path)
{
    return mknod(path.c_str(), S_IFCHR | 0600, makedev(0, 0)) == 0;
}

std::function<void(Place&)> lockSound(Outcome expected)
{
    return [expected](Place& place) {
        SoundPlayer player(place.folder.path());
        EXPECT_EQ(player.play(kevora::SoundEffect::Lock), expected);
    };
}

// Runs program (a path as bytes) in folder with its standard output to a file, and
// gives what it printed, or nothing when it did not end well.
std::string runFrom(const std::string& folder, const std::string& program)
{
    const std::string output = folder + "/probe.out";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || chdir(folder.c_str()) != 0)
            _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return fileBytes(QString::fromLocal8Bit(output.c_str())).toStdString();
}

const QByteArray& ownRotationSound()
{
    static const QByteArray bytes = fileBytes(QStringLiteral(KEVORA_ASSETS_DIR "/snd1.wav"));
    return bytes;
}

const std::vector<HostileCase>& cases()
{
    static const std::vector<HostileCase> table = {
        {"hsco_dat_of_100_MB", "the table from its first lines, in bounded memory",
            [](Place& p) {
                QByteArray bytes = "Anna\r\n500\r\nBo\r\n400\r\nCid\r\n300\r\nDee\r\n200\r\n";
                bytes += QByteArray(100 * 1000 * 1000, '\x9c');
                put(p.path("hsco.dat"), bytes);
            },
            readsAs({{"Anna", 500}, {"Bo", 400}, {"Cid", 300}, {"Dee", 200}})},
        {"hsco_dat_of_binary_junk", "the cleared table",
            [](Place& p) {
                QByteArray junk;
                for (int i = 0; i < 4096; ++i)
                    junk.append(static_cast<char>(0x80 + (i * 37) % 128));
                put(p.path("hsco.dat"), junk);
            },
            readsAs(kCleared)},
        {"hsco_dat_with_NUL_bytes", "NULs dropped from names; a score with a NUL is unreadable",
            [](Place& p) { put(p.path("hsco.dat"), QByteArray("An\0na\r\n500\r\nBo\r\n4\0" "0\r\nC\r\n3\r\nD\r\n2\r\n", 31)); },
            readsAs({{"Anna", 500}, {"Brunkel", 0}, {"C", 3}, {"D", 2}})},
        {"hsco_dat_with_a_score_of_10_to_the_30_and_negative_scores", "the huge entry cleared, negatives kept",
            [](Place& p) {
                put(p.path("hsco.dat"), "Big\r\n1000000000000000000000000000000\r\nNeg\r\n-40\r\nC\r\n-30\r\nD\r\n-9223372036854775808\r\n");
            },
            readsAs({{"Brunkel", 0}, {"Neg", -40}, {"C", -30}, {"D", std::numeric_limits<std::int64_t>::min()}})},
        {"hsco_dat_with_lines_of_1_MB", "the cleared table, in bounded memory",
            [](Place& p) {
                const QByteArray line(1024 * 1024, 'x');
                put(p.path("hsco.dat"), line + "\r\n500\r\n" + line + "\r\n400\r\n");
            },
            readsAs(kCleared)},
        {"hsco_dat_that_is_a_directory", "cleared table; the entry goes to the per-user folder",
            [](Place& p) { ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("hsco.dat"))); },
            [](Place& p) { newEntryIsSavedOrTold(p, true); }},
        // Regression: the link was taken for a file that could be replaced, and every
        // save then failed on the folder it names.
        {"hsco_dat_that_is_a_dangling_symlink", "cleared table; the entry goes to the per-user folder",
            [](Place& p) {
                ASSERT_EQ(symlink(p.path("gone/hsco.dat").toLocal8Bit().constData(),
                              p.path("hsco.dat").toLocal8Bit().constData()),
                    0);
            },
            [](Place& p) { newEntryIsSavedOrTold(p, true); }},
        {"hsco_dat_that_is_the_players_own_symlink", "the table it names is read and replaced; the link stays",
            [](Place& p) {
                ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("elsewhere")));
                put(p.path("elsewhere/table"), "Anna\r\n500\r\nBo\r\n400\r\nCid\r\n300\r\nDee\r\n200\r\n");
                ASSERT_EQ(symlink("elsewhere/table", p.path("hsco.dat").toLocal8Bit().constData()), 0);
            },
            [](Place& p) {
                GameScores game(p.folder.path(), p.path("data"));
                EXPECT_EQ(game.scores.place().file, kevora::toPath(p.path("hsco.dat")));
                EXPECT_TRUE(game.scores.update(450));
                EXPECT_TRUE(game.player.failures.empty());
                EXPECT_EQ(fileBytes(p.path("elsewhere/table")),
                    "Anna\r\n500\r\nHostile\r\n450\r\nBo\r\n400\r\nCid\r\n300\r\n");
                EXPECT_TRUE(QFileInfo(p.path("hsco.dat")).isSymLink());
            }},
        // Regression: a game's end overwrote whatever file a link planted beside the
        // program named.
        {"hsco_dat_that_is_a_symlink_planted_by_someone_else", "the file it names untouched; the entry goes to the per-user folder",
            [](Place& p) {
                put(p.path("important.conf"), "keep me\n");
                ASSERT_EQ(symlink("important.conf", p.path("hsco.dat").toLocal8Bit().constData()), 0);
            },
            [](Place& p) {
                // Someone else's link: the player and the folder's owner are the test's user.
                if (lchown(p.path("hsco.dat").toLocal8Bit().constData(), 65534, 65534) != 0)
                    GTEST_SKIP() << "only root can give a link to someone else";
                if (geteuid() == 0) {
                    // As root the game would be the folder's owner; it runs as a player.
                    ASSERT_EQ(chmod(p.folder.path().toLocal8Bit().constData(), 0777), 0);
                    ASSERT_EQ(chmod(p.path("important.conf").toLocal8Bit().constData(), 0666), 0);
                    const pid_t pid = fork();
                    if (pid == 0) {
                        if (setgid(65533) != 0 || setuid(65533) != 0)
                            _exit(77);
                        const QString data = p.path("data");
                        GameScores game(p.folder.path(), data);
                        const bool entry = game.scores.update(100);
                        const bool saved = GameScores(p.folder.path(), data).scores.table().entry(1).score == 100;
                        _exit(entry && game.player.failures.empty() && saved ? 0 : 1);
                    }
                    int status = 0;
                    waitpid(pid, &status, 0);
                    ASSERT_TRUE(WIFEXITED(status));
                    if (WEXITSTATUS(status) == 77)
                        GTEST_SKIP() << "no user to run the game as";
                    EXPECT_EQ(WEXITSTATUS(status), 0) << "the entry did not reach the per-user folder untold";
                }
                EXPECT_EQ(fileBytes(p.path("important.conf")), "keep me\n");
                EXPECT_TRUE(QFileInfo(p.path("hsco.dat")).isSymLink());
            }},
        {"hsco_dat_that_is_a_FIFO", "cleared table, never waiting for a writer; the entry goes to the per-user folder",
            [](Place& p) { makeFifo(p, "hsco.dat"); },
            withoutBlockingOn("hsco.dat", [](Place& p) {
                GameScores game(p.folder.path(), p.path("data"));
                game.scores.show();
                ASSERT_TRUE(game.player.shown.has_value());
                EXPECT_EQ(*game.player.shown, HighScoreTable::cleared());
                newEntryIsSavedOrTold(p, true);
            })},
        {"hsco_dat_in_the_per_user_folder_that_is_a_FIFO", "told it cannot be read, never waiting for a writer",
            [](Place& p) {
                ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("hsco.dat")));
                ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("data")));
                makeFifo(p, "data/hsco.dat");
            },
            withoutBlockingOn("data/hsco.dat", [](Place& p) {
                GameScores game(p.folder.path(), p.path("data"));
                ASSERT_EQ(game.scores.place().file, kevora::toPath(p.path("data/hsco.dat")));
                EXPECT_FALSE(game.scores.update(100));
                game.scores.show();
                EXPECT_EQ(game.player.asked(), 0);
                EXPECT_FALSE(game.player.shown.has_value());
                ASSERT_EQ(game.player.failures.size(), 2U);
                EXPECT_EQ(game.player.failures[0].rfind(kevora::kNotSavedText, 0), 0U) << game.player.failures[0];
                EXPECT_EQ(game.player.failures[1].rfind(kevora::kNotReadText, 0), 0U) << game.player.failures[1];
            })},
        // Regression: Clear renamed the table over the node the player's link led to.
        {"hsco_dat_linked_to_a_FIFO_while_the_game_runs", "Clear leaves the FIFO and tells the table was not saved",
            [](Place&) {}, withoutBlockingOn("mynode", clearThroughALinkTo("FIFO", makeFifoNode))},
        {"hsco_dat_linked_to_a_device_node_while_the_game_runs", "Clear leaves the device and tells the table was not saved",
            [](Place&) {}, clearThroughALinkTo("device node", makeDeviceNode)},
        {"hsco_dat_unreadable", "cleared table; the entry goes to the per-user folder",
            [](Place& p) {
                put(p.path("hsco.dat"), "Anna\r\n500\r\nBo\r\n400\r\nCid\r\n300\r\nDee\r\n200\r\n");
                ASSERT_EQ(chmod(p.path("hsco.dat").toLocal8Bit().constData(), 0), 0);
            },
            [](Place& p) {
                if (geteuid() != 0) {
                    newEntryIsSavedOrTold(p, true);
                    return;
                }
                // Root reads every file whatever its mode, so the game runs as nobody.
                ASSERT_EQ(chmod(p.folder.path().toLocal8Bit().constData(), 0777), 0);
                const pid_t pid = fork();
                if (pid == 0) {
                    if (setgid(65534) != 0 || setuid(65534) != 0)
                        _exit(77);
                    const QString data = p.path("data");
                    GameScores game(p.folder.path(), data);
                    const bool entry = game.scores.update(100);
                    const bool saved = GameScores(p.folder.path(), data).scores.table().entry(1).score == 100;
                    _exit(entry && game.player.asked() == 1 && game.player.failures.empty() && saved ? 0 : 1);
                }
                int status = 0;
                waitpid(pid, &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
                if (WEXITSTATUS(status) == 77)
                    GTEST_SKIP() << "no user to run the game as";
                EXPECT_EQ(WEXITSTATUS(status), 0) << "the entry did not reach the per-user folder untold";
            }},
        {"program_and_data_folders_both_read_only", "the game plays; the player is told the entry was not saved",
            [](Place&) {},
            [](Place& p) {
                const QString program = p.path("program");
                const QString data = p.path("data");
                const int status = inPrivateMounts([&] {
                    if (!mountTmpfs(program, "size=64k") || !mountTmpfs(data, "size=64k"))
                        return 77;
                    for (const QString& folder : {program, data})
                        if (mount(nullptr, folder.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                            return 77;
                    GameScores game(program, data);
                    const bool entry = game.scores.update(100);
                    return entry && game.player.asked() == 1 && game.player.failures.size() == 1 ? 0 : 1;
                });
                if (status == 77)
                    GTEST_SKIP() << "this system lets the test mount nothing";
                EXPECT_EQ(status, 0) << "the entry was made and the player told exactly once";
            }},
        {"disk_full_while_the_table_is_rewritten", "the old file intact, the player told",
            [](Place&) {},
            [](Place& p) {
                const QString disk = p.path("disk");
                const int status = inPrivateMounts([&] {
                    if (!mountTmpfs(disk, "size=16k"))
                        return 77;
                    const QString path = QDir(disk).filePath(QStringLiteral("hsco.dat"));
                    HighScoreFile file;
                    if (file.replace(kevora::toPath(path), HighScoreTable::cleared().toBytes()))
                        return 2;
                    const QByteArray old = fileBytes(path);
                    QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
                    if (!filler.open(QIODevice::WriteOnly))
                        return 3;
                    const QByteArray block(512, 'f');
                    while (filler.write(block) == block.size() && filler.flush()) {
                    }
                    filler.close();
                    Player player;
                    HighScores scores(HighScorePlace{kevora::toPath(path), {}}, file, player);
                    const bool entry = scores.update(100);
                    if (fileBytes(path) != old)
                        return 4;
                    return entry && player.failures.size() == 1 ? 0 : 1;
                });
                if (status == 77)
                    GTEST_SKIP() << "this system lets the test mount nothing";
                EXPECT_EQ(status, 0) << "1: not told, 2-3: set-up failed, 4: the old file changed";
            }},
        {"program_folder_whose_name_is_not_UTF_8", "sounds and table found beside the program, not in the working folder",
            [](Place& p) {
                const std::string root = QFile::encodeName(p.folder.path()).toStdString();
                const std::string program = root + "/caf\xe9";
                ASSERT_EQ(mkdir(program.c_str(), 0700), 0);
                ASSERT_EQ(mkdir((root + "/elsewhere").c_str(), 0700), 0);
                ASSERT_TRUE(QFile::copy(QStringLiteral(KEVORA_PROGRAM_FOLDER_PROBE), p.path("probe")));
                ASSERT_EQ(rename(QFile::encodeName(p.path("probe")).constData(), (program + "/probe").c_str()), 0);
                ASSERT_EQ(rename(QFile::encodeName(p.path("snd1.wav")).constData(), (program + "/snd1.wav").c_str()), 0);
            },
            [](Place& p) {
                const std::string root = QFile::encodeName(p.folder.path()).toStdString();
                const std::string program = root + "/caf\xe9";
                EXPECT_EQ(runFrom(root + "/elsewhere", program + "/probe"),
                    "sound played\ntable " + program + "/hsco.dat\n");
                // Qt cannot name this folder to remove it with the rest.
                for (const char* name : {"probe", "snd1.wav", "hsco.dat"})
                    unlink((program + "/" + name).c_str());
                EXPECT_EQ(rmdir(program.c_str()), 0) << "the folder holds more than the probe put there";
            }},
        {"HOME_unset", "the scores beside the program",
            [](Place&) {},
            [](Place&) {
                const QByteArray home = qgetenv("HOME");
                qunsetenv("HOME");
                const QString path = kevora::fromPath(HighScoreFile::placeAtStartUp().file);
                qputenv("HOME", home);
                EXPECT_EQ(path, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hsco.dat")));
            }},
        {"snd1_wav_truncated_inside_its_samples", "the part that is there plays",
            [](Place& p) { put(p.path("snd1.wav"), ownRotationSound().left(ownRotationSound().size() / 2)); },
            rotationSound(Outcome::Played)},
        {"snd1_wav_cut_inside_its_header", "alert sound at once",
            [](Place& p) { put(p.path("snd1.wav"), ownRotationSound().left(30)); }, rotationSound(Outcome::FellBack)},
        {"snd1_wav_of_zero_bytes", "alert sound at once", [](Place& p) { put(p.path("snd1.wav"), QByteArray()); },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_in_a_wrong_format", "alert sound at once",
            [](Place& p) { put(p.path("snd1.wav"), fileBytes(QStringLiteral(KEVORA_ASSETS_DIR "/b1.png"))); },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_that_is_a_directory", "alert sound at once",
            [](Place& p) {
                ASSERT_TRUE(QFile::remove(p.path("snd1.wav")));
                ASSERT_TRUE(QDir(p.folder.path()).mkdir(QStringLiteral("snd1.wav")));
            },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_that_is_a_FIFO", "alert sound at once, never waiting for a writer",
            [](Place& p) { makeFifo(p, "snd1.wav"); },
            withoutBlockingOn("snd1.wav", rotationSound(Outcome::FellBack))},
        {"snd2_wav_that_is_a_FIFO", "alert sound at once, never waiting for a writer",
            [](Place& p) { makeFifo(p, "snd2.wav"); },
            withoutBlockingOn("snd2.wav", lockSound(Outcome::FellBack))},
        {"snd1_wav_that_is_a_link_to_dev_zero", "alert sound at once, nothing read",
            [](Place& p) {
                QFile::remove(p.path("snd1.wav"));
                ASSERT_EQ(symlink("/dev/zero", p.path("snd1.wav").toLocal8Bit().constData()), 0);
            },
            rotationSound(Outcome::FellBack)},
        {"snd1_wav_of_100_MB", "alert sound at once, without reading it all",
            [](Place& p) { put(p.path("snd1.wav"), wav(50 * 1000 * 1000, 44100)); },
            [](Place& p) {
                const long before = peakResidentKilobytes();
                rotationSound(Outcome::FellBack)(p);
                EXPECT_LT(peakResidentKilobytes() - before, 32 * 1024) << "kilobytes more at the peak";
            }},
        {"snd1_wav_recorded_at_100_Hz", "alert sound at once, not seconds of silence",
            [](Place& p) { put(p.path("snd1.wav"), wav(2, 100, 8)); }, rotationSound(Outcome::FellBack)},
        {"no_audio_device_at_all", "alert sound at once",
            [](Place& p) {
                put(p.path("snd1.wav"), ownRotationSound());
                qputenv("SDL_AUDIODRIVER", "no-such-device");
            },
            [](Place& p) {
                rotationSound(Outcome::FellBack)(p);
                qputenv("SDL_AUDIODRIVER", "dummy");
            }},
    };
    return table;
}

class HostileEnvironment : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileEnvironment, HasItsOutcome)
{
    const HostileCase& c = GetParam();
    SCOPED_TRACE(c.outcome);
    Place place;
    ASSERT_TRUE(place.folder.isValid());
    put(place.path("snd1.wav"), ownRotationSound());
    c.arrange(place);
    c.check(place);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileEnvironment, testing::ValuesIn(cases()),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Regression: a WAV file of a hundred bytes whose data chunk claims 4 GiB had SDL
// allocate the claim for every sound. With the address space held to a few hundred
// megabytes more than the test uses, that allocation fails and the sound is lost.
TEST(HostileSound, ChunkClaimingGigabytesIsNotAllocated)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves terabytes of address space, so no limit can be set";
#else
    const QByteArray bytes = wav(64, 22050, 16, 0xFFFFFF00LL);
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const long long pages = statm.readAll().split(' ').value(0).toLongLong();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(pages * 4096 + 512LL * 1024 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const auto sound = SoundPlayer::decode(bytes);
    setrlimit(RLIMIT_AS, &saved);
    ASSERT_TRUE(sound.has_value()) << "the sound's real samples were not decoded";
    EXPECT_EQ(sound->samples.size(), 128U);
#endif
}

// Regression: the device buffer was a fixed 1024 frames, which at a low sample rate
// lasts far longer than the sound, and closing the device waits for the buffers in
// flight. SDL's disk driver writes every buffer it plays, so the bytes it wrote show
// how long the device was held.
TEST(HostileSound, LowRateSoundHeldTheDeviceForManyBuffers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("played.raw"));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    constexpr int kRate = 2000;
    constexpr int kFrames = 40;
    Outcome outcome{};
    {
        SoundPlayer player(folder.path());
        outcome = player.playBytes(wav(kFrames, kRate, 8));
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(outcome, Outcome::Played);
    // A buffer of about 23 ms is 46 frames at this rate; the sound and a few buffers
    // of it are fine, a single buffer of 1024 frames is not.
    const qint64 written = QFileInfo(output).size();
    EXPECT_GE(written, kFrames);
    EXPECT_LT(written, kFrames + 8 * 46) << "bytes written by the device";
}

// The window with the game's own sounds, telling when each rotation sound began.
class TimedSoundWindow final : public kevora::MainWindow {
public:
    using MainWindow::MainWindow;
    using MainWindow::surface;
    using MainWindow::timer;

    void playSound(kevora::SoundEffect effect) override
    {
        if (effect == kevora::SoundEffect::Rotate)
            rotations.push_back(std::chrono::steady_clock::now());
        MainWindow::playSound(effect);
    }

    std::vector<std::chrono::steady_clock::time_point> rotations;
};

// Regression: every rotation waits for its sound, while a held key repeats faster,
// and every repeat was queued: after holding Up the piece went on turning for many
// seconds. A thread stands for the keyboard, repeating Up every 40 ms for a second
// and a half while the game plays each rotation's sound.
TEST(HostileKeys, HeldKeyStopsTurningWhenItIsLetGo)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    put(folder.filePath(QStringLiteral("snd1.wav")), ownRotationSound());
    kevora::QueuedRandom colours;
    for (int i = 0; i < 3; ++i)
        colours.queue({1, 2, 3});
    Player player;
    TimedSoundWindow window(
        kevora::MainWindow::Options{colours, folder.path(), kevora::test::answeredBy(player, folder.filePath(QStringLiteral("hsco.dat")))});
    window.timer().stop();
    QWidget* surface = &window.surface();

    // A key event asks for the primary keyboard, which Qt makes on first use as a child
    // of the application: made here first, so the keyboard thread does not make it.
    (void)QInputDevice::primaryKeyboard();
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> letGo{false};
    Clock::time_point release;
    std::thread keyboard([&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; Clock::now() - start < std::chrono::milliseconds(1500); ++i) {
            QCoreApplication::postEvent(
                surface, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0));
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        release = Clock::now();
        letGo = true;
    });
    while (!letGo)
        QCoreApplication::processEvents();
    keyboard.join();
    // The game may finish the rotation under way and the one repeat held for it.
    const Clock::time_point settle = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < settle)
        QCoreApplication::processEvents();

    const auto afterRelease = std::count_if(window.rotations.begin(), window.rotations.end(),
        [&](Clock::time_point t) { return t > release; });
    EXPECT_GE(window.rotations.size(), 3U) << "the held key turned the piece too seldom";
    EXPECT_LE(afterRelease, 1) << "rotations after the key was let go, of " << window.rotations.size();
}

// A game at its end, run as a program of its own, stopped at the name prompt until
// the test answers it.
class GameAtItsPrompt {
public:
    enum class Tracer { None, Attached };

    GameAtItsPrompt(const QString& table, const char* name, int score, Tracer tracer = Tracer::None)
    {
        if (tracer == Tracer::Attached) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The leak check at exit cannot run with a tracer attached.
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
            game.setProcessEnvironment(environment);
        }
        game.start(QStringLiteral(KEVORA_TABLE_SAVE_PROBE), {table, QLatin1String(name), QString::number(score)});
    }
    ~GameAtItsPrompt()
    {
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }
    GameAtItsPrompt(const GameAtItsPrompt&) = delete;
    GameAtItsPrompt& operator=(const GameAtItsPrompt&) = delete;
    qint64 processId() const { return game.processId(); }
    bool reachedThePrompt() { return game.waitForReadyRead(20000) && game.readLine().trimmed() == "at the prompt"; }
    // Answers the prompt and gives what the game told once it has ended.
    std::string answer()
    {
        game.write("\n");
        game.waitForFinished(20000);
        return game.readAllStandardOutput().toStdString();
    }

private:
    QProcess game;
};

// Regression: the table was read before the name prompt and written after it, so
// of two games at their prompts in one folder, the one answered last wrote its entry
// into the table as it was before the other's, and the other's entry was lost.
TEST(HostileScores, TwoGamesAtTheirPromptsInOneFolderKeepBothEntries)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("hsco.dat"));
    GameAtItsPrompt alpha(path, "Alpha", 112);
    GameAtItsPrompt bravo(path, "Bravo", 80);
    ASSERT_TRUE(alpha.reachedThePrompt());
    ASSERT_TRUE(bravo.reachedThePrompt());
    EXPECT_EQ(alpha.answer(), "asked\n");
    EXPECT_EQ(bravo.answer(), "asked\n");
    EXPECT_EQ(fileBytes(path), "Alpha\r\n112\r\nBravo\r\n80\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n");
}

// A fault injected into one step of the save, by strace attached at the name prompt.
struct InjectedFault {
    const char* name;
    const char* inject;  // strace's -e inject= argument
    const char* step;    // the step the player is told of
};

void PrintTo(const InjectedFault& fault, std::ostream* os)
{
    *os << fault.name;
}

class HostileSave : public testing::TestWithParam<InjectedFault> {};

// Regression: only the writes were checked. A flush to the disk or a close that
// failed (a full quota, a network disk) went unseen, and the rename then replaced
// the good table with one that never reached the disk.
TEST_P(HostileSave, AFailedStepKeepsTheOldTableAndIsTold)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("hsco.dat"));
    const QByteArray old = "Anna\r\n500\r\nBo\r\n400\r\nCid\r\n300\r\nDee\r\n20\r\n";
    put(path, old);

    GameAtItsPrompt probe(path, "Probe", 100, GameAtItsPrompt::Tracer::Attached);
    ASSERT_TRUE(probe.reachedThePrompt());

    QProcess tracer;
    tracer.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                             QStringLiteral("-e"), QStringLiteral("inject=%1").arg(QLatin1String(GetParam().inject)),
                             QStringLiteral("-p"), QString::number(probe.processId())});
    const QString status = QStringLiteral("/proc/%1/status").arg(probe.processId());
    bool attached = false;
    for (int i = 0; i < 2000 && !attached && tracer.state() != QProcess::NotRunning; ++i) {
        attached = !fileBytes(status).contains("TracerPid:\t0\n");
        if (!attached)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!attached)
        GTEST_SKIP() << "strace cannot attach here: " << tracer.readAllStandardError().toStdString();
    const std::string told = probe.answer();
    tracer.waitForFinished(20000);

    EXPECT_EQ(fileBytes(path), old) << "the old table lost its bytes";
    EXPECT_NE(told.find(std::string("told: ") + kevora::kNotSavedText + "\n"), std::string::npos) << told;
    EXPECT_NE(told.find(GetParam().step), std::string::npos) << told;
    EXPECT_NE(told.find("asked"), std::string::npos) << told;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList{QStringLiteral("hsco.dat"), QStringLiteral("hsco.dat.lock")}))
        << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileSave,
    testing::Values(InjectedFault{"flush_to_the_disk_fails_with_EDQUOT", "fdatasync,fsync:error=EDQUOT", "flushing"},
        InjectedFault{"flush_to_the_disk_fails_with_EIO", "fdatasync,fsync:error=EIO", "flushing"},
        InjectedFault{"close_fails_with_EDQUOT", "close:error=EDQUOT", "closing"},
        InjectedFault{"rename_fails_with_EIO", "rename,renameat,renameat2:error=EIO", "renaming"}),
    [](const testing::TestParamInfo<InjectedFault>& info) { return std::string(info.param.name); });

// Regression: with the disk full, QSaveFile's commit did not notice that its buffered
// bytes never reached the disk and renamed the empty temporary file over the table.
// Here the file-size limit makes every write past a few bytes fail, as a full disk
// does, while the real window ends a game: the old table keeps its bytes, the player
// is told, and the game goes on.
TEST(HostileScores, FullDiskAtGameOverEmptiedTheTable)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("hsco.dat"));
    ASSERT_FALSE(HighScoreFile().replace(kevora::toPath(path), HighScoreTable::cleared().toBytes()).has_value());
    const QByteArray old = fileBytes(path);

    Player player;
    kevora::test::TestWindow window({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
                                    [&](const QString&) { return kevora::test::answeredBy(player, path); });
    window.timer().stop();
    kevora::GameState& state = window.game().state;
    // Columns 3 to 5 filled below the spawn row with no line of three: the next piece
    // locks at once and the spawn after it ends the game.
    kevora::test::setPlayfield(state, kevora::test::nearlyFullMiddle());

    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    for (int i = 0; i < 3 && state.ended == 0; ++i)
        window.runTick();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);

    ASSERT_EQ(state.ended, 1);
    EXPECT_EQ(player.asked(), 1);
    ASSERT_EQ(player.failures.size(), 1U) << "the player was not told";
    EXPECT_EQ(fileBytes(path), old) << "the old table lost its bytes";
    window.findChild<QAction*>(QStringLiteral("new"))->trigger();
    for (int i = 0; i < 20; ++i)
        window.runTick();
    EXPECT_EQ(state.ended, 0);
    EXPECT_EQ(kevora::brokenInvariant(state), "");
}

// The game started where it cannot do its work: one line of error and a failing
// exit code, never Qt's plugin list and an abort, never success.
struct ProgramCase {
    const char* name;
    // Variables set for the game; a null value takes the variable away.
    std::vector<std::pair<const char*, const char*>> environment;
    QStringList arguments;
    bool outputToAFullDevice = false;
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<ProgramCase>& programCases()
{
    static const std::vector<ProgramCase> table = {
        {"no_display_at_all", {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}}, {}},
        {"dead_Wayland_socket",
            {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}, {"WAYLAND_DISPLAY", "wayland-kevora-nonexistent"}}, {}},
        {"X11_with_platform_arguments_and_no_DISPLAY", {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", "xcb:foo=1"}}, {}},
        {"Wayland_then_X11_neither_there",
            {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "wayland-kevora-nonexistent"}, {"QT_QPA_PLATFORM", "wayland;xcb"}},
            {}},
        {"platform_that_is_not_installed", {{"QT_QPA_PLATFORM", "kevora-nonexistent"}}, {}},
        {"version_to_a_full_device", {}, {QStringLiteral("--version")}, true},
        {"help_to_a_full_device", {}, {QStringLiteral("--help")}, true},
    };
    return table;
}

class HostileProgram : public testing::TestWithParam<ProgramCase> {};

TEST_P(HostileProgram, GivesOneLineAndAFailingExitCode)
{
    const ProgramCase& c = GetParam();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto& [name, value] : c.environment) {
        if (value == nullptr)
            environment.remove(QString::fromLatin1(name));
        else
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(runtime.path());
    if (c.outputToAFullDevice)
        game.setStandardOutputFile(QStringLiteral("/dev/full"));
    game.start(QStringLiteral(KEVORA_PROGRAM), c.arguments);
    ASSERT_TRUE(game.waitForFinished(60000));
    const QByteArray errors = game.readAllStandardError();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game crashed";
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith("kevora: ")) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, HostileProgram, testing::ValuesIn(programCases()),
    [](const testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

// kevora-replay given what is no script, or no place for its output: exit 2 with the
// reason, in one short line of printable text.
struct ReplayCase {
    const char* name;
    const char* reason;
    // Gives the script argument; an empty one reads standard input.
    std::function<QString(const QTemporaryDir&)> arrange;
    QString standardInput;
    bool outputToAFullDevice = false;
    // A limit on the address space, in megabytes; 0 for none.
    int addressSpaceMegabytes = 0;
};

void PrintTo(const ReplayCase& c, std::ostream* os)
{
    *os << c.name;
}

QString scriptFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("script.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

const std::vector<ReplayCase>& replayCases()
{
    static const std::vector<ReplayCase> table = {
        {"a_folder", "Is a directory", [](const QTemporaryDir& f) { return f.path(); }, {}},
        {"dev_zero", "larger than", [](const QTemporaryDir&) { return QStringLiteral("/dev/zero"); }, {}},
        {"endless_standard_input", "larger than", [](const QTemporaryDir&) { return QString(); },
            QStringLiteral("/dev/zero")},
        {"read_that_runs_out_of_memory", "out of memory",
            [](const QTemporaryDir& f) { return scriptFile(f, QByteArray(60 * 1000 * 1000, '#')); }, {}, false, 90},
        {"output_to_a_full_device", "cannot write",
            [](const QTemporaryDir& f) { return scriptFile(f, "dump\n"); }, {}, true},
        {"name_with_escape_sequences", "\\x1b]0;owned\\x07",
            [](const QTemporaryDir&) { return QStringLiteral("\x1b]0;owned\x07"); }, {}},
        {"word_of_50_MB", "unknown key 'www",
            [](const QTemporaryDir& f) { return scriptFile(f, "key " + QByteArray(50 * 1000 * 1000, 'w') + "\n"); }, {}},
        {"NUL_and_escapes_in_a_word", "unknown command 'a\\x00\\x1b[2J'",
            [](const QTemporaryDir& f) { return scriptFile(f, QByteArray("a\0\x1b[2J\n", 7)); }, {}},
    };
    return table;
}

class HostileReplay : public testing::TestWithParam<ReplayCase> {};

// Regression: a folder, /dev/zero and a read that ran out of memory all ended with
// exit status 0 and no word; bad words went to the terminal byte for byte.
TEST_P(HostileReplay, FailsWithItsReasonInOneShortPrintableLine)
{
    const ReplayCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (c.addressSpaceMegabytes > 0)
        GTEST_SKIP() << "the sanitizer reserves terabytes of address space, so no limit can be set";
#endif
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString script = c.arrange(folder);
    QProcess replay;
    replay.setWorkingDirectory(folder.path());
    if (!c.standardInput.isEmpty())
        replay.setStandardInputFile(c.standardInput);
    if (c.outputToAFullDevice)
        replay.setStandardOutputFile(QStringLiteral("/dev/full"));
    else
        replay.setStandardOutputFile(QProcess::nullDevice());
    if (c.addressSpaceMegabytes > 0) {
        const auto bytes = static_cast<rlim_t>(c.addressSpaceMegabytes) * 1024 * 1024;
        replay.setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    replay.start(QStringLiteral(KEVORA_REPLAY), script.isEmpty() ? QStringList() : QStringList{script});
    ASSERT_TRUE(replay.waitForFinished(60000));
    const QByteArray errors = replay.readAllStandardError();
    EXPECT_EQ(replay.exitStatus(), QProcess::NormalExit) << "kevora-replay crashed";
    EXPECT_EQ(replay.exitCode(), 2);
    EXPECT_TRUE(errors.startsWith("kevora-replay: ")) << errors.left(400).toStdString();
    EXPECT_TRUE(errors.contains(c.reason)) << errors.left(400).toStdString();
    EXPECT_EQ(errors.count('\n'), 1);
    EXPECT_TRUE(errors.endsWith('\n'));
    EXPECT_LT(errors.size(), 400);
    for (const char byte : errors.chopped(errors.isEmpty() ? 0 : 1))
        ASSERT_TRUE(byte >= 0x20 && byte < 0x7f) << "byte " << int(static_cast<unsigned char>(byte));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileReplay, testing::ValuesIn(replayCases()),
    [](const testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
