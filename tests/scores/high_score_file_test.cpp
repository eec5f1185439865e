/*
 * Checks where the high-score table is kept and that its store works on real files through Qt. The
 * shared store contract is run on HighScoreFile, and the tests of its own then cover the choice of
 * place: beside the program if the file there can be replaced, otherwise in the per-user data
 * folder with the file beside the program as seed. Some tests change the working folder or the
 * environment, which belong to the whole process, and put them back.
 */
#include "high_score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <fstream>

#include <gtest/gtest.h>

#include "filesystem_paths.h"
#include "high_score_place.h"
#include "user_data_folder.h"
#include "store_contract.h"

namespace store_contract {
// Must stand in the namespace that defines the suite, as the macro uses names declared there.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, StoreContract, kevora::HighScoreFile);
}

namespace {

using kevora::HighScoreFile;
using kevora::HighScorePlace;

TEST(Place, AtStartUpIsBesideTheProgramsOwnFileNotTheWorkingFolder)
{
    const TestFolder elsewhere;
    const QString before = QDir::currentPath();
    QDir::setCurrent(kevora::fromPath(elsewhere.path()));
    const HighScorePlace place = HighScoreFile::placeAtStartUp();
    // Restored before the checks, so that a failure cannot leave later tests in a folder that is
    // about to vanish.
    QDir::setCurrent(before);
    const std::filesystem::path beside = kevora::toPath(QCoreApplication::applicationDirPath()) / "hsco.dat";
    HighScoreFile store;
    // Whether the program's folder can be written depends on the machine, so both outcomes are
    // accepted, each with its own field.
    if (store.canReplace(beside))
        EXPECT_EQ(place.file, beside);
    else
        EXPECT_EQ(place.seed, beside);
}

TEST(Place, FolderInTheWayBesideTheProgramFallsBackWithTheRealTest)
{
    const TestFolder program;
    const TestFolder data;
    // A folder of that name cannot be replaced by a file, whatever rights the user has.
    std::filesystem::create_directory(program.filePath("hsco.dat"));
    HighScoreFile store;
    const HighScorePlace place = HighScorePlace::choose(program.path(), data.path(), store);
    EXPECT_EQ(place.file, data.filePath("hsco.dat"));
    EXPECT_EQ(place.seed, program.filePath("hsco.dat"));
}

// Players' tables stay where earlier versions put them through Qt's standard paths.
TEST(Place, PerUserFolderIsWhereQtPutsTheApplicationsData)
{
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    // Kept apart from the value, since an unset variable and an empty one both read as empty.
    const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const TestFolder program;
    std::filesystem::create_directory(program.filePath("hsco.dat"));  // never beside it
    // The empty string stands for the variable being unset.
    for (const char* dataHome : {"", "/var/tmp/kevora-data-home"}) {
        if (*dataHome != '\0')
            qputenv("XDG_DATA_HOME", dataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        const QString qtsFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        HighScoreFile store;
        const std::filesystem::path chosen =
            HighScorePlace::choose(program.path(), kevora::userDataFolder(QCoreApplication::applicationName().toStdString()), store).file;
        EXPECT_EQ(chosen, kevora::toPath(qtsFolder) / "hsco.dat") << dataHome;
    }
    if (hadData)
        qputenv("XDG_DATA_HOME", savedData);
    else
        qunsetenv("XDG_DATA_HOME");
}

// Regression: a game killed in the middle of a save left its temporary file beside
// the table for good.
TEST(Place, AtStartUpTheTemporaryFilesOfCutShortSavesAreCleared)
{
    const std::filesystem::path table = HighScoreFile::placeAtStartUp().file;
    std::filesystem::path leftover = table;
    // += adds to the file name itself, where /= would start a new path part.
    leftover += ".Ab3dE9";
    // The table may belong in a per-user folder that has not been made yet.
    std::filesystem::create_directories(table.parent_path());
    std::ofstream(leftover) << "cut short";
    ASSERT_TRUE(std::filesystem::exists(leftover));
    // Choosing the place again is what clears the leftover.
    EXPECT_EQ(HighScoreFile::placeAtStartUp().file, table);
    EXPECT_FALSE(std::filesystem::exists(leftover));
}

TEST(Paths, NamesThatAreNotAsciiSurviveTheWayThroughQt)
{
    const TestFolder folder;
    const QString name = QString::fromUtf8("J\xc3\xb6rg \xe2\x82\xac.dat");
    const std::filesystem::path path = kevora::toPath(kevora::fromPath(folder.path()) + "/" + name);
    HighScoreFile store;
    // No value means that no error occurred.
    ASSERT_EQ(store.replace(path, store_contract::kStored), std::nullopt);
    EXPECT_EQ(folder.bytesOf("J\xc3\xb6rg \xe2\x82\xac.dat"), store_contract::kStored);
    EXPECT_EQ(kevora::fromPath(path).section('/', -1), name);
}

}  // namespace
