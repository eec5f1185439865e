#include "high_scores.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "modal_answer.h"
#include "test_folder.h"

namespace {

using kevora::HighScoreFile;
using kevora::HighScores;
using kevora::HighScoreTable;

const QByteArray kMissing = "<missing>";

// The name prompt and the failure message, answered by the test.
struct Player {
    explicit Player(QString answer = QString()) : name(std::move(answer)) {}

    QString name;
    int asked = 0;
    std::vector<QString> failures;

    HighScores scoresIn(const QString& path)
    {
        return HighScores(
            HighScoreFile(path),
            [this](QWidget*) {
                ++asked;
                return name;
            },
            [this](QWidget*, const QString& reason) { failures.push_back(reason); });
    }
};

struct UpdateCase {
    const char* what;
    QByteArray before;  // kMissing: no file
    qint64 score;
    const char* name;
    bool newEntry;
    QByteArray after;
};

void PrintTo(const UpdateCase& c, std::ostream* os)
{
    *os << c.what;
}

class Update : public testing::TestWithParam<UpdateCase> {};

TEST_P(Update, AsksOnlyForANewEntryAndWritesTheNewTable)
{
    const UpdateCase& c = GetParam();
    const TestFolder folder;
    if (c.before != kMissing)
        folder.put("hsco.dat", c.before);
    Player player{QString::fromUtf8(c.name)};
    HighScores scores = player.scoresIn(folder.filePath("hsco.dat"));

    EXPECT_EQ(scores.update(c.score, nullptr), c.newEntry);

    EXPECT_EQ(player.asked, c.newEntry ? 1 : 0);
    EXPECT_EQ(folder.bytesOf("hsco.dat"), c.after);
    EXPECT_TRUE(player.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Update,
    testing::Values(
        UpdateCase{"equal_scores_are_not_beaten", "A\r\n500\r\nB\r\n400\r\nC\r\n400\r\nD\r\n100\r\n", 400, "New", true,
                   "A\r\n500\r\nB\r\n400\r\nC\r\n400\r\nNew\r\n400\r\n"},
        UpdateCase{"equal_to_the_leader_goes_below_it", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 500, "New",
                   true, "A\r\n500\r\nNew\r\n500\r\nB\r\n400\r\nC\r\n300\r\n"},
        UpdateCase{"rank_three", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 350, "New", true,
                   "A\r\n500\r\nB\r\n400\r\nNew\r\n350\r\nC\r\n300\r\n"},
        // Not rewritten at all: LF endings and the extra lines stay as they were.
        UpdateCase{"beating_nothing_keeps_the_bytes", "A\n500\nB\n400\nC\n300\nD\n100\nextra\n", 100, "New", false,
                   "A\n500\nB\n400\nC\n300\nD\n100\nextra\n"},
        UpdateCase{"out_of_order_table_takes_the_first_lower_rank", "A\r\n100\r\nB\r\n500\r\nC\r\n300\r\nD\r\n0\r\n",
                   200, "New", true, "New\r\n200\r\nA\r\n100\r\nB\r\n500\r\nC\r\n300\r\n"},
        UpdateCase{"big_stored_score_moves_down_unchanged",
                   "A\r\n10\r\nBig\r\n9999999999\r\nC\r\n40000\r\nD\r\n0\r\n", 20, "New", true,
                   "New\r\n20\r\nA\r\n10\r\nBig\r\n9999999999\r\nC\r\n40000\r\n"},
        UpdateCase{"stored_score_above_the_game_range_is_never_beaten",
                   "A\r\n40000\r\nB\r\n40000\r\nC\r\n40000\r\nD\r\n40000\r\n", 32767, "New", false,
                   "A\r\n40000\r\nB\r\n40000\r\nC\r\n40000\r\nD\r\n40000\r\n"},
        UpdateCase{"cancelled_prompt_stores_an_empty_name", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n", 450,
                   "", true, "A\r\n500\r\n\r\n450\r\nB\r\n400\r\nC\r\n300\r\n"},
        UpdateCase{"name_kept_as_typed", "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n", 6, "  Zo\xc3\xab, \"x\" ", true,
                   "  Zo\xc3\xab, \"x\" \r\n6\r\nA\r\n5\r\nB\r\n4\r\nC\r\n3\r\n"},
        UpdateCase{"missing_file_counts_as_cleared", kMissing, 2, "First", true,
                   "First\r\n2\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n"},
        UpdateCase{"missing_file_and_no_points_writes_nothing", kMissing, 0, "First", false, kMissing},
        UpdateCase{"unreadable_entries_count_as_cleared", "A\r\nlots\r\nB\r\n4\r\n", 1, "New", true,
                   "New\r\n1\r\nBrunkel\r\n0\r\nB\r\n4\r\nBrunkel\r\n0\r\n"}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.what); });

TEST(Clear, WritesTheClearedTableWhetherOrNotAFileWasThere)
{
    const QByteArray cleared = "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n";
    for (const QByteArray& before : {kMissing, QByteArray("A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\nmore\r\n")}) {
        const TestFolder folder;
        if (before != kMissing)
            folder.put("hsco.dat", before);
        Player player;
        HighScores scores = player.scoresIn(folder.filePath("hsco.dat"));
        scores.clear(nullptr);
        EXPECT_EQ(folder.bytesOf("hsco.dat"), cleared) << before.toStdString();
        EXPECT_EQ(player.asked, 0);
    }
}

TEST(Clear, NextEntryTakesRankOneOverBrunkel)
{
    const TestFolder folder;
    folder.put("hsco.dat", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n");
    Player player{QStringLiteral("Low")};
    HighScores scores = player.scoresIn(folder.filePath("hsco.dat"));
    scores.clear(nullptr);
    EXPECT_TRUE(scores.update(2, nullptr));
    EXPECT_EQ(folder.bytesOf("hsco.dat"), "Low\r\n2\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n");
}

// A rewrite that cannot succeed even for root: the temporary file's name would be
// longer than the file system allows.
QString unwritablePath(const TestFolder& folder, const QByteArray& bytes)
{
    const QString name(250, u'h');
    folder.put(name, bytes);
    return folder.filePath(name);
}

TEST(FailedSave, IsReportedWithItsReasonAndTheGameGoesOn)
{
    const TestFolder folder;
    const QByteArray before = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";
    const QString path = unwritablePath(folder, before);
    Player player{QStringLiteral("New")};
    HighScores scores = player.scoresIn(path);

    EXPECT_TRUE(scores.update(600, nullptr));
    ASSERT_EQ(player.failures.size(), 1u);
    EXPECT_TRUE(player.failures.front().contains(QDir::toNativeSeparators(path)));
    EXPECT_EQ(folder.bytesOf(QFileInfo(path).fileName()), before);

    scores.clear(nullptr);
    EXPECT_EQ(player.failures.size(), 2u);
    EXPECT_EQ(folder.bytesOf(QFileInfo(path).fileName()), before);
}

// Regression: a file that was there but could not be read counted as the cleared
// table, and the next entry wrote over every score in it.
TEST(FailedSave, FileThatCannotBeReadIsLeftAloneAndReported)
{
    const TestFolder folder;
    folder.put("hsco.dat/kept", "A\r\n500\r\n");
    Player player{QStringLiteral("New")};
    HighScores scores = player.scoresIn(folder.filePath("hsco.dat"));

    EXPECT_FALSE(scores.update(600, nullptr));
    EXPECT_EQ(player.asked, 0);
    ASSERT_EQ(player.failures.size(), 1u);
    EXPECT_TRUE(player.failures.front().contains(QDir::toNativeSeparators(folder.filePath("hsco.dat"))));
    EXPECT_EQ(folder.bytesOf("hsco.dat/kept"), "A\r\n500\r\n");
}

TEST(FailedSave, TellsThePlayerInAMessageBox)
{
    const TestFolder folder;
    const QString path = unwritablePath(folder, "A\r\n5\r\nB\r\n4\r\nC\r\n3\r\nD\r\n2\r\n");
    HighScores scores(HighScoreFile(path), [](QWidget*) { return QStringLiteral("New"); });
    QString shown;
    answerNextModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->windowTitle() + "|" + box->text();
        box->accept();
    });
    EXPECT_TRUE(scores.update(6, nullptr));
    EXPECT_TRUE(shown.startsWith("Highscore|The high-score table could not be saved.")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << shown.toStdString();
}

struct PromptAnswer {
    const char* what;
    bool accept;
    const char* typed;
    const char* storedName;
};

void PrintTo(const PromptAnswer& c, std::ostream* os)
{
    *os << c.what;
}

class Prompt : public testing::TestWithParam<PromptAnswer> {};

TEST_P(Prompt, IsTheModalNameDialogAndItsAnswerIsStored)
{
    const TestFolder folder;
    folder.put("hsco.dat", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n");
    HighScores scores(HighScoreFile(folder.filePath("hsco.dat")));
    QString seen;
    bool modal = false;
    answerNextModal<QInputDialog>([&](QInputDialog* dialog) {
        seen = dialog->windowTitle() + "|" + dialog->labelText() + "|" + dialog->textValue();
        modal = dialog->isModal();
        dialog->setTextValue(QString::fromUtf8(GetParam().typed));
        if (GetParam().accept)
            dialog->accept();
        else
            dialog->reject();
    });

    EXPECT_TRUE(scores.update(450, nullptr));

    EXPECT_EQ(seen, "Highscore|Give your name for the highscore:|");
    EXPECT_TRUE(modal);
    EXPECT_EQ(folder.bytesOf("hsco.dat"),
              "A\r\n500\r\n" + QByteArray(GetParam().storedName) + "\r\n450\r\nB\r\n400\r\nC\r\n300\r\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, Prompt,
                         testing::Values(PromptAnswer{"typed", true, " Zo\xc3\xab ", " Zo\xc3\xab "},
                                         PromptAnswer{"confirmed_empty", true, "", ""},
                                         PromptAnswer{"cancelled", false, "typed then cancelled", ""}),
                         [](const testing::TestParamInfo<PromptAnswer>& info) { return std::string(info.param.what); });

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Show : public testing::Test {
protected:
    Show() { folder.put("hsco.dat", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n"); }
    ~Show() override
    {
        if (scores.window() != nullptr)
            scores.window()->close();
        deleteClosedWindows();
    }

    const TestFolder folder;
    Player player;
    HighScores scores = player.scoresIn(folder.filePath("hsco.dat"));
};

TEST_F(Show, TwiceGivesOneWindowReadOnce)
{
    scores.show();
    QPointer<kevora::HighScoreWindow> first = scores.window();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());

    // A new entry and a Clear while it is open: it only comes to the front.
    player.name = QStringLiteral("New");
    EXPECT_TRUE(scores.update(900, nullptr));
    scores.clear(nullptr);
    scores.show();
    EXPECT_EQ(scores.window(), first.data());
    EXPECT_EQ(first->nameLabel(0)->text(), "A");
    EXPECT_EQ(first->scoreLabel(0)->text(), "500");

    // Closed and opened again, it shows the file as it is now.
    first->close();
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    scores.show();
    ASSERT_NE(scores.window(), nullptr);
    EXPECT_EQ(scores.window()->nameLabel(0)->text(), "Brunkel");
    EXPECT_EQ(scores.window()->scoreLabel(0)->text(), "0");
}

// Regression: Show right after a close, before the closed window was deleted,
// raised the dying window and no window stayed on screen.
TEST_F(Show, RightAfterACloseOpensAFreshWindow)
{
    scores.show();
    QPointer<kevora::HighScoreWindow> first = scores.window();
    first->close();
    folder.put("hsco.dat", "Z\r\n7\r\nB\r\n4\r\nC\r\n3\r\nD\r\n1\r\n");
    scores.show();
    ASSERT_NE(scores.window(), nullptr);
    EXPECT_NE(scores.window(), first.data());
    EXPECT_TRUE(scores.window()->isVisible());
    EXPECT_EQ(scores.window()->nameLabel(0)->text(), "Z");
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(scores.window(), nullptr);
}

}  // namespace
