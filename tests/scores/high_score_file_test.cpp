#include "high_score_file.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include "filesystem_paths.h"
#include "high_score_place.h"
#include "store_contract.h"

namespace store_contract {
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
    QDir::setCurrent(before);
    const std::filesystem::path beside = kevora::toPath(QCoreApplication::applicationDirPath()) / "hsco.dat";
    HighScoreFile store;
    if (store.canReplace(beside))
        EXPECT_EQ(place.file, beside);
    else
        EXPECT_EQ(place.seed, beside);
}

TEST(Place, FolderInTheWayBesideTheProgramFallsBackWithTheRealTest)
{
    const TestFolder program;
    const TestFolder data;
    std::filesystem::create_directory(program.filePath("hsco.dat"));
    HighScoreFile store;
    const HighScorePlace place = HighScorePlace::choose(program.path(), data.path(), store);
    EXPECT_EQ(place.file, data.filePath("hsco.dat"));
    EXPECT_EQ(place.seed, program.filePath("hsco.dat"));
}

TEST(Paths, NamesThatAreNotAsciiSurviveTheWayThroughQt)
{
    const TestFolder folder;
    const QString name = QString::fromUtf8("J\xc3\xb6rg \xe2\x82\xac.dat");
    const std::filesystem::path path = kevora::toPath(kevora::fromPath(folder.path()) + "/" + name);
    HighScoreFile store;
    ASSERT_EQ(store.replace(path, store_contract::kStored), std::nullopt);
    EXPECT_EQ(folder.bytesOf("J\xc3\xb6rg \xe2\x82\xac.dat"), store_contract::kStored);
    EXPECT_EQ(kevora::fromPath(path).section('/', -1), name);
}

}  // namespace
