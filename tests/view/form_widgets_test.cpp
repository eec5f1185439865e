// The desktop's windows as the windows' table makes them: every label, window and
// menu item of the table is there, once, as the table says, and nothing else is.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <span>
#include <string>
#include <string_view>

#include "about_window.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form_widgets.h"
#include "high_score_window.h"
#include "menus.h"
#include "test_window.h"
#include "typeface.h"

using namespace kevora;
using kevora::test::TestWindow;

namespace {

// A string_view need not end in a zero byte, so its size is passed along.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Every label of the table in root, where the table puts it and in its look; and
// root holds no label the table does not name.
void compareLabels(QWidget& root, std::span<const FormLabel> labels)
{
    // The count and the search by name work together: an extra label fails here, and a missing or
    // doubled name fails in the loop. A failed check returns from this helper only; the calling
    // test is marked as failed but goes on.
    QCOMPARE(root.findChildren<QLabel*>().size(), qsizetype(labels.size()));
    for (const FormLabel& layout : labels) {
        const QList<QLabel*> found = root.findChildren<QLabel*>(text(layout.name));
        QVERIFY2(found.size() == 1, std::string(layout.name).c_str());
        const QLabel& label = *found.front();
        QCOMPARE(label.geometry(), qRect(layout.rect));
        // A label the window fills (the score, the names) has an empty text in the table.
        if (!layout.text.empty())
            QCOMPARE(label.text(), text(layout.text));
        QCOMPARE(label.font().family(), QString::fromLatin1(Typeface::kFamily));
        QCOMPARE(label.font().pointSizeF(), layout.points());
        QCOMPARE(label.font().bold(), layout.bold);
        // The mask drops the vertical part, which a label's alignment also carries and the table
        // is not asked about.
        QCOMPARE(label.alignment() & Qt::AlignHorizontal_Mask,
                 layout.alignment == Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // A label without a colour of its own must show the window's button text colour, not the
        // usual window text colour.
        const QColor colour = layout.colour ? QColor(layout.colour->red, layout.colour->green, layout.colour->blue)
                                            : root.palette().color(QPalette::ButtonText);
        QCOMPARE(label.palette().color(QPalette::WindowText), colour);
    }
}

void compareWindow(const QWidget& window, const WindowLayout& layout)
{
    QCOMPARE(window.objectName(), text(layout.name));
    QCOMPARE(window.windowTitle(), text(layout.title));
    // Icons cannot be compared directly, so both are drawn at 32 by 32 and their pixels compared.
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    // Without this, two missing icons would count as equal.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon, formIcon(layout.icon).pixmap(32, 32).toImage());
}

}  // namespace

// QtTest runs each private slot as one test, so a new test needs only a slot here and its body.
class FormWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void gameWindowIsTheTables();
    void aboutWindowIsTheTables();
    void highScoreWindowIsTheTablesWithARowForEachRank();
    void menusAreTheTablesInItsOrder();
    void windowFlagsFollowTheTablesFrameAndBoxes();
};

void FormWidgetsTest::gameWindowIsTheTables()
{
    TestWindow window;
    compareWindow(window, Form1::window());
    // The table's client size is held against the central widget, since the window itself also has
    // to fit the menu bar.
    QCOMPARE(window.centralWidget()->size(), QSize(Form1::window().client.width, Form1::window().client.height));
    QCOMPARE(window.surface().geometry(), qRect(Form1::screen()));
    compareLabels(*window.centralWidget(), Form1::labels());
}

void FormWidgetsTest::aboutWindowIsTheTables()
{
    AboutWindow window;
    const WindowLayout layout = Form2::window();
    compareWindow(window, layout);
    // This window has no menu bar to allow for, and geometry() leaves out the frame, so place and
    // size are both compared with the client rectangle.
    QCOMPARE(window.geometry(), qRect(layout.client));
    compareLabels(window, Form2::labels());
    const Form2::Button button = Form2::command1();
    QCOMPARE(window.okButton()->objectName(), text(button.name));
    QCOMPARE(window.okButton()->text(), text(button.text));
    QCOMPARE(window.okButton()->geometry(), qRect(button.rect));
}

void FormWidgetsTest::highScoreWindowIsTheTablesWithARowForEachRank()
{
    // Expected names and scores are read back from this table, so the test does not depend on what
    // a cleared table holds.
    const HighScoreTable table = HighScoreTable::cleared().withEntry(1, "Anna", 123);
    HighScoreWindow window(table);
    const WindowLayout layout = Form3::window();
    compareWindow(window, layout);
    QCOMPARE(window.geometry(), qRect(layout.client));
    compareLabels(window, Form3::labels());
    // compareLabels skips the text of labels that are empty in the layout, so the filled-in names
    // and scores are checked here. Rows count from 0 and entries from 1: row 0 shows entry(1).
    for (int index = 0; index < Form3::kRows; ++index) {
        const Form3::Row row = Form3::row(index);
        QCOMPARE(window.rankLabel(index)->objectName(), text(row.rank.name));
        QCOMPARE(window.nameLabel(index)->text(), text(table.entry(index + 1).name));
        QCOMPARE(window.scoreLabel(index)->text(), QString::number(table.entry(index + 1).score));
    }
}

void FormWidgetsTest::menusAreTheTablesInItsOrder()
{
    TestWindow window;
    const std::span<const Menu> menus = mainMenus();
    const QList<QAction*> bar = window.menuBar()->actions();
    // The sizes must agree before the loop, which indexes the bar by the table's positions; the
    // same goes for the items below.
    QCOMPARE(bar.size(), qsizetype(menus.size()));
    for (std::size_t at = 0; at < menus.size(); ++at) {
        QMenu* menu = bar[qsizetype(at)]->menu();
        // An action without a submenu gives null, which the next line would dereference.
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), text(menus[at].name));
        QCOMPARE(bar[qsizetype(at)]->text(), text(menus[at].caption));
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), qsizetype(menus[at].items.size()));
        for (std::size_t item = 0; item < menus[at].items.size(); ++item) {
            const MenuItem& expected = menus[at].items[item];
            QCOMPARE(items[qsizetype(item)]->objectName(), text(expected.name));
            QCOMPARE(items[qsizetype(item)]->text(), text(expected.caption));
            // An item the table gives no F2 must have an empty shortcut, so a stray key fails too.
            QCOMPARE(items[qsizetype(item)]->shortcut(),
                     expected.shortcut == Shortcut::F2 ? QKeySequence(Qt::Key_F2) : QKeySequence());
            QVERIFY(!items[qsizetype(item)]->isCheckable());
        }
    }
}

// The flags each window is made with, from its frame and boxes in the table: what
// the window manager is told of its boxes (desktop.window_hints pins them on screen).
void FormWidgetsTest::windowFlagsFollowTheTablesFrameAndBoxes()
{
    // CustomizeWindowHint turns off the default title bar hints, so a window has just the boxes
    // that are listed with it.
    const Qt::WindowFlags titled = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    TestWindow game;
    AboutWindow about;
    HighScoreWindow scores(HighScoreTable::cleared());
    // `window` is a reference, so the three windows above must outlive this list.
    const struct {
        const char* what;
        WindowLayout layout;
        const QWidget& window;
        Qt::WindowFlags flags;
    } windows[] = {
        {"game", Form1::window(), game, Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint},
        {"About", Form2::window(), about, Qt::Tool | titled | Qt::WindowSystemMenuHint},
        {"high scores", Form3::window(), scores, Qt::Window | titled | Qt::WindowSystemMenuHint},
    };
    for (const auto& w : windows) {
        // Two separate checks: the flags worked out from the layout, and those the finished window
        // really carries. A constructor that ignored the layout would pass the first and fail the
        // second.
        QVERIFY2(formWindowFlags(w.layout) == w.flags, w.what);
        QVERIFY2(w.window.windowFlags() == w.flags, w.what);
    }
    // A sizable window with every box, as the table could give one.
    WindowLayout every = Form3::window();
    // None of the three windows has a maximise box, so only this altered copy reaches that flag.
    // Against the high-score window it adds the minimise and maximise hints.
    every.boxes = {true, true, true};
    QCOMPARE(formWindowFlags(every), Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                     | Qt::WindowMaximizeButtonHint);
}

// Supplies main and runs the slots. The include after it is needed because a class with Q_OBJECT
// is defined in a source file, where its generated code has to be pulled in by hand.
QTEST_MAIN(FormWidgetsTest)
#include "form_widgets_test.moc"
