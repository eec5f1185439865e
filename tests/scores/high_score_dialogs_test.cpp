/*
 * Runs the high-score logic with its real Qt dialogs on a file in a test folder. Desktop joins the
 * file store, the widgets and the scores: an update asks for a name through the widgets, rewrites
 * the file through the store and reports a failed save in a message box. Tests that are not about
 * the prompt put in an asker that answers at once. The last group follows the life of the
 * high-score window, which is deleted some time after it is closed, so those tests decide
 * themselves when that deletion happens.
 */
#include "high_score_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <ostream>

#include "failure_message.h"
#include "filesystem_paths.h"
#include "high_score_file.h"
#include "high_scores.h"
#include "modal_answer.h"
#include "name_prompt.h"
#include "test_folder.h"

namespace {

using kevora::HighScoreFile;
using kevora::HighScorePlace;
using kevora::HighScores;
using kevora::HighScoreDialogs;

const std::string kStored = "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n";

// The desktop's high scores on a table of the test's own.
struct Desktop {
    // By default the name and the failure go through the real dialogs, which block until answered,
    // so a test using them must call answerNextModal() first.
    explicit Desktop(const std::filesystem::path& file,
                     HighScoreDialogs::NameAsker asker = &kevora::askName,
                     HighScoreDialogs::FailureReporter reporter = &kevora::showFailureMessage)
        : widgets(nullptr, std::move(asker), std::move(reporter)), scores(HighScorePlace{file, {}}, store, widgets)
    {
    }
    ~Desktop()
    {
        // This runs while widgets is still alive and removes an open window at once; with no
        // window the pointer is null and delete does nothing.
        delete widgets.window();
    }

    // The order matters: members are built from the top down, and scores is built from store and
    // widgets.
    HighScoreFile store;
    HighScoreDialogs widgets;
    HighScores scores;
};

TEST(FailureMessage, TellsThePlayerInAWarningBoxTitledHighscore)
{
    const TestFolder folder;
    // A rewrite that cannot succeed even for root: the temporary file's name would
    // be longer than the file system allows.
    const std::string name(250, 'h');
    // 250 characters are within the usual limit of 255 for a file name, so the table itself can be
    // stored. A temporary name that adds a dot and six characters comes to 257 and is refused.
    folder.put(name, kStored);
    Desktop desktop(folder.filePath(name), [](QWidget*) { return QStringLiteral("New"); });
    QString shown;
    answerNextModal<QMessageBox>([&shown](QMessageBox* box) {
        shown = box->windowTitle() + "|" + box->text();
        box->accept();
    });
    // 600 beats the first entry, so a name is asked for and a save is tried. The update still
    // returns true when that save fails.
    EXPECT_TRUE(desktop.scores.update(600));
    EXPECT_TRUE(shown.startsWith("Highscore|The high-score table could not be saved.\n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(kevora::fromPath(folder.filePath(name)))) << shown.toStdString();
    // The failed save must leave the old table byte for byte.
    EXPECT_EQ(folder.bytesOf(name), kStored);
}

// One way to answer the prompt, and the name that must then stand in the file.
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
    folder.put("hsco.dat", kStored);
    Desktop desktop(folder.filePath("hsco.dat"));
    QString seen;
    bool modal = false;
    answerNextModal<QInputDialog>([&](QInputDialog* dialog) {
        seen = dialog->windowTitle() + "|" + dialog->labelText() + "|" + dialog->textValue();
        modal = dialog->isModal();
        // The text is filled in before a cancel too, so the cancelled case proves that typed text
        // is dropped and an empty name stored.
        dialog->setTextValue(QString::fromUtf8(GetParam().typed));
        if (GetParam().accept)
            dialog->accept();
        else
            dialog->reject();
    });

    // 450 lies between 500 and 400: the new entry takes rank 2 and D falls out.
    EXPECT_TRUE(desktop.scores.update(450));

    // Nothing follows the last bar because the field opens empty.
    EXPECT_EQ(seen, "Highscore|Give your name for the highscore:|");
    EXPECT_TRUE(modal);
    EXPECT_EQ(folder.bytesOf("hsco.dat"),
              "A\r\n500\r\n" + std::string(GetParam().storedName) + "\r\n450\r\nB\r\n400\r\nC\r\n300\r\n");
}

// Blanks around a typed name are kept, and confirming an empty field stores the same empty name as
// cancelling.
INSTANTIATE_TEST_SUITE_P(Answers, Prompt,
                         testing::Values(PromptAnswer{"typed", true, " Zo\xc3\xab ", " Zo\xc3\xab "},
                                         PromptAnswer{"confirmed_empty", true, "", ""},
                                         PromptAnswer{"cancelled", false, "typed then cancelled", ""}),
                         [](const testing::TestParamInfo<PromptAnswer>& info) { return std::string(info.param.what); });

void deleteClosedWindows()
{
    // Without a running event loop a posted deletion is not carried out, so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Show : public testing::Test {
protected:
    // The body runs after the members are built, so Desktop exists before the file does. This
    // works because the table is read when it is needed, not when Desktop is made.
    Show() { folder.put("hsco.dat", kStored); }
    ~Show() override
    {
        // A test may have closed its window and seen it deleted, in which case there is nothing to
        // close.
        if (desktop.widgets.window() != nullptr)
            desktop.widgets.window()->close();
        deleteClosedWindows();
    }

    // Declared before desktop, whose initialiser asks it for a path.
    const TestFolder folder;
    Desktop desktop{folder.filePath("hsco.dat"), [](QWidget*) { return QStringLiteral("New"); }};
};

TEST_F(Show, TwiceGivesOneWindowThatKeepsWhatItReadUntilReopened)
{
    desktop.scores.show();
    // A QPointer turns null when its window is deleted, which a plain pointer could not show.
    QPointer<kevora::HighScoreWindow> first = desktop.widgets.window();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());

    // A new entry and a Clear while it is open: it only comes to the front.
    EXPECT_TRUE(desktop.scores.update(900));
    desktop.scores.clear();
    desktop.scores.show();
    EXPECT_EQ(desktop.widgets.window(), first.data());
    EXPECT_EQ(first->nameLabel(0)->text(), "A");
    EXPECT_EQ(first->scoreLabel(0)->text(), "500");

    // Closed and opened again, it shows the file as it is now.
    first->close();
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    desktop.scores.show();
    ASSERT_NE(desktop.widgets.window(), nullptr);
    // The clear came after the entry of 900, so a fresh read finds the cleared table and not the
    // new entry.
    EXPECT_EQ(desktop.widgets.window()->nameLabel(0)->text(), "Brunkel");
    EXPECT_EQ(desktop.widgets.window()->scoreLabel(0)->text(), "0");
}

// Regression: Show right after a close, before the closed window was deleted,
// raised the dying window and no window stayed on screen.
TEST_F(Show, RightAfterACloseOpensAFreshWindow)
{
    desktop.scores.show();
    QPointer<kevora::HighScoreWindow> first = desktop.widgets.window();
    first->close();
    // A different table tells a window that has read the file anew from the old one brought back.
    folder.put("hsco.dat", "Z\r\n7\r\nB\r\n4\r\nC\r\n3\r\nD\r\n1\r\n");
    desktop.scores.show();
    ASSERT_NE(desktop.widgets.window(), nullptr);
    // The closed window has not been deleted yet, so both objects exist and their addresses must
    // differ.
    EXPECT_NE(desktop.widgets.window(), first.data());
    EXPECT_TRUE(desktop.widgets.window()->isVisible());
    EXPECT_EQ(desktop.widgets.window()->nameLabel(0)->text(), "Z");
    deleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    // Deleting the old window late must not make the widgets forget the new one.
    EXPECT_NE(desktop.widgets.window(), nullptr);
}

}  // namespace
