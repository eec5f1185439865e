// The browser page's writer: what it escapes for each place a text goes, the menus'
// markup, the hand-written page's markers, the labels' element ids, and the files
// it writes whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "forms_stylesheet.h"
#include "index_page.h"
#include "markup_text.h"
#include "menu_bar_markup.h"
#include "page_forms.h"
#include "whole_file.h"

namespace kevora {
namespace {

TEST(PageWriterMarkup, EachPlaceEscapesWhatWouldEndOrBreakIt)
{
    struct Case {
        const char* text;
        const char* html;
        const char* quoted;
        const char* css;
    };
    // A CSS hex escape runs on for as long as hex digits follow, so the writer ends it with a
    // space. In a&b<c> the < becomes "\3c " and the c after it stays a letter; without the space,
    // \3cc would be read as one other character. The </script> row shows < escaped in the quoted
    // forms too, so the text cannot end the element around it. The last row's UTF-8 bytes pass
    // through unchanged.
    const Case cases[] = {
        {"Comic Neue", "Comic Neue", "\"Comic Neue\"", "\"Comic Neue\""},
        {"a&b<c>", "a&amp;b&lt;c&gt;", "\"a&b\\u003cc>\"", "\"a&b\\3c c>\""},
        {"say \"hi\"", "say &quot;hi&quot;", "\"say \\u0022hi\\u0022\"", "\"say \\22 hi\\22 \""},
        {"it's \\", "it&#39;s \\", "\"it's \\u005c\"", "\"it's \\5c \""},
        {"</script>", "&lt;/script&gt;", "\"\\u003c/script>\"", "\"\\3c /script>\""},
        {"line\nend", "line\nend", "\"line\\u000aend\"", "\"line\\a end\""},
        {"P\xc3\xa4\xc3\xa4", "P\xc3\xa4\xc3\xa4", "\"P\xc3\xa4\xc3\xa4\"", "\"P\xc3\xa4\xc3\xa4\""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(MarkupText::html(each.text), each.html) << each.text;
        EXPECT_EQ(MarkupText::quoted(each.text), each.quoted) << each.text;
        EXPECT_EQ(MarkupText::cssString(each.text), each.css) << each.text;
    }
}

// The argument counts quarter points, so two decimals are enough to be exact: 63 / 4 = 15.75.
// Trailing zeros and a bare decimal point are dropped, as in 72 giving 18pt and 2 giving 0.5pt.
TEST(PageWriterMarkup, FontSizesAreWrittenInExactPoints)
{
    const std::pair<int, const char*> cases[] = {
        {63, "15.75pt"}, {72, "18pt"}, {57, "14.25pt"}, {39, "9.75pt"}, {2, "0.5pt"}, {1, "0.25pt"}, {0, "0pt"},
    };
    for (const auto& [quarterPoints, css] : cases)
        EXPECT_EQ(cssPoints(quarterPoints), css) << quarterPoints;
}

TEST(PageWriterMenus, CaptionsUnderlineTheirAccessLetterAndEscapeTheRest)
{
    // The & stands before the access letter: at the start, inside the word, missing, and last with
    // no letter after it. The last one marks nothing, so it is written out as an escaped &amp; and
    // the item gets no data-access.
    const MenuItem items[] = {
        {"opn", "&Open <all>", Shortcut::F2, MenuCommand::About},
        {"ext", "E&xit", Shortcut::None, MenuCommand::Exit},
        {"bare", "No key", Shortcut::None, MenuCommand::NewGame},
        {"end", "Trailing&", Shortcut::None, MenuCommand::NewGame},
    };
    const Menu menus[] = {{"fil", "&File", items}};
    const std::string html = menuBarMarkup(menus);
    // data-command carries the command's number, here 2 for About, 3 for Exit and 0 for NewGame.
    // data-access is the access letter in lower case, while the caption keeps its own case. The
    // menu's aria-label drops the & altogether, and aria-keyshortcuts appears just on the item
    // that has a shortcut.
    const char* expected[] = {
        "<div class=\"menubar\" role=\"menubar\">",
        "<div class=\"menu\" id=\"fil\" role=\"none\">",
        "<button class=\"menu-title\" role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\" "
        "data-access=\"f\"><u>F</u>ile</button>",
        "<div class=\"menu-items\" role=\"menu\" aria-label=\"File\" hidden>",
        "<button role=\"menuitem\" tabindex=\"-1\" data-command=\"2\" data-access=\"o\" id=\"opn\" "
        "aria-keyshortcuts=\"F2\"><span class=\"caption\"><u>O</u>pen &lt;all&gt;</span><span "
        "class=\"shortcut\">F2</span></button>",
        "<button role=\"menuitem\" tabindex=\"-1\" data-command=\"3\" data-access=\"x\" id=\"ext\"><span "
        "class=\"caption\">E<u>x</u>it</span></button>",
        "<button role=\"menuitem\" tabindex=\"-1\" data-command=\"0\" id=\"bare\"><span "
        "class=\"caption\">No key</span></button>",
        "<button role=\"menuitem\" tabindex=\"-1\" data-command=\"0\" id=\"end\"><span "
        "class=\"caption\">Trailing&amp;</span></button>",
    };
    // The parts are searched for one by one, so this checks that each is present, not their order
    // or what stands between them.
    for (const char* part : expected)
        EXPECT_NE(html.find(part), std::string::npos) << part << "\nin\n" << html;
}

TEST(PageWriterIndexPage, FillsEveryMarkerOnceAndNamesTheFirstMissingOrDoubled)
{
    const PageForms forms;
    const std::string good = "<title>@TITLE@</title><link href=\"@ICON@\">@MAIN_WINDOW@@OPENED_WINDOWS@";
    const IndexPage filled = IndexPage::fill(good, forms);
    EXPECT_EQ(filled.badMarker, "");
    // The template's markers are its sole use of @, so a leftover one means a marker was not
    // replaced. This also needs the forms' own markup to hold no @.
    EXPECT_EQ(filled.html.find('@'), std::string::npos);
    // rfind with position 0 can match at the very start alone, which makes this a test of how the
    // page begins.
    EXPECT_EQ(filled.html.rfind("<title>Kevora</title><link href=\"kvr_icon.png\">  <div class=\"window main\"", 0), 0u);
    EXPECT_NE(filled.html.find("<template id=\"Form2-template\">"), std::string::npos);
    EXPECT_NE(filled.html.find("<template id=\"Form3-template\">"), std::string::npos);

    // Three rows lack one marker, and the last has all four with one doubled. Each row has a
    // single fault, so the expected name does not depend on the order in which markers are
    // checked.
    const std::pair<std::string, std::string> bad[] = {
        {"@ICON@@MAIN_WINDOW@@OPENED_WINDOWS@", "@TITLE@"},
        {"@TITLE@@ICON@@OPENED_WINDOWS@", "@MAIN_WINDOW@"},
        {"@TITLE@@ICON@@MAIN_WINDOW@", "@OPENED_WINDOWS@"},
        {"@TITLE@@ICON@@ICON@@MAIN_WINDOW@@OPENED_WINDOWS@", "@ICON@"},
    };
    for (const auto& [page, marker] : bad)
        EXPECT_EQ(IndexPage::fill(page, forms).badMarker, marker) << page;
}

TEST(PageWriterForms, LabelIdsAreTheNamesUnlessAnEarlierWindowHasTheName)
{
    const PageForms forms;
    std::set<std::string> ids;
    for (const PageForm& form : forms.all()) {
        for (const FormLabel& label : form.labels) {
            const std::string id = forms.labelId(form, label);
            // insert() reports false in second when the id is already in the set, which catches a
            // clash between windows as well as one inside a window.
            EXPECT_TRUE(ids.insert(id).second) << id << " names two labels";
            if (forms.isMain(form)) {
                EXPECT_EQ(id, label.name);
            }
        }
    }
    // These checks rest on the order of the forms: index 1 is Form2 and index 2 is Form3. Form2's
    // first label gets its window's name and a hyphen in front, while Form3's first keeps the
    // plain name. at() throws if a form is gone, where [] would read past the end.
    const PageForm& about = forms.all().at(1);
    EXPECT_EQ(about.window.name, "Form2");
    EXPECT_EQ(forms.labelId(about, about.labels[0]), "Form2-Label1_0");
    const PageForm& highScores = forms.all().at(2);
    EXPECT_EQ(highScores.window.name, "Form3");
    EXPECT_EQ(forms.labelId(highScores, highScores.labels[0]), "Label1");
    EXPECT_TRUE(ids.count("nme1") && ids.count("num4"));
}

// Gives each test a folder of its own, so that names() can show exactly what a write left behind.
class PageWriterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seed can be the same in two runs, so the folder may still exist from a run that
        // stopped before TearDown. It is removed first, and the test then starts from an empty
        // one.
        folder = std::filesystem::temp_directory_path() /
                 ("kevora-page-writer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Lists every entry, not just the expected file, so a temporary file left beside the target
    // makes the comparison fail.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.insert(entry.path().filename().string());
        return found;
    }

    std::filesystem::path folder;
};

TEST_F(PageWriterFiles, AReplaceWritesTheWholeFileOverTheOldAndLeavesNothingBeside)
{
    const std::string path = (folder / "index.html").string();
    ASSERT_TRUE(WholeFile::replace(path, "old"));
    // The length is given because a string built from the bare literal would stop at the zero
    // byte. All 8 bytes, three before the zero and four after it, must come back from read().
    ASSERT_TRUE(WholeFile::replace(path, std::string("new\0page", 8)));
    EXPECT_EQ(WholeFile::read(path), std::string("new\0page", 8));
    EXPECT_EQ(names(), std::set<std::string>{"index.html"});
}

TEST_F(PageWriterFiles, AReplaceThatCannotWriteFailsAndKeepsTheOldFile)
{
    // The parent folder does not exist, and replace() must report that without creating it.
    const std::string missingFolder = (folder / "gone" / "index.html").string();
    EXPECT_FALSE(WholeFile::replace(missingFolder, "page"));
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));

    // A folder in the file's place: the rename over it fails.
    std::filesystem::create_directory(folder / "kevora.css");
    EXPECT_FALSE(WholeFile::replace((folder / "kevora.css").string(), "look"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "kevora.css"));
    // The failed replace must also clean up after itself: the folder that was in the way is the
    // one entry left.
    EXPECT_EQ(names(), std::set<std::string>{"kevora.css"});
    // A missing file reads as nullopt, which keeps it apart from an empty file.
    EXPECT_EQ(WholeFile::read((folder / "missing").string()), std::nullopt);
}

}  // namespace
}  // namespace kevora
