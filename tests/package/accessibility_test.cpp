// What a screen reader finds in the game's windows, read the way it reads them:
// through QAccessible, never through the widgets.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "main_window.h"
#include "queued_random.h"

using kevora::MainWindow;

namespace {

QAccessibleInterface* accessibleChild(QObject* parent, const char* objectName)
{
    QObject* child = parent->findChild<QObject*>(QString::fromLatin1(objectName));
    return child == nullptr ? nullptr : QAccessible::queryAccessibleInterface(child);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void statusLabelsReadAsNameAndValue_data();
    void statusLabelsReadAsNameAndValue();
    void aboutButtonHasItsAccessKey();

private:
    QTemporaryDir noSounds;
    kevora::QueuedRandom colours;
    std::unique_ptr<MainWindow> window;
};

void AccessibilityTest::init()
{
    colours.queue({1, 2, 3});
    window = std::make_unique<MainWindow>(&colours, noSounds.path());
    window->timer().stop();  // the game stands still while it is read
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void AccessibilityTest::cleanup()
{
    if (window->aboutWindow() != nullptr)
        window->aboutWindow()->close();
    window.reset();
}

void AccessibilityTest::statusLabelsReadAsNameAndValue_data()
{
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("change");  // what the game shows before the label is read
    QTest::addColumn<QString>("value");

    QTest::newRow("score at start") << QByteArray("Scr") << "Score" << "" << " 0";
    QTest::newRow("score after points") << QByteArray("Scr") << "Score" << "score 1014" << " 1014";
    QTest::newRow("not paused") << QByteArray("psLabel") << "Pause" << "" << "";
    QTest::newRow("paused") << QByteArray("psLabel") << "Pause" << "pause" << "PAUSED";
    QTest::newRow("game on") << QByteArray("viesti") << "Game over" << "" << "";
    QTest::newRow("game over") << QByteArray("viesti") << "Game over" << "game over" << "GAME";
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
        window->showScore(window->game().state);
    } else if (change == QStringLiteral("pause")) {
        QTest::keyClick(window.get(), Qt::Key_P);
    } else if (change == QStringLiteral("game over")) {
        window->gameOverLabels(true);
    }

    QAccessibleInterface* readout = accessibleChild(window.get(), label.constData());
    QVERIFY2(readout != nullptr && readout->isValid(), label.constData());
    QCOMPARE(readout->text(QAccessible::Name), name);
    QCOMPARE(readout->text(QAccessible::Value), value);
    // Reachable from the window, as a screen reader walks it.
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
    QAccessibleInterface* up = readout;
    while (up != nullptr && up->object() != window.get())
        up = up->parent();
    QCOMPARE(up, top);
}

void AccessibilityTest::aboutButtonHasItsAccessKey()
{
    window->showAbout();
    QPushButton* ok = window->aboutWindow()->okButton();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("OK"));
    QAccessibleActionInterface* actions = button->actionInterface();
    QVERIFY(actions != nullptr);
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    QVERIFY2(keys.contains(QStringLiteral("Alt+O")), qPrintable(keys.join(QLatin1Char(' '))));

    // And the key does what it says.
    QPointer<QWidget> about = window->aboutWindow();
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about->windowHandle(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(about.isNull() || !about->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
