/*
 * Plays a real main window to the end of a game over a high-score file in a test folder, and
 * checks the order of what follows: the name prompt, the rewritten file, the high-score window
 * and, last, the GAME and OVER! labels. The fixture supplies the file, the window and a nearly
 * full board that ends the game within a few ticks. A prompt blocks the tick that opened it, so
 * its answer has to be registered before play starts, and whatever must be known about that moment
 * is recorded inside the answer. The menu's show and clear actions are checked on the same file.
 */
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "board_text.h"
#include "filesystem_paths.h"
#include "high_score_setup.h"
#include "high_score_window.h"
#include "main_window.h"
#include "modal_answer.h"
#include "queued_random.h"
#include "test_folder.h"
#include "test_window.h"

namespace {

using namespace kevora;

// The name must be the object name of a label that exists in the window, since the result of the
// search is used directly.
QString labelText(QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

HighScoreWindow* openHighScoreWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A closed window can remain among the top-level widgets until its deletion is carried
        // out, so being visible is part of the test.
        if (auto* window = qobject_cast<HighScoreWindow*>(widget); window != nullptr && window->isVisible())
            return window;
    }
    return nullptr;
}

// What the main window showed when the high-score window first appeared.
class ShowWatcher : public QObject {
public:
    // Filtering on the application catches events of objects that do not exist yet, and the
    // high-score window is created only during the game's end.
    explicit ShowWatcher(QWidget& mainWindow) : mainWindow(mainWindow) { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the window itself receives the event, so the label is read at the
        // earliest moment of showing. Only the first Show counts; later ones must not overwrite
        // what was seen.
        if (event->type() == QEvent::Show && qobject_cast<HighScoreWindow*>(watched) != nullptr && !seen) {
            seen = true;
            gameLabelWhenShown = labelText(mainWindow, "viesti");
        }
        // False passes the event on to its receiver; true would swallow it and disturb the very
        // window being watched.
        return false;
    }

    QWidget& mainWindow;
    bool seen = false;
    QString gameLabelWhenShown;
};

class GameOverFlow : public testing::Test {
protected:
    GameOverFlow()
    {
        folder.put("hsco.dat", "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n");
    }
    ~GameOverFlow() override
    {
        // High-score windows are top-level and outlive the main window, so one left open would be
        // found by the next test.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<HighScoreWindow*>(widget) != nullptr)
                widget->close();
        }
        // Deletion after a close is only posted, and no event loop runs here to deliver it, so it
        // is forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<test::TestWindow> makeWindow()
    {
        // The first triple is the piece that locks, the second the spawn that finds its cells
        // filled. The setup ignores its argument and always names the folder's file, with no seed,
        // so the player's own table is not touched.
        auto window = std::make_unique<test::TestWindow>(std::vector<QueuedRandom::Triple>{{1, 2, 3}, {1, 2, 3}},
            [this](const QString&) { return HighScoreSetup{HighScorePlace{folder.filePath("hsco.dat"), {}}}; });
        window->show();
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Sound off: the lock would otherwise wait for its sound.
        window->game().toggleSound();
        return window;
    }

    void playToTheEnd(test::TestWindow& window, std::int16_t scoreBeforeLock)
    {
        // A piece of colours 1, 2, 3 locks on the spawn row at once, and the next
        // spawn ends the game.
        test::setPlayfield(window.game().state, test::nearlyFullMiddle());
        // The lock itself adds 2 points, so 350 here is 352 when the table is asked.
        window.game().state.score = scoreBeforeLock;
        // The bound of three ticks makes a game that fails to end show up in the checks instead of
        // looping forever.
        for (int i = 0; i < 3 && window.game().state.ended == 0; ++i)
            window.runTick();
    }

    const TestFolder folder;
};

TEST_F(GameOverFlow, NewEntryIsAskedWrittenAndShownBeforeGameOver)
{
    auto window = makeWindow();
    ShowWatcher watcher(*window);

    // Copies of what held while the prompt was open; by the time playToTheEnd() returns, the file,
    // the labels and the state have moved on.
    struct UnderThePrompt {
        bool asked = false;
        QString gameLabel;
        std::string fileBytes;
        bool highScoreWindowOpen = true;
        GameState before;
        bool mainWindowBlocked = false;
    } under;
    answerNextModal<QInputDialog>([&](QInputDialog* dialog) {
        under.asked = true;
        under.gameLabel = labelText(*window, "viesti");
        under.fileBytes = folder.bytesOf("hsco.dat");
        under.highScoreWindowOpen = openHighScoreWindow() != nullptr;
        // Either a disabled window or the dialog being the active modal widget means that the
        // player cannot reach the game.
        under.mainWindowBlocked = !window->isEnabled() || QApplication::activeModalWidget() == dialog;
        // What a tick or a key does under the prompt is tested with the main window.
        under.before = window->game().state;
        dialog->setTextValue(QStringLiteral("Zo\u00eb"));
        dialog->accept();
    });

    playToTheEnd(*window, 350);

    ASSERT_TRUE(under.asked);
    EXPECT_EQ(under.gameLabel, "");
    EXPECT_EQ(under.fileBytes, "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n");
    EXPECT_FALSE(under.highScoreWindowOpen);
    EXPECT_TRUE(under.mainWindowBlocked);
    EXPECT_EQ(under.before.ended, 0) << "the game is marked over only once the name is in";

    // 352 is below 400 and above 300, so the entry goes in at rank 3, C moves to rank 4 and D
    // drops out. The name is written as UTF-8, two bytes for its last letter.
    EXPECT_EQ(folder.bytesOf("hsco.dat"), "A\r\n500\r\nB\r\n400\r\nZo\xc3\xab\r\n352\r\nC\r\n300\r\n");
    HighScoreWindow* shown = openHighScoreWindow();
    ASSERT_NE(shown, nullptr);
    // The labels count from 0, so rank 3 is index 2.
    EXPECT_EQ(shown->nameLabel(2)->text(), QStringLiteral("Zo\u00eb"));
    EXPECT_EQ(shown->scoreLabel(2)->text(), "352");
    EXPECT_FALSE(shown->windowIcon().isNull());
    ASSERT_TRUE(watcher.seen);
    EXPECT_EQ(watcher.gameLabelWhenShown, "");
    EXPECT_EQ(labelText(*window, "viesti"), "GAME");
    EXPECT_EQ(labelText(*window, "viesti2"), "OVER!");
    EXPECT_EQ(window->game().state.ended, 1);
}

TEST_F(GameOverFlow, ScoreThatBeatsNothingAsksNothingAndStillEndsTheGame)
{
    auto window = makeWindow();
    int prompts = 0;
    // Were a prompt to open, answer it so the test fails rather than hangs.
    answerNextModal<QInputDialog>([&](QInputDialog* dialog) {
        ++prompts;
        dialog->reject();
    });
    // Even with the 2 points of the lock the score stays below 100, the lowest in the table.
    playToTheEnd(*window, 0);
    // Gives a prompt or window that was merely posted to the event loop time to appear before its
    // absence is checked.
    QTest::qWait(50);
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(folder.bytesOf("hsco.dat"), "A\r\n500\r\nB\r\n400\r\nC\r\n300\r\nD\r\n100\r\n");
    EXPECT_EQ(openHighScoreWindow(), nullptr);
    EXPECT_EQ(labelText(*window, "viesti"), "GAME");
    EXPECT_EQ(labelText(*window, "viesti2"), "OVER!");
}

TEST_F(GameOverFlow, HighscoreMenuShowsAndClears)
{
    auto window = makeWindow();
    window->findChild<QAction*>(QStringLiteral("shw"))->trigger();
    HighScoreWindow* shown = openHighScoreWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->nameLabel(0)->text(), "A");

    window->findChild<QAction*>(QStringLiteral("clrhgh"))->trigger();
    EXPECT_EQ(folder.bytesOf("hsco.dat"), "Brunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\nBrunkel\r\n0\r\n");
    window->findChild<QAction*>(QStringLiteral("shw"))->trigger();
    // Showing again while the window is open returns the same window with the names it read at
    // first, although the file has been cleared.
    EXPECT_EQ(openHighScoreWindow(), shown);
    EXPECT_EQ(shown->nameLabel(0)->text(), "A");

    // The high-score window stays open when the main window closes; the program
    // runs on until it is closed too.
    window->close();
    EXPECT_EQ(openHighScoreWindow(), shown);
    EXPECT_TRUE(shown->isVisible());
}

}  // namespace
