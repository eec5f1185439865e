// What a screen reader finds in the game's windows, read the way it reads them:
// through QAccessible, never through the widgets.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "high_score_table.h"
#include "high_score_window.h"
#include "main_window.h"
#include "still_window.h"

namespace {

// Reads the game's windows through Qt's accessibility tree and compares the name and value found
// there with what a player sees. Each test starts with a new still window, brings it or a window
// of its own to a known state through ordinary calls or input, then looks up the accessible
// interface of a widget. The status label test takes its cases from a data table, whose change
// column chooses how the game is altered first. An object name that matches no child gives null
// here, so callers check before reading.
QAccessibleInterface* accessibleChild(QObject* parent, const char* objectName)
{
    QObject* child = parent->findChild<QObject*>(QString::fromLatin1(objectName));
    return child == nullptr ? nullptr : QAccessible::queryAccessibleInterface(child);
}

}  // namespace

// Qt Test runs init and cleanup around each row of a data-driven test, so a pause or score set by
// one row never reaches the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusLabelsReadAsNameAndValue_data();
    void statusLabelsReadAsNameAndValue();
    void aboutButtonReadsOkAndPresses();
    void highScoreEntriesReadAsNameAndValue();

private:
    std::unique_ptr<StillWindow> still;
    // Borrowed from still: set by init, and valid until cleanup resets the owner.
    StillWindow* window = nullptr;
};

void AccessibilityTest::init()
{
    still = std::make_unique<StillWindow>();
    window = still.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void AccessibilityTest::cleanup()
{
    // The about test may have closed its window already and the others open none, so null is
    // accepted.
    if (window->aboutWindow() != nullptr)
        window->aboutWindow()->close();
    still.reset();
}

void AccessibilityTest::statusLabelsReadAsNameAndValue_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");
    // A new word in this column needs its own branch in the test; one that matches no branch
    // leaves the game as it started.
    QTest::addColumn<QString>("change");  // what the game shows before the label is read
    QTest::addColumn<QString>("value");

    // The space before the number is part of the value, as in " 0" and " 1014".
    QTest::newRow("score at start") << QByteArray("Scr") << "Score" << "" << " 0";
    QTest::newRow("score after points") << QByteArray("Scr") << "Score" << "score 1014" << " 1014";
    QTest::newRow("not paused") << QByteArray("psLabel") << "Pause" << "" << "";
    QTest::newRow("paused") << QByteArray("psLabel") << "Pause" << "pause" << "PAUSED";
    QTest::newRow("game on") << QByteArray("viesti") << "Game over" << "" << "";
    QTest::newRow("game over") << QByteArray("viesti") << "Game over" << "game over" << "GAME";
    QTest::newRow("logo, unnamed, reads its text") << QByteArray("Label1_0") << "KE" << "" << "";
    QTest::newRow("game over, second line") << QByteArray("viesti2") << "Game over, second line" << "game over"
                                            << "OVER!";
}

void AccessibilityTest::statusLabelsReadAsNameAndValue()
{
    QFETCH(QByteArray, label);
    QFETCH(QString, name);
    QFETCH(QString, change);
    QFETCH(QString, value);

    if (change == QStringLiteral("score 1014")) {
        window->game().state.score = 1014;
        window->scoreLabel(window->game().state);
    } else if (change == QStringLiteral("pause")) {
        QTest::keyClick(window, Qt::Key_P);
    } else if (change == QStringLiteral("game over")) {
        window->gameOverLabels(true);
    }

    QAccessibleInterface* readout = accessibleChild(window, label.constData());
    // A failed check returns from the test, so the reads below never go through a null interface.
    QVERIFY2(readout != nullptr && readout->isValid(), label.constData());
    QCOMPARE(readout->text(QAccessible::Name), name);
    QCOMPARE(readout->text(QAccessible::Value), value);
    // Reachable from the window, as a screen reader walks it.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface* up = readout;
    // The climb ends at the window or, if the chain of parents breaks, at null, which then fails
    // the comparison. Comparing pointers works because Qt keeps one interface per object.
    while (up != nullptr && up->object() != window)
        up = up->parent();
    QCOMPARE(up, top);
}

void AccessibilityTest::aboutButtonReadsOkAndPresses()
{
    window->showAbout();
    // Turns null by itself if closing deletes the window, so the last check holds whether it is
    // deleted or only hidden.
    QPointer<QWidget> about = window->aboutWindow();
    QPushButton* ok = window->aboutWindow()->okButton();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("OK"));
    // The caption has no access key, so none is announced (Qt lists one empty binding).
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions != nullptr);
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    QVERIFY2(keys.join(QString()).isEmpty(), qPrintable(keys.join(QLatin1Char(' '))));

    // A screen reader's press does what a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Polls while events are handled, since the window may go only after doAction has returned.
    QTRY_VERIFY(about.isNull() || !about->isVisible());
}

void AccessibilityTest::highScoreEntriesReadAsNameAndValue()
{
    // Two lines an entry, name then score; the second entry's name line is empty.
    const kevora::HighScoreTable table = kevora::HighScoreTable::fromBytes(
        "Ann\r\n100000\r\n\r\n7\r\nCid\r\n3\r\nDee\r\n0\r\n");
    kevora::HighScoreWindow scores(table);
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));

    // rank, name, score; an empty name is read as an empty value, not skipped.
    const struct {
        int rank;
        const char* name;
        const char* score;
    } rows[] = {{1, "Ann", "100000"}, {2, "", "7"}, {3, "Cid", "3"}, {4, "Dee", "0"}};
    for (const auto& row : rows) {
        // Ranks count from 1 and labels from 0, so rank 1 is read from label 0.
        QAccessibleInterface* name = QAccessible::queryAccessibleInterface(scores.nameLabel(row.rank - 1));
        QAccessibleInterface* score = QAccessible::queryAccessibleInterface(scores.scoreLabel(row.rank - 1));
        QVERIFY(name != nullptr && score != nullptr);
        QCOMPARE(name->text(QAccessible::Name), QStringLiteral("Name, rank %1").arg(row.rank));
        QCOMPARE(name->text(QAccessible::Value), QString::fromLatin1(row.name));
        QCOMPARE(score->text(QAccessible::Name), QStringLiteral("Score, rank %1").arg(row.rank));
        QCOMPARE(score->text(QAccessible::Value), QString::fromLatin1(row.score));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
