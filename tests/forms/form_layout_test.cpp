/*
 * Checks the layout tables of the three windows and the edge rules of the rectangles they are
 * built from. The tests that cover every window take them from allForms(); the containment test
 * measures controls against clientArea(). Others look closer at Form1's playfield and changing
 * labels and at Form3's rows. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <span>
#include <string_view>
#include <vector>

#include "form1.h"
#include "form2.h"
#include "form3.h"

namespace kevora {
namespace {

struct Form {
    WindowLayout window;
    std::span<const FormLabel> labels;
};

// The vector owns its Form objects but not the labels: a span only points at them, so the storage
// behind labels() has to outlive the loop.
std::vector<Form> allForms()
{
    return {{Form1::window(), Form1::labels()}, {Form2::window(), Form2::labels()}, {Form3::window(), Form3::labels()}};
}

// Drops the client area's position on the screen and keeps its size, because controls are placed
// from its top left corner: {100, 50, 300, 200} gives {0, 0, 300, 200}.
Rect clientArea(const WindowLayout& window)
{
    return {0, 0, window.client.width, window.client.height};
}

TEST(FormLayout, EveryControlLiesInsideItsClientArea)
{
    for (const Form& form : allForms()) {
        for (const FormLabel& label : form.labels)
            EXPECT_TRUE(clientArea(form.window).contains(label.rect)) << form.window.name << " " << label.name;
    }
    // The playfield is a bare rectangle and no FormLabel, so the loop over the labels does not
    // reach it.
    EXPECT_TRUE(clientArea(Form1::window()).contains(Form1::screen()));
    EXPECT_TRUE(clientArea(Form2::window()).contains(Form2::command1().rect));
}

TEST(FormLayout, NoLabelCoversThePlayfield)
{
    for (const FormLabel& label : Form1::labels())
        EXPECT_FALSE(label.rect.overlaps(Form1::screen())) << label.name;
}

TEST(FormLayout, ThePlayfieldHoldsSevenByElevenTilesAndOnePixelMore)
{
    // That is 225 by 353 pixels.
    EXPECT_EQ(Form1::screen().width, 7 * 32 + 1);
    EXPECT_EQ(Form1::screen().height, 11 * 32 + 1);
}

TEST(FormLayout, LabelNamesAreUniqueWithinAWindowSoAFrontEndCanFindThemByName)
{
    for (const Form& form : allForms()) {
        // A new set for each window: two windows may use the same name, one window may not use it
        // twice.
        std::set<std::string_view> names;
        for (const FormLabel& label : form.labels) {
            EXPECT_FALSE(label.name.empty()) << form.window.name;
            EXPECT_TRUE(names.insert(label.name).second) << form.window.name << " " << label.name;
        }
    }
}

TEST(FormLayout, TheLabelsTheRulesChangeAreInTheGameWindowAndStartEmpty)
{
    const std::span<const FormLabel> labels = Form1::labels();
    for (const char* name : {Form1::kScr, Form1::kPsLabel, Form1::kViesti, Form1::kViesti2}) {
        int found = 0;
        for (const FormLabel& label : labels) {
            if (label.name == name) {
                ++found;
                EXPECT_TRUE(label.text.empty()) << name;
            }
        }
        // Zero would mean the label is missing, two that a search by name is ambiguous.
        EXPECT_EQ(found, 1) << name;
    }
}

TEST(FormLayout, EveryFontIsAWholeNumberOfPixelsAndItsTextFitsItsLabel)
{
    for (const Form& form : allForms()) {
        for (const FormLabel& label : form.labels) {
            // Points at 96 dots per inch: 4 quarter points make 4/3 pixels.
            EXPECT_EQ(label.quarterPoints % 3, 0) << form.window.name << " " << label.name;
            // Zero passes the remainder check above, so it is ruled out here.
            EXPECT_GT(label.quarterPoints, 0) << form.window.name << " " << label.name;
            // A third of the quarter points is the font's height in pixels: 33 quarter points are
            // 8.25 points, or 11 pixels, and need a label at least 11 high.
            EXPECT_LE(label.quarterPoints / 3, label.rect.height) << form.window.name << " " << label.name;
        }
    }
}

TEST(FormLayout, WindowsHaveDistinctNamesAndTitlesAndOpenWithinAnEightHundredBySixHundredScreen)
{
    std::set<std::string_view> names;
    std::set<std::string_view> titles;
    const Rect screen{0, 0, 800, 600};
    for (const Form& form : allForms()) {
        EXPECT_TRUE(names.insert(form.window.name).second) << form.window.name;
        EXPECT_TRUE(titles.insert(form.window.title).second) << form.window.title;
        EXPECT_FALSE(form.window.title.empty()) << form.window.name;
        // Only the client area is measured, without the window's frame or title bar.
        EXPECT_TRUE(screen.contains(form.window.client)) << form.window.name;
    }
}

TEST(HighScoreRows, OneRowForEachRankOfTheTable)
{
    const std::span<const FormLabel> labels = Form3::labels();
    // The title and three labels for each rank; four ranks would make 13.
    ASSERT_EQ(labels.size(), std::size_t(1 + 3 * HighScoreTable::kRanks));
    for (int index = 0; index < Form3::kRows; ++index) {
        // Rows count from 0 but ranks from 1, so row 0 holds "1.", "nme1" and "num1".
        const std::string rank = std::to_string(index + 1);
        const Form3::Row row = Form3::row(index);
        EXPECT_EQ(row.rank.text, rank + ".");
        EXPECT_EQ(row.name.name, "nme" + rank);
        EXPECT_EQ(row.score.name, "num" + rank);
        EXPECT_TRUE(row.name.text.empty());
        EXPECT_TRUE(row.score.text.empty());
    }
}

TEST(HighScoreRows, RowsStand32PixelsApartUnderTheTitleAndDoNotTouch)
{
    const FormLabel title = Form3::title();
    // Row 0 is compared with the title's bottom edge only; the 32-pixel step is checked from row 1
    // on, so the gap under the title is free.
    int previousTop = title.rect.top;
    int previousBottom = title.rect.bottom();
    for (int index = 0; index < Form3::kRows; ++index) {
        const Form3::Row row = Form3::row(index);
        // The three labels of a row share their line, left to right without overlap.
        EXPECT_EQ(row.name.rect.top, row.rank.rect.top);
        EXPECT_EQ(row.score.rect.top, row.rank.rect.top);
        EXPECT_LE(row.rank.rect.right(), row.name.rect.left);
        EXPECT_LE(row.name.rect.right(), row.score.rect.left);
        EXPECT_GE(row.rank.rect.top, previousBottom) << "row " << index;
        if (index > 0) {
            EXPECT_EQ(row.rank.rect.top - previousTop, 32) << "row " << index;
        }
        previousTop = row.rank.rect.top;
        previousBottom = row.rank.rect.bottom();
    }
}

TEST(Rect, ContainsAndOverlapsAtTheEdges)
{
    // Covers pixels 0 to 9 each way. {1, 1, 10, 9} reaches column 10 and so sticks out, though its
    // rows 1 to 9 fit.
    const Rect outer{0, 0, 10, 10};
    struct Case {
        Rect inner;
        bool contained;
        bool overlapping;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, true, true},     // the same
        {{1, 1, 10, 9}, false, true},     // one pixel out to the right
        {{-1, 0, 5, 5}, false, true},     // one pixel out to the left
        {{10, 0, 5, 5}, false, false},    // touching the right edge from outside
        {{0, 10, 5, 5}, false, false},    // touching the bottom edge from outside
        {{9, 9, 1, 1}, true, true},       // the last pixel
    };
    for (const Case& each : cases) {
        EXPECT_EQ(outer.contains(each.inner), each.contained) << each.inner.left << "," << each.inner.top;
        EXPECT_EQ(outer.overlaps(each.inner), each.overlapping) << each.inner.left << "," << each.inner.top;
    }
}

}  // namespace
}  // namespace kevora
