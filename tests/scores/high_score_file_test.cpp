#include "high_score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

#include "test_folder.h"

namespace {

using kevora::HighScoreFile;
using kevora::HighScoreTable;

const QByteArray kStored = "Anna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\nDan\r\n200\r\n";
const QByteArray kCleared = "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n";

TEST(HighScoreFile, MissingFileReadsAsTheClearedTableAndIsNoFailure)
{
    const TestFolder folder;
    const HighScoreFile::Reading reading = HighScoreFile(folder.filePath("hsco.dat")).load();
    EXPECT_EQ(reading.table, HighScoreTable::cleared());
    EXPECT_EQ(reading.failure, std::nullopt);
}

TEST(HighScoreFile, FileThatIsThereButCannotBeReadIsAFailure)
{
    const TestFolder folder;
    QDir(folder.path()).mkdir("hsco.dat");
    const HighScoreFile::Reading reading = HighScoreFile(folder.filePath("hsco.dat")).load();
    EXPECT_EQ(reading.table, HighScoreTable::cleared());
    ASSERT_TRUE(reading.failure.has_value());
    EXPECT_TRUE(reading.failure->contains(QDir::toNativeSeparators(folder.filePath("hsco.dat"))));
}

TEST(HighScoreFile, FileWithoutReadPermissionIsAFailure)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const TestFolder folder;
    folder.put("hsco.dat", kStored);
    ASSERT_TRUE(QFile::setPermissions(folder.filePath("hsco.dat"), QFileDevice::WriteOwner));
    EXPECT_TRUE(HighScoreFile(folder.filePath("hsco.dat")).load().failure.has_value());
}

TEST(HighScoreFile, UnreadableSeedIsNoFailure)
{
    const TestFolder folder;
    QDir(folder.path()).mkdir("seed");
    const HighScoreFile::Reading reading = HighScoreFile(folder.filePath("hsco.dat"), folder.filePath("seed")).load();
    EXPECT_EQ(reading.table, HighScoreTable::cleared());
    EXPECT_EQ(reading.failure, std::nullopt);
}

TEST(HighScoreFile, WriteCreatesTheFileAndItsFolder)
{
    const TestFolder folder;
    const HighScoreFile file(folder.filePath("new/deeper/hsco.dat"));
    EXPECT_EQ(file.write(HighScoreTable::cleared()), std::nullopt);
    EXPECT_EQ(folder.bytesOf("new/deeper/hsco.dat"), kCleared);
}

TEST(HighScoreFile, WriteReplacesEverythingThatWasThere)
{
    const TestFolder folder;
    folder.put("hsco.dat", kStored + "line nine\r\nline ten\r\n");
    EXPECT_EQ(HighScoreFile(folder.filePath("hsco.dat")).write(HighScoreTable::cleared()), std::nullopt);
    EXPECT_EQ(folder.bytesOf("hsco.dat"), kCleared);
}

TEST(HighScoreFile, ReadsEightGoodLinesAtTheHeadOfAHugeFile)
{
    const TestFolder folder;
    folder.put("hsco.dat", kStored);
    QFile file(folder.filePath("hsco.dat"));
    // Sparse, so the test costs no disk: a hundred megabytes of NULs after the table.
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024));
    const HighScoreTable table = HighScoreFile(folder.filePath("hsco.dat")).read();
    EXPECT_EQ(table.entry(1).name, "Anna");
    EXPECT_EQ(table.entry(4).score, 200);
}

// Each way a rewrite can fail, and the old file must keep its bytes.
struct FailingWrite {
    const char* what;
    // Prepares the folder and returns the path to write.
    QString (*prepare)(const TestFolder& folder);
};

void PrintTo(const FailingWrite& c, std::ostream* os)
{
    *os << c.what;
}

class FailedWrite : public testing::TestWithParam<FailingWrite> {};

TEST_P(FailedWrite, ReportsWhyAndLeavesTheOldBytes)
{
    const TestFolder folder;
    const QString path = GetParam().prepare(folder);
    QFile before(path);
    const QByteArray oldBytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray("<none>");
    before.close();

    const std::optional<QString> failure = HighScoreFile(path).write(HighScoreTable::cleared());

    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QDir::toNativeSeparators(path))) << failure->toStdString();
    QFile after(path);
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray("<none>"), oldBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FailedWrite,
    testing::Values(
        FailingWrite{"directory_in_the_way",
                     [](const TestFolder& folder) {
                         QDir(folder.path()).mkpath("hsco.dat/inside");
                         return folder.filePath("hsco.dat");
                     }},
        FailingWrite{"file_in_the_way_of_the_folder",
                     [](const TestFolder& folder) {
                         folder.put("blocker", kStored);
                         return folder.filePath("blocker/hsco.dat");
                     }},
        // The rewrite's temporary name no longer fits the file system's name limit,
        // which fails even for root.
        FailingWrite{"no_room_for_the_temporary_name",
                     [](const TestFolder& folder) {
                         const QString name(250, u'h');
                         folder.put(name, kStored);
                         return folder.filePath(name);
                     }}),
    [](const testing::TestParamInfo<FailingWrite>& info) { return std::string(info.param.what); });

TEST(HighScoreFile, FailedWriteInAReadOnlyFolderLeavesTheOldBytes)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const TestFolder folder;
    folder.put("game/hsco.dat", kStored);
    const QString game = folder.filePath("game");
    ASSERT_TRUE(QFile::setPermissions(game, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::optional<QString> failure = HighScoreFile(game + "/hsco.dat").write(HighScoreTable::cleared());
    QFile::setPermissions(game, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(failure.has_value());
    EXPECT_EQ(folder.bytesOf("game/hsco.dat"), kStored);
}

struct PlaceCase {
    const char* what;
    // Prepares the folder and returns the path whose replaceability is asked.
    QString (*prepare)(const TestFolder& folder);
    bool replaceable;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.what;
}

class Replaceable : public testing::TestWithParam<PlaceCase> {};

TEST_P(Replaceable, OnlyWhereTheRewriteCanSucceed)
{
    const TestFolder folder;
    const QString path = GetParam().prepare(folder);
    EXPECT_EQ(HighScoreFile::canReplace(path), GetParam().replaceable);
    // Asking leaves nothing behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(".hsco-probe").size(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, Replaceable,
    testing::Values(PlaceCase{"existing_file",
                              [](const TestFolder& folder) {
                                  folder.put("hsco.dat", kStored);
                                  return folder.filePath("hsco.dat");
                              },
                              true},
                    PlaceCase{"missing_file_in_a_writable_folder",
                              [](const TestFolder& folder) { return folder.filePath("hsco.dat"); }, true},
                    PlaceCase{"directory_in_the_way",
                              [](const TestFolder& folder) {
                                  QDir(folder.path()).mkdir("hsco.dat");
                                  return folder.filePath("hsco.dat");
                              },
                              false},
                    PlaceCase{"missing_folder",
                              [](const TestFolder& folder) { return folder.filePath("gone/hsco.dat"); }, false},
                    PlaceCase{"file_in_the_way_of_the_folder",
                              [](const TestFolder& folder) {
                                  folder.put("blocker", "x");
                                  return folder.filePath("blocker/hsco.dat");
                              },
                              false}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.what); });

TEST(HighScoreFile, ReadOnlyFolderIsNotReplaceable)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    const TestFolder folder;
    QDir(folder.path()).mkdir("game");
    const QString game = folder.filePath("game");
    ASSERT_TRUE(QFile::setPermissions(game, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(HighScoreFile::canReplace(game + "/hsco.dat"));
    QFile::setPermissions(game, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Place, BesideTheProgramWhenItCanBeWrittenThere)
{
    const TestFolder program;
    const TestFolder data;
    const HighScoreFile file = HighScoreFile::choose(program.path(), data.filePath("kevora"));
    EXPECT_EQ(file.path(), program.filePath("hsco.dat"));
    EXPECT_EQ(file.write(HighScoreTable::cleared()), std::nullopt);
    EXPECT_EQ(program.bytesOf("hsco.dat"), kCleared);
    EXPECT_EQ(data.bytesOf("kevora/hsco.dat"), "<missing>");
}

// Regression: in an installed game the folder beside the program is read-only, and
// every score was lost in silence.
TEST(Place, UnwritableProgramFolderFallsBackToTheDataFolderSeededFromBesideTheProgram)
{
    const TestFolder program;
    const TestFolder data;
    program.put("hsco.dat", kStored);
    const QString besideProgram = program.filePath("hsco.dat");
    const HighScoreFile file = HighScoreFile::choose(program.path(), data.filePath("kevora"),
                                                     [&](const QString& path) { return path != besideProgram; });
    EXPECT_EQ(file.path(), data.filePath("kevora/hsco.dat"));

    // Until the first write there, the table beside the program is the one read.
    EXPECT_EQ(file.read(), HighScoreTable::fromBytes(kStored));

    const HighScoreTable next = file.read().withEntry(1, QStringLiteral("Eve"), 900);
    EXPECT_EQ(file.write(next), std::nullopt);
    EXPECT_EQ(data.bytesOf("kevora/hsco.dat"), "Eve\r\n900\r\nAnna\r\n500\r\nBert\r\n400\r\nCilla\r\n300\r\n");
    EXPECT_EQ(program.bytesOf("hsco.dat"), kStored);
    EXPECT_EQ(file.read(), next);

    // Clear in the new place does not bring the old table back.
    EXPECT_EQ(file.write(HighScoreTable::cleared()), std::nullopt);
    EXPECT_EQ(file.read(), HighScoreTable::cleared());
}

TEST(Place, AtStartUpIsBesideTheProgramsOwnFileNotTheWorkingFolder)
{
    const TestFolder elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const HighScoreFile file = HighScoreFile::atStartUp();
    QDir::setCurrent(before);
    if (HighScoreFile::canReplace(QDir(QCoreApplication::applicationDirPath()).filePath("hsco.dat")))
        EXPECT_EQ(file.path(), QDir(QCoreApplication::applicationDirPath()).filePath("hsco.dat"));
    else
        EXPECT_EQ(file.seedPath(), QDir(QCoreApplication::applicationDirPath()).filePath("hsco.dat"));
}

TEST(Place, NoDataFolderKeepsTheFileBesideTheProgram)
{
    const TestFolder program;
    const HighScoreFile file = HighScoreFile::choose(program.path(), QString(), [](const QString&) { return false; });
    EXPECT_EQ(file.path(), program.filePath("hsco.dat"));
    EXPECT_EQ(file.seedPath(), QString());
}

TEST(Place, DirectoryInTheWayBesideTheProgramFallsBackWithTheRealTest)
{
    const TestFolder program;
    const TestFolder data;
    QDir(program.path()).mkdir("hsco.dat");
    const HighScoreFile file = HighScoreFile::choose(program.path(), data.path());
    EXPECT_EQ(file.path(), data.filePath("hsco.dat"));
    EXPECT_EQ(file.read(), HighScoreTable::cleared());
    EXPECT_EQ(file.write(HighScoreTable::cleared()), std::nullopt);
    EXPECT_EQ(data.bytesOf("hsco.dat"), kCleared);
}

}  // namespace
