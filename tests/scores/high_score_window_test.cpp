/*
 * Builds the high score window from a known table and reads it back through Qt: label places,
 * texts, fonts, colours, window flags and icon. One parameterised test looks a label up by object
 * name and holds it against a row of expected values, while the plain tests look at the window as
 * a whole. The windows stand on the stack although they carry WA_DeleteOnClose, so a test may show
 * one but must not close it, as Qt would then delete an object that was not made with new.
 */
#include "high_score_window.h"

#include <QFontInfo>
#include <QLabel>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

#include "high_score_table.h"
#include "label_style.h"

namespace {

using kevora::HighScoreTable;
using kevora::HighScoreWindow;

// Each insertion at rank 1 pushes the earlier ones down, so the ranks run in reverse order of the
// calls: the name in markup first, the empty name last. The scores come out as 0, 500, 9999999999
// and 40000, which is no falling order, so a window that sorted its rows would fail the layout
// cases.
HighScoreTable sampleTable()
{
    // One name is split into two literals because a hex escape takes in all hex digits that follow
    // it, and the letter e is one.
    return HighScoreTable::cleared()
        .withEntry(1, "", 40000)
        .withEntry(1, "Cilla", 9999999999)
        .withEntry(1, "Z\xc3\xb6" "e", 500)
        .withEntry(1, "<b>Anna</b>", 0);
}

struct LabelCase {
    // Also becomes the name of the test case, so it may hold only letters, digits and underscores.
    const char* objectName;
    // Relative to the window. The rows are 32 pixels apart: the one with index 2 starts at 40 + 2
    // * 32 = 104.
    QRect place;
    const char* text;
    Qt::Alignment horizontal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LabelCase.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.objectName;
}

class WindowLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(WindowLabel, StandsWhereTheLayoutPutsIt)
{
    HighScoreWindow window(sampleTable());
    auto* label = window.findChild<QLabel*>(QString::fromLatin1(GetParam().objectName));
    // Stops here when no label has that name, before the pointer is used.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), GetParam().place);
    EXPECT_EQ(label->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, GetParam().horizontal);
    // This is the family asked for, not the face found, so it holds on a machine without that font
    // too.
    EXPECT_EQ(label->font().family(), "Comic Sans MS");
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14.25);
    EXPECT_EQ(label->font().bold(), QString::fromLatin1(GetParam().objectName) == "Label1");
    // The same font rule as every other window's labels.
    EXPECT_EQ(label->font(), kevora::gameFont(14.25, label->font().bold() ? QFont::Bold : QFont::Normal));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    // Names are shown as typed, never as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, WindowLabel,
    testing::Values(LabelCase{"Label1", {88, 0, 97, 33}, "Highscore", Qt::AlignHCenter},
                    LabelCase{"Label2_0", {8, 40, 17, 25}, "1.", Qt::AlignLeft},
                    LabelCase{"Label2_1", {8, 72, 17, 25}, "2.", Qt::AlignLeft},
                    LabelCase{"Label2_2", {8, 104, 17, 25}, "3.", Qt::AlignLeft},
                    LabelCase{"Label2_3", {8, 136, 17, 25}, "4.", Qt::AlignLeft},
                    LabelCase{"nme1", {32, 40, 113, 25}, "<b>Anna</b>", Qt::AlignLeft},
                    LabelCase{"nme2", {32, 72, 113, 25}, "Z\xc3\xb6" "e", Qt::AlignLeft},
                    LabelCase{"nme3", {32, 104, 113, 25}, "Cilla", Qt::AlignLeft},
                    LabelCase{"nme4", {32, 136, 113, 25}, "", Qt::AlignLeft},
                    LabelCase{"num1", {160, 40, 105, 25}, "0", Qt::AlignHCenter},
                    LabelCase{"num2", {160, 72, 105, 25}, "500", Qt::AlignHCenter},
                    LabelCase{"num3", {160, 104, 105, 25}, "9999999999", Qt::AlignHCenter},
                    LabelCase{"num4", {160, 136, 105, 25}, "40000", Qt::AlignHCenter}),
    [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.objectName); });

TEST(HighScoreWindow, IsASizableTopLevelWindowWithOnlyACloseBox)
{
    HighScoreWindow window(HighScoreTable::cleared());
    EXPECT_EQ(window.windowTitle(), "Highscore");
    EXPECT_EQ(window.parentWidget(), nullptr);
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.geometry(), QRect(237, 209, 270, 186));
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(window.isModal());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // Zero and QWIDGETSIZE_MAX are Qt's defaults and mean no limit, so the user can size the
    // window freely.
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(HighScoreWindow, TitleIsRedAndTheRowsInTheButtonTextColour)
{
    HighScoreWindow window(sampleTable());
    EXPECT_EQ(window.title()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QColor buttonText = window.palette().color(QPalette::WindowText);
    for (int index = 0; index < HighScoreTable::kRanks; ++index) {
        for (QLabel* label : {window.rankLabel(index), window.nameLabel(index), window.scoreLabel(index)})
            EXPECT_EQ(label->palette().color(QPalette::WindowText), buttonText) << label->objectName().toStdString();
    }
}

TEST(HighScoreWindow, CarriesTheYellowExclamationIconWithABlackOutline)
{
    const HighScoreWindow window(HighScoreTable::cleared());
    const QImage icon = window.windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    int yellow = 0;
    int black = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            // QColor compares alpha as well, so a fully transparent pixel does not count as black.
            const QColor pixel = icon.pixelColor(x, y);
            yellow += pixel == QColor(255, 255, 0) ? 1 : 0;
            black += pixel == QColor(0, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 0);
    EXPECT_GT(black, 0);
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(31, 31).alpha(), 0);
}

TEST(HighScoreWindow, ResizingMovesNoLabel)
{
    HighScoreWindow window(sampleTable());
    // A hidden widget gets its resize event only once it is shown, so the window is shown before
    // it is resized.
    window.show();
    window.resize(500, 400);
    EXPECT_EQ(window.nameLabel(3)->geometry(), QRect(32, 136, 113, 25));
    EXPECT_EQ(window.scoreLabel(3)->geometry(), QRect(160, 136, 105, 25));
}

TEST(HighScoreWindow, SubstituteFaceIsUsedWhereTheOriginalIsMissing)
{
    HighScoreWindow window(HighScoreTable::cleared());
    // QFontInfo tells which face was really matched, where the font itself only repeats the family
    // asked for.
    const QString family = QFontInfo(window.title()->font()).family();
    EXPECT_TRUE(family == "Comic Sans MS" || family == "Comic Neue") << family.toStdString();
}

}  // namespace
