/*
 * Runs the main window of a falling-piece game under Qt Test and checks its layout, menus, keys,
 * ticks, game over, About window and high-score table. Each test except the one on the name prompt
 * builds a Fixture, which owns a fresh window with queued pieces and a score table that cannot be
 * beaten. A test then sends keys, triggers menu actions or calls runTick directly, and reads the
 * result from the window's GameState, its labels or its drawn image. Calling runTick by hand keeps
 * the rules tests independent of the one-second clock; the prompt and lock tests start that clock
 * themselves, at 1 ms.
 */
#include <QtTest>

#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <iterator>

#include "board_text.h"
#include "filesystem_paths.h"
#include "key_codes.h"
#include "main_window.h"
#include "queued_random.h"
#include "test_window.h"

using namespace kevora;
using kevora::test::setPlayfield;
using kevora::test::TestWindow;
using kevora::test::answeredBy;

// QFETCH and addColumn carry values through Qt's meta-type system, so the alignment column of the
// layout table needs this declaration, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(Qt::Alignment)

namespace {

// The playfield shared by the two ways of ending a game here: Fixture::endTheGame and the name
// prompt test both load it and then let ticks run.
const QStringList kNearlyFullMiddle = kevora::test::nearlyFullMiddle();

// Resolves a receiver name from the key tests to a widget. An unknown name gives null, which the
// caller checks before sending anything.
QWidget* widgetNamed(QWidget& root, const QString& name)
{
    // findChild looks only at descendants, so a name that belongs to the window itself has to be
    // matched before the search.
    if (root.objectName() == name)
        return &root;
    // The menu bar and the client area are reached through QMainWindow's accessors rather than by
    // object name. The casts are unchecked, so these two names may be used only when root is a
    // QMainWindow.
    if (name == QLatin1String("menubar"))
        return static_cast<QMainWindow&>(root).menuBar();
    if (name == QLatin1String("client"))
        return static_cast<QMainWindow&>(root).centralWidget();
    return root.findChild<QWidget*>(name);
}

// The label must exist: the result of findChild is dereferenced at once, so a misspelt name
// crashes the test instead of failing it.
QString labelText(QWidget& root, const char* name)
{
    return root.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Gives null when no action has that object name. Callers trigger the result directly, so names
// must match those checked in menusAndTheirShortcut.
QAction* action(QWidget& root, const char* name)
{
    return root.findChild<QAction*>(QString::fromLatin1(name));
}

// Hands a key press straight to one widget, whatever has the focus and without passing the
// shortcut handling. autoRepeat marks the press as one generated by a held key.
void sendKey(QWidget* receiver, Qt::Key key, bool autoRepeat = false)
{
    // sendEvent is synchronous and does not take ownership, so the event can live on the stack and
    // its direct effects are there to read when the call returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(receiver, &press);
}

// The test window, with a table no game here can enter.
struct Fixture {
    // Made before the window, whose prompt it answers, and gone after it.
    test::ScriptedPlayer player;

    // Both default triples are the same, so the first colour is 1 and an Up key brings 3 to the
    // front whichever of them is falling. The callback holds this, so a Fixture must stay at the
    // address where it was built.
    Fixture(std::initializer_list<QueuedRandom::Triple> pieces = {{1, 2, 3}, {1, 2, 3}})
        : window(std::make_unique<TestWindow>(std::vector<QueuedRandom::Triple>(pieces),
                                              [this](const QString& path) { return unbeatenScores(path); }))
    {
    }

    // No game's end opens the name prompt; should one open all the same, the player
    // answers at once instead of the test waiting for one.
    HighScoreSetup unbeatenScores(const QString& path)
    {
        QFile file(path);
        // Fills every rank with 32767, the largest value of the 16-bit score. A score has to
        // exceed an entry to enter the table, and none can.
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("a\r\n32767\r\n").repeated(HighScoreTable::kRanks));
        // The local QFile closes, and so flushes, when this function returns. The table is
        // therefore complete on disk before the window receives the setup that points to it.
        return answeredBy(player, path);
    }

    // Brings the game to its end through ordinary ticks rather than by setting the ended flag, so
    // the rules and the labels go through their real game-over path.
    void endTheGame()
    {
        setPlayfield(window->game().state, kNearlyFullMiddle);
        // Stops at the first tick that sets ended, and after three ticks at the latest, so a game
        // that fails to end cannot hang the test. Callers must check the outcome themselves.
        for (int i = 0; i < 3 && window->game().state.ended == 0; ++i)
            window->runTick();
    }

    std::unique_ptr<TestWindow> window;
};

// The test window, counting what the rules draw and label.
class CountingWindow final : public TestWindow {
public:
    using TestWindow::TestWindow;

    // This override and the three after it count first and then forward to the base, so the window
    // draws and labels as usual while being counted.
    void tyhjenna(const GameState& state) override
    {
        ++calls;
        TestWindow::tyhjenna(state);
    }
    void laitapalikat(const GameState& state) override
    {
        ++calls;
        TestWindow::laitapalikat(state);
    }
    void drawBoard(const GameState& state) override
    {
        ++calls;
        TestWindow::drawBoard(state);
    }
    void scoreLabel(const GameState& state) override
    {
        ++calls;
        TestWindow::scoreLabel(state);
    }

    // A running total that also includes ordinary drawing. Only the difference between two
    // readings says what happened in between.
    int calls = 0;
};

// The rules events that can reach the window while the name prompt, opened inside a
// tick, runs its own event loop.
struct UnderPromptEvent {
    const char* name;
    // A plain function pointer, so the table's lambdas can capture nothing and must reach
    // everything through the window they are given.
    void (*deliver)(TestWindow& window);
};

const UnderPromptEvent kUnderPromptEvents[] = {
    {"twenty ticks falling due",
     [](TestWindow& w) {
         // Twenty exceeds the playfield's 11 rows, so ticks that were not dropped would have ample
         // room to carry a piece down and lock it.
         for (int i = 0; i < 20; ++i)
             w.runTick();
     }},
    {"Left pressed", [](TestWindow& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Left); }},
    {"F2 pressed", [](TestWindow& w) { QTest::keyClick(w.windowHandle(), Qt::Key_F2); }},
    // A key or menu command that bypasses the dialog's modality altogether.
    {"P sent to the playfield", [](TestWindow& w) { sendKey(&w.surface(), Qt::Key_P); }},
    {"Down sent to the playfield", [](TestWindow& w) { sendKey(&w.surface(), Qt::Key_Down); }},
    {"New Game chosen", [](TestWindow& w) { action(w, "new")->trigger(); }},
    {"Toggle sound chosen", [](TestWindow& w) { action(w, "tgllesnd")->trigger(); }},
};

}  // namespace

// Qt Test calls the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once for each row with a new
// window.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void windowAfterStartUp();
    void firstPieceFallsWithoutCommand();
    void menusAndTheirShortcut_data();
    void menusAndTheirShortcut();
    void keysActWithTheFocusOnAnyControl_data();
    void keysActWithTheFocusOnAnyControl();
    void autoRepeatedKeysActEachTime();
    void repeatsThatPiledUpWhileTheGameWasBusyCountOnce_data();
    void repeatsThatPiledUpWhileTheGameWasBusyCountOnce();
    void otherKeysAreLeftToTheControls();
    void pShowsAndHidesPaused();
    void newGameStartsAfresh_data();
    void newGameStartsAfresh();
    void lockOnFullSpawnShowsGameOver();
    void rulesEventUnderTheNamePromptIsDropped_data();
    void rulesEventUnderTheNamePromptIsDropped();
    void toggleSoundTwiceGivesSoundOn();
    void repaintShowsTheBoardWithThePieceOnTop();
    void tickIntervalFollowsTheRules();
    void aboutOpenedTwiceGivesOneWindow();
    void aboutWindowKeepsGameKeysAway();
    void closingTheMainWindowStopsPlayButLeavesAbout();
    void waitForTheTablesLockRepaintsAndRunsNothingElse();
};

void MainWindowTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");  // invalid: the button text colour
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Qt::Alignment>("alignment");
    const QColor red(255, 0, 0), green(0, 255, 0), yellow(255, 255, 0);
    // The logo is two labels because its halves differ in colour. They share one pixel column: KE
    // covers x 248 to 280 and VORA starts at 280, so a shift in either geometry shows in the logo.
    QTest::newRow("logo KE") << "Label1_0" << QRect(248, 16, 33, 25) << "KE" << red << 15.75 << false
                             << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("logo VORA") << "Label1_1" << QRect(280, 16, 65, 25) << "VORA" << green << 15.75 << false
                               << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("Label2") << "Label2" << QRect(264, 112, 89, 25) << "SCORE:" << yellow << 12.75 << false
                            << Qt::Alignment(Qt::AlignHCenter);
    // The score text keeps a blank in front of its digits, here and in the later checks of \" 0\"
    // and \" 2\"; dropping it would break them all.
    QTest::newRow("Scr") << "Scr" << QRect(264, 144, 89, 25) << " 0" << yellow << 12.75 << false
                         << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("psLabel") << "psLabel" << QRect(248, 184, 105, 25) << "" << red << 15.75 << false
                             << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("viesti") << "viesti" << QRect(240, 232, 121, 33) << "" << QColor() << 18.0 << true
                            << Qt::Alignment(Qt::AlignHCenter);
    QTest::newRow("viesti2") << "viesti2" << QRect(240, 264, 121, 33) << "" << QColor() << 18.0 << true
                             << Qt::Alignment(Qt::AlignHCenter);
}

void MainWindowTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(Qt::Alignment, alignment);
    Fixture fixture;
    auto* label = fixture.window->centralWidget()->findChild<QLabel*>(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    // Rows with an invalid colour follow the palette, so they pass under any system theme. The
    // fixed red, green and yellow rows must match exactly.
    const QColor expected = colour.isValid() ? colour : fixture.window->palette().color(QPalette::ButtonText);
    QCOMPARE(label->palette().color(QPalette::WindowText), expected);
    // family() returns the name that was requested, not the font the system resolved it to, so
    // this holds on machines without that font installed.
    QCOMPARE(label->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    // The mask drops the vertical flags, so the table states only the horizontal alignment and a
    // label may be aligned vertically in any way.
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(QFontInfo(label->font()).family() != QString());
}

void MainWindowTest::windowAfterStartUp()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Kevora"));
    QCOMPARE(window.centralWidget()->size(), QSize(369, 368));
    // Equal minimum and maximum sizes are what make the window impossible to resize; the missing
    // maximize button alone would not.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The size follows from the grid: 7 columns of 32 pixels plus one give 225, and 11 rows of 32
    // plus one give 353.
    QCOMPARE(window.surface().geometry(), QRect(8, 8, 225, 353));
    QCOMPARE(window.surface().image().size(), QSize(225, 353));
    // Both sides of QCOMPARE are given the same type, so literals compared with the state's 16-bit
    // fields are cast throughout.
    QCOMPARE(window.game().state.soundOn, std::int16_t(1));
    QVERIFY(window.timer().isActive());
    QCOMPARE(window.timer().interval(), 1000);
    QVERIFY(!window.windowIcon().isNull());
    // The client area starts at (165, 123); the menu bar sits just above it.
    window.show();
    // Global positions mean something only once the window system has placed the window, so the
    // wait must come before the two mapToGlobal checks.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(165, 123));
    QCOMPARE(window.menuBar()->mapToGlobal(QPoint(0, window.menuBar()->height())), QPoint(165, 123));
}

void MainWindowTest::firstPieceFallsWithoutCommand()
{
    Fixture fixture;
    GameState& state = fixture.window->game().state;
    QCOMPARE(state.y1, std::int16_t(0));
    fixture.window->runTick();
    // One tick is one cell. With y1 at 32, the row is 32 / 32 + 1 = 2, since rows count from 1
    // while pixels count from 0.
    QCOMPARE(state.y1, std::int16_t(32));
    QCOMPARE(state.row1, std::int16_t(2));
}

void MainWindowTest::menusAndTheirShortcut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << "new" << "&New Game" << QKeySequence(Qt::Key_F2);
    QTest::newRow("tgllesnd") << "tgllesnd" << "&Toggle sound" << QKeySequence();
    QTest::newRow("about") << "about" << "&About" << QKeySequence();
    QTest::newRow("ext") << "ext" << "E&xit" << QKeySequence();
    QTest::newRow("shw") << "shw" << "&Show" << QKeySequence();
    QTest::newRow("clrhgh") << "clrhgh" << "&Clear" << QKeySequence();
}

void MainWindowTest::menusAndTheirShortcut()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    Fixture fixture;
    QAction* item = fixture.window->findChild<QAction*>(name);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), caption);
    // Only New Game has a key. The other rows expect an empty sequence, so a shortcut added to any
    // of them fails here.
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(!item->isCheckable());
    const QList<QAction*> menus = fixture.window->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Game"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Highscore"));
}

void MainWindowTest::keysActWithTheFocusOnAnyControl_data()
{
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("color1");
    QTest::addColumn<int>("paused");
    const QStringList receivers{"screen", "Label1_0", "Label2", "Scr", "viesti2", "menubar", "client", "Form1"};
    // Eight receivers times five keys make 40 rows. The expected values depend on the key alone,
    // which states the rule: the same press does the same thing wherever it lands.
    for (const QString& receiver : receivers) {
        const QByteArray r = receiver.toLatin1();
        // The piece starts at x 64, y 0 with first colour 1. Left gives 64 - 32 = 32, Right gives
        // 96, Down moves y to 32, Up brings colour 3 to the front, and P changes only the paused
        // flag.
        QTest::addRow("%s Left", r.data()) << receiver << int(Qt::Key_Left) << 32 << 0 << 1 << 0;
        QTest::addRow("%s Right", r.data()) << receiver << int(Qt::Key_Right) << 96 << 0 << 1 << 0;
        QTest::addRow("%s Up", r.data()) << receiver << int(Qt::Key_Up) << 64 << 0 << 3 << 0;
        QTest::addRow("%s Down", r.data()) << receiver << int(Qt::Key_Down) << 64 << 32 << 1 << 0;
        QTest::addRow("%s P", r.data()) << receiver << int(Qt::Key_P) << 64 << 0 << 1 << 1;
    }
}

void MainWindowTest::keysActWithTheFocusOnAnyControl()
{
    QFETCH(QString, receiver);
    QFETCH(int, key);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, color1);
    QFETCH(int, paused);
    Fixture fixture;
    QWidget* target = widgetNamed(*fixture.window, receiver);
    QVERIFY(target != nullptr);
    // A new window has sound on, so one trigger turns it off and the Up rows rotate with no sound
    // to play.
    action(*fixture.window, "tgllesnd")->trigger();
    sendKey(target, static_cast<Qt::Key>(key));
    const GameState& state = fixture.window->game().state;
    QCOMPARE(int(state.x1), x1);
    QCOMPARE(int(state.y1), y1);
    QCOMPARE(int(state.color1), color1);
    QCOMPARE(int(state.paused), paused);
}

void MainWindowTest::autoRepeatedKeysActEachTime()
{
    Fixture fixture;
    // Each repeat comes when the game has taken the one before, as a held key's do
    // while the game keeps up.
    for (int i = 0; i < 3; ++i) {
        // The first pass is a real press and the next two are repeats. x1 goes from 64 to 32 to 0,
        // and the third press leaves it there; column 0 / 32 + 1 = 1.
        sendKey(&fixture.window->surface(), Qt::Key_Left, i > 0);
        QCoreApplication::processEvents();
    }
    // Two steps reach the left wall; the third is stopped by it.
    QCOMPARE(fixture.window->game().state.x1, std::int16_t(0));
    QCOMPARE(fixture.window->game().state.col1, std::int16_t(1));
}

void MainWindowTest::repeatsThatPiledUpWhileTheGameWasBusyCountOnce_data()
{
    // The presses waiting in the queue when the game gets to them: D (Down) or L
    // (Left), lower case for an auto-repeat; and how many rows down and columns left
    // the piece then stands.
    QTest::addColumn<QString>("queued");
    QTest::addColumn<int>("rowsDown");
    QTest::addColumn<int>("columnsLeft");
    // The capital D is one step, and the eight repeats behind it shrink to a single further step,
    // so nine queued presses move the piece two rows.
    QTest::newRow("a press and the repeats behind it: two steps") << "Ddddddddd" << 2 << 0;
    QTest::newRow("distinct presses are all taken") << "DDDD" << 4 << 0;
    QTest::newRow("repeats alone are one press") << "dddd" << 1 << 0;
    // L splits the repeats into two runs. D counts one, the four repeats before L one, and the
    // four after it one more, which makes three rows down and one column left.
    QTest::newRow("a press among repeats keeps its place") << "Ddddd" "L" "dddd" << 3 << 1;
    // Only neighbouring repeats of the same key merge. The runs ddd, lll and dd count once each:
    // two rows down and one column left.
    QTest::newRow("repeats of two keys take turns") << "dddllldd" << 2 << 1;
}

// Regression: holding a key while every rotation waited for its sound queued a press
// for each repeat, and the piece went on turning for seconds after the key was let go.
void MainWindowTest::repeatsThatPiledUpWhileTheGameWasBusyCountOnce()
{
    QFETCH(QString, queued);
    QFETCH(int, rowsDown);
    QFETCH(int, columnsLeft);
    Fixture fixture;
    // A copy, while after below is a reference to the live state; the differences are taken
    // between the two.
    const GameState before = fixture.window->game().state;
    QWidget* surface = &fixture.window->surface();
    for (QChar c : queued) {
        const Qt::Key key = c.toUpper() == QLatin1Char('D') ? Qt::Key_Down : Qt::Key_Left;
        // Posting, unlike sendKey, leaves all the presses waiting together before the game sees
        // the first. The event queue takes ownership, so each event must come from new.
        QCoreApplication::postEvent(surface, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), c.isLower()));
    }
    // Several passes give work that one pass puts off until the next the chance to finish before
    // the piece is measured.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    const GameState& after = fixture.window->game().state;
    QCOMPARE((after.y1 - before.y1) / 32, rowsDown);
    QCOMPARE(before.col1 - after.col1, columnsLeft);
}

void MainWindowTest::otherKeysAreLeftToTheControls()
{
    Fixture fixture;
    // Q, and F2 as a key press that got past the shortcuts: F2 is its menu item's
    // alone, so New Game never runs twice from one press.
    fixture.window->game().addPoints(40);
    const GameState before = fixture.window->game().state;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Q, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_F2})
        sendKey(&fixture.window->surface(), key);
    const GameState& after = fixture.window->game().state;
    QCOMPARE(after.x1, before.x1);
    QCOMPARE(after.y1, before.y1);
    QCOMPARE(after.paused, before.paused);
    QCOMPARE(after.color1, before.color1);
    // The 40 points make a restart visible: New Game would put the score back to 0, while an
    // unmoved piece alone could not tell a fresh game from the old one.
    QCOMPARE(after.score, before.score);
}

void MainWindowTest::pShowsAndHidesPaused()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    sendKey(&window.surface(), Qt::Key_P);
    QCOMPARE(labelText(window, "psLabel"), QStringLiteral("PAUSED"));
    // A tick while paused must leave the piece at y 0. The same call after the second P moves it
    // to 32, which shows that the pause, and not a dead tick, held it.
    window.runTick();
    QCOMPARE(window.game().state.y1, std::int16_t(0));
    sendKey(&window.surface(), Qt::Key_P);
    QCOMPARE(labelText(window, "psLabel"), QString());
    window.runTick();
    QCOMPARE(window.game().state.y1, std::int16_t(32));
}

void MainWindowTest::newGameStartsAfresh_data()
{
    QTest::addColumn<bool>("afterGameOver");
    QTest::addColumn<bool>("byF2");
    QTest::newRow("paused, F2") << false << true;
    QTest::newRow("paused, menu") << false << false;
    QTest::newRow("game over, F2") << true << true;
    QTest::newRow("game over, menu") << true << false;
}

void MainWindowTest::newGameStartsAfresh()
{
    QFETCH(bool, afterGameOver);
    QFETCH(bool, byF2);
    Fixture fixture({{1, 2, 3}, {1, 2, 3}, {2, 2, 1}});
    TestWindow& window = *fixture.window;
    window.show();
    // Qt fires a menu shortcut only in an active window, so without this wait the F2 rows could
    // lose their key press.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (afterGameOver) {
        fixture.endTheGame();
        QCOMPARE(labelText(window, "viesti"), QStringLiteral("GAME"));
    } else {
        // A filled bottom-left cell, 40 points and a pause each leave something behind that the
        // new game has to wipe. The other branch does the same with a finished game and its
        // labels.
        window.game().state.board[11][1] = 3;
        window.game().addPoints(40);
        sendKey(&window.surface(), Qt::Key_P);
        QCOMPARE(labelText(window, "psLabel"), QStringLiteral("PAUSED"));
    }
    // QTest::keyClick takes the route that looks up shortcuts, so F2 reaches the menu item.
    // sendKey would deliver it as a plain key, which the game ignores.
    if (byF2)
        QTest::keyClick(&window.surface(), Qt::Key_F2);
    else
        action(window, "new")->trigger();

    const GameState& state = window.game().state;
    QCOMPARE(state.ended, std::int16_t(0));
    QCOMPARE(state.paused, std::int16_t(0));
    QCOMPARE(state.score, std::int16_t(0));
    QCOMPARE(labelText(window, "Scr"), QStringLiteral(" 0"));
    QCOMPARE(labelText(window, "psLabel"), QString());
    QCOMPARE(labelText(window, "viesti"), QString());
    QCOMPARE(labelText(window, "viesti2"), QString());
    for (int row = 1; row <= kRows; ++row)
        for (int col = 1; col <= kCols; ++col)
            QCOMPARE(state.board[std::size_t(row)][std::size_t(col)], std::int16_t(0));
    QCOMPARE(state.y1, std::int16_t(0));
    QCOMPARE(state.x1, std::int16_t(64));
    // Cleared fields alone would not show that play resumed; the piece has to fall again as well.
    window.runTick();
    QCOMPARE(state.y1, std::int16_t(32));
}

void MainWindowTest::lockOnFullSpawnShowsGameOver()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    QCOMPARE(labelText(window, "viesti"), QString());
    fixture.endTheGame();
    QCOMPARE(window.game().state.ended, std::int16_t(1));
    QCOMPARE(labelText(window, "viesti"), QStringLiteral("GAME"));
    QCOMPARE(labelText(window, "viesti2"), QStringLiteral("OVER!"));
    QCOMPARE(labelText(window, "Scr"), QStringLiteral(" 2"));
    // Two points beat no score in the table: no name is asked, nothing fails.
    QCOMPARE(fixture.player.asked(), 0);
    QVERIFY(fixture.player.failures.empty());
    // Play has stopped: further ticks change nothing.
    const GameState before = window.game().state;
    window.runTick();
    QCOMPARE(window.game().state.board, before.board);
    QCOMPARE(window.game().state.y1, before.y1);
}

void MainWindowTest::rulesEventUnderTheNamePromptIsDropped_data()
{
    QTest::addColumn<int>("event");
    // The row carries an index into kUnderPromptEvents, because an int needs no meta-type
    // declaration and a function pointer would.
    for (int i = 0; i < int(std::size(kUnderPromptEvents)); ++i)
        QTest::newRow(kUnderPromptEvents[i].name) << i;
}

// The game over of the clock's own tick asks the real name prompt, and the row's
// event arrives while it is open: no rules procedure may start under the one that
// waits, nor draw anything. Should one start all the same, the second prompt it opens
// is turned away at once, and a prompt left open is given up on, so that the test
// fails instead of waiting for a player.
void MainWindowTest::rulesEventUnderTheNamePromptIsDropped()
{
    QFETCH(int, event);
    // Built without a Fixture, because the unbeatable table would keep the name prompt from ever
    // opening.
    CountingWindow window({{1, 2, 3}, {1, 2, 3}, {2, 2, 1}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The clock stands still while the playfield and the two helper timers are prepared. Otherwise
    // a tick could end the game before anything is there to answer the prompt.
    window.timer().stop();
    GameState& state = window.game().state;
    setPlayfield(state, kNearlyFullMiddle);

    QDialog* prompt = nullptr;
    int prompts = 0;
    // This and the -1 below are values that fail the checks at the end, so a run in which the
    // answerer never saw a prompt cannot pass.
    bool movedUnderPrompt = true;
    int callsUnderPrompt = -1;
    QTimer answerer;
    // Polls because the prompt blocks the code that opened it: its own event loop still fires
    // timers, and this handler is how the test acts while the prompt is up.
    connect(&answerer, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (open == nullptr || open == prompt)
            return;
        // Recorded before the event is delivered, so the same prompt is never handled twice, and
        // the watchdog can tell a second prompt from this one.
        prompt = open;
        ++prompts;
        const GameState before = state;
        const int callsBefore = window.calls;
        kUnderPromptEvents[event].deliver(window);
        // Compares the whole state byte by byte, so a change in any field counts, including the
        // sound flag that the Toggle sound row would flip.
        movedUnderPrompt = std::memcmp(&before, &state, sizeof state) != 0;
        callsUnderPrompt = window.calls - callsBefore;
        open->setTextValue(QStringLiteral("Prompt"));
        open->accept();
    });
    bool secondPrompt = false;
    bool gaveUp = false;
    QElapsedTimer waiting;
    waiting.start();
    // A separate timer is needed: if the delivered event opens a second prompt, the answerer's
    // handler is stuck inside that event and cannot turn the prompt away.
    QTimer watchdog;
    connect(&watchdog, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (open == nullptr)
            return;
        if (prompt != nullptr && open != prompt) {
            secondPrompt = true;
            // Rejecting ends the dialog's event loop, so the tick waiting underneath can return
            // and the test goes on to report the failure.
            open->reject();
        } else if (waiting.elapsed() > 20000) {
            gaveUp = true;
            open->reject();
        }
    });
    answerer.start(1);
    watchdog.start(5);
    window.timer().start(1);
    // A bound on the wait, not a timing check: the game ends within a few ticks.
    for (int i = 0; i < 5000 && state.ended == 0; ++i) {
        QThread::msleep(1);
        // The call that runs the fatal tick returns only after the prompt has been answered, so
        // one pass of this loop contains the whole exchange.
        QCoreApplication::processEvents();
    }
    // All three timers stop before the first check, since a failing check returns at once and the
    // handlers refer to locals of this test.
    window.timer().stop();
    answerer.stop();
    watchdog.stop();

    QVERIFY(!gaveUp);
    QCOMPARE(state.ended, std::int16_t(1));
    QCOMPARE(prompts, 1);
    QVERIFY2(!secondPrompt, "a rules event under the prompt ended the game a second time");
    QVERIFY2(!movedUnderPrompt, "a rules event ran under the prompt");
    QCOMPARE(callsUnderPrompt, 0);
    QCOMPARE(labelText(window, "viesti"), QStringLiteral("GAME"));
    // Once the outer tick has ended, the rules run again.
    action(window, "new")->trigger();
    QCOMPARE(state.ended, std::int16_t(0));
    window.runTick();
    QCOMPARE(state.y1, std::int16_t(32));
}

void MainWindowTest::toggleSoundTwiceGivesSoundOn()
{
    Fixture fixture;
    QAction* toggle = action(*fixture.window, "tgllesnd");
    toggle->trigger();
    QCOMPARE(fixture.window->game().state.soundOn, std::int16_t(0));
    toggle->trigger();
    QCOMPARE(fixture.window->game().state.soundOn, std::int16_t(1));
}

void MainWindowTest::repaintShowsTheBoardWithThePieceOnTop()
{
    Fixture fixture({{2, 1, 2}});
    TestWindow& window = *fixture.window;
    GameState& state = window.game().state;
    setPlayfield(state, {"0033300", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000",
                     "0000000", "0000000", "1000003"});
    // The redraw must not depend on where its cursors were left, so they start from a row and a
    // pixel position that no scan begins with.
    state.curRow = 4;
    state.drawY = 17;
    window.repaintPlayfield();
    const QImage& image = window.surface().image();
    const TileSet& tiles = window.surface().tiles();
    // Turns 1-based cells into pixels: cell (11, 7) is the 32 by 32 square at x 192, y 320. The
    // last pixel column and row of the 225 by 353 image belong to no cell.
    auto cell = [&](int row, int col) { return image.copy((col - 1) * 32, (row - 1) * 32, 32, 32); };
    // The board holds 3 in these three cells and the piece is 2, 1, 2. Seeing b2, b1, b2 proves
    // that the piece is drawn after the board.
    QCOMPARE(cell(1, 3), tiles.image(Tile::b2));
    QCOMPARE(cell(1, 4), tiles.image(Tile::b1));
    QCOMPARE(cell(1, 5), tiles.image(Tile::b2));
    QCOMPARE(cell(11, 1), tiles.image(Tile::b1));
    QCOMPARE(cell(11, 7), tiles.image(Tile::b3));
    QCOMPARE(cell(6, 4), tiles.image(Tile::tyhja));
    // The redraw's cursors end where its scan stops.
    QCOMPARE(state.curRow, std::int16_t(12));
    // The scan leaves the row one past the last, 11 + 1 = 12, with y at 11 * 32 = 352, while the
    // column and x are back at the start of a line.
    QCOMPARE(state.curCol, std::int16_t(1));
    QCOMPARE(state.drawX, std::int16_t(0));
    QCOMPARE(state.drawY, std::int16_t(352));
}

void MainWindowTest::tickIntervalFollowsTheRules()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    window.game().addPoints(3000);
    window.runTick();
    // The interval drops from the 1000 ms of a new window to 400 ms. It is read after a tick that
    // follows the new score, and the timer must still be running.
    QCOMPARE(window.timer().interval(), 400);
    QVERIFY(window.timer().isActive());
}

void MainWindowTest::aboutOpenedTwiceGivesOneWindow()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    action(window, "about")->trigger();
    // QPointer turns null when the window is destroyed, which is how the test later tells a
    // deleted About window from a hidden one.
    QPointer<AboutWindow> first = window.aboutWindow();
    QVERIFY(first != nullptr);
    action(window, "about")->trigger();
    QCOMPARE(window.aboutWindow(), first.data());
    // Counts real top-level windows, because aboutWindow() returning the same pointer would not
    // reveal a stray second one.
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<AboutWindow*>(top) != nullptr && top->isVisible())
            ++open;
    QCOMPARE(open, 1);

    QCOMPARE(first->windowTitle(), QStringLiteral("About KVR"));
    QCOMPARE(first->geometry(), QRect(185, 161, 296, 127));
    QCOMPARE(first->minimumSize(), first->maximumSize());
    QVERIFY(!(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!first->windowIcon().isNull());
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("Label1_0"))->text(), QStringLiteral("KE"));
    QCOMPARE(first->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("VORA"));
    QPushButton* ok = first->okButton();
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(112, 96, 49, 25));
    QVERIFY(!ok->isDefault());
    QCOMPARE(first->focusWidget(), ok);

    // Esc leaves it open; Enter on the focused OK closes it, and the next About
    // makes a new window, which a click on OK closes.
    QTest::keyClick(ok, Qt::Key_Escape);
    QVERIFY(first->isVisible());
    QTest::keyClick(ok, Qt::Key_Return);
    // Destruction may come only after control returns to the event loop, so the check is retried
    // while events are processed.
    QTRY_VERIFY(first.isNull());
    action(window, "about")->trigger();
    QPointer<AboutWindow> second = window.aboutWindow();
    QVERIFY(second != nullptr);
    QCOMPARE(second->geometry(), QRect(185, 161, 296, 127));
    QTest::mouseClick(second->okButton(), Qt::LeftButton);
    QTRY_VERIFY(second.isNull());
}

void MainWindowTest::aboutWindowKeepsGameKeysAway()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    window.showAbout();
    const GameState before = window.game().state;
    // An ignored key climbs from a widget to its parents but stops at the window. The button
    // belongs to the About window, so the game must not see these presses.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_P})
        sendKey(window.aboutWindow()->okButton(), key);
    QCOMPARE(window.game().state.x1, before.x1);
    QCOMPARE(window.game().state.y1, before.y1);
    QCOMPARE(window.game().state.paused, before.paused);
    // The game goes on meanwhile.
    window.runTick();
    QCOMPARE(window.game().state.y1, std::int16_t(before.y1 + 32));
    window.aboutWindow()->close();
}

void MainWindowTest::closingTheMainWindowStopsPlayButLeavesAbout()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    window.show();
    window.showAbout();
    QPointer<AboutWindow> about = window.aboutWindow();
    // Stays false if the event loop ends together with the main window, because the later timer
    // then never runs inside exec. That is the failure this test looks for.
    bool aboutOutlivedTheMainWindow = false;
    bool gaveUp = false;
    // Run the program's own event loop: Exit closes the main window first, and
    // the loop must go on until the About window is closed as well.
    QTimer::singleShot(0, &window, [&] {
        action(window, "ext")->trigger();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.timer().isActive());
    });
    QTimer::singleShot(100, qApp, [&] {
        aboutOutlivedTheMainWindow = about != nullptr && about->isVisible();
        if (about)
            about->close();
    });
    QTimer::singleShot(10000, qApp, [&] {
        gaveUp = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    QVERIFY(aboutOutlivedTheMainWindow);
    QVERIFY2(!gaveUp, "the program did not end when its last window closed");
}

// Another game holds the table's lock until the playfield has painted a few times:
// Clear waits that long, and the windows repaint meanwhile, yet no tick runs
// and no key reaches the game until the wait is over.
void MainWindowTest::waitForTheTablesLockRepaintsAndRunsNothingElse()
{
    Fixture fixture;
    TestWindow& window = *fixture.window;
    window.show();
    window.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(window.aboutWindow()));
    QCoreApplication::processEvents();

    // An flock lock belongs to the open file description, so a second open within the same process
    // competes with the window's own lock just as another program would.
    const int otherGame = open(QFile::encodeName(window.tablePath() + QStringLiteral(".lock")).constData(),
                               O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(otherGame >= 0);
    // Non-blocking, so a lock that is already taken fails the test here instead of hanging it.
    QCOMPARE(flock(otherGame, LOCK_EX | LOCK_NB), 0);

    // Paints while the lock is held; the other game lets go after the playfield's third.
    struct PaintWatch : QObject {
        // Copies the game state on construction, the reference against which every later playfield
        // paint is compared.
        PaintWatch(TestWindow& window, int otherGame) : window(window), otherGame(otherGame), before(window.game().state) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Every path returns false, so the events still reach their widgets. Once the lock is
            // released nothing more is counted, which makes the counts cover the wait alone.
            if (event->type() != QEvent::Paint || !held)
                return false;
            if (watched == window.aboutWindow()) {
                ++aboutPaints;
                return false;
            }
            if (watched == window.findChild<QLabel*>(QStringLiteral("Scr"))) {
                ++labelPaints;
                return false;
            }
            // Neither the About window nor the score label, so this is the playfield. The piece's
            // position is checked at each of its paints while the lock is held.
            const GameState& now = window.game().state;
            moved = moved || now.x1 != before.x1 || now.y1 != before.y1;
            // The release happens inside the wait itself. Clear can finish only because the window
            // kept repainting, so a wait that froze the window would never reach this point.
            if (++mainPaints == 3) {
                held = false;
                flock(otherGame, LOCK_UN);
            }
            return false;
        }
        TestWindow& window;
        int otherGame;
        GameState before;
        bool held = true;
        bool moved = false;
        int mainPaints = 0;
        int labelPaints = 0;
        int aboutPaints = 0;
    } watch(window, otherGame);
    // The playfield and the labels are opaque: a window's repaint alone leaves them out.
    window.surface().installEventFilter(&watch);
    window.findChild<QLabel*>(QStringLiteral("Scr"))->installEventFilter(&watch);
    window.aboutWindow()->installEventFilter(&watch);
    // A tick long due and a key waiting: neither may run inside the wait.
    window.timer().start(1);
    QTest::qWait(5);
    // Posted rather than sent, so it waits in the queue and would be delivered by any ordinary
    // event processing during the wait.
    QCoreApplication::postEvent(&window.surface(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));

    action(window, "clrhgh")->trigger();
    // trigger() returns only when Clear is done, so held still being true means that the lock was
    // never released by a paint. It is read before the cleanup, which comes ahead of the checks
    // because a failing check returns early.
    const bool heldToTheEnd = watch.held;
    window.timer().stop();
    close(otherGame);
    QVERIFY2(!heldToTheEnd, "the windows did not repaint while the lock was held");
    // Exactly three, since counting stops with the release. The label and the About window must
    // have painted before that third paint to be counted at all.
    QCOMPARE(watch.mainPaints, 3);
    QVERIFY(watch.labelPaints > 0);
    QVERIFY(watch.aboutPaints > 0);
    QVERIFY2(!watch.moved, "a tick or a key moved the piece during the wait");
    QCOMPARE(fixture.player.failures, std::vector<std::string>());
    QFile table(window.tablePath());
    QVERIFY(table.open(QIODevice::ReadOnly));
    // The fixture had filled the table with 32767 entries, so matching the cleared bytes proves
    // that Clear really wrote the file after its wait.
    QCOMPARE(table.readAll().toStdString(), HighScoreTable::cleared().toBytes());
    // The key waited; it was not lost.
    const std::int16_t x = window.game().state.x1;
    // Delivers only the waiting key presses to the playfield, so no tick can move the piece as
    // well. One Left takes x1 down by one cell.
    QCoreApplication::sendPostedEvents(&window.surface(), QEvent::KeyPress);
    QCOMPARE(window.game().state.x1, std::int16_t(x - kCellPixels));
}

// Supplies main with a QApplication, which widgets need. The .moc include below it brings in the
// meta-object code, required here because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
