/*
 * Checks what FormPresentation makes of each operation by running it on RecordingForm, which
 * implements the hooks by writing down what reaches them. Labels and clock settings land in
 * vectors, while drawing goes through a real PlayfieldPainter down to a logging tile copier. The
 * high score operations run a real HighScores over a table in memory and a scripted player. Each
 * table row gets a fresh form, since the painter and the clock remember what they were last given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "form1.h"
#include "form_presentation.h"
#include "high_scores.h"
#include "scripted_player.h"

namespace kevora {
namespace {

using LabelSet = std::pair<std::string, std::string>;

// The platform's tile copy, written down with the brackets around each operation.
class BracketedCopyLog final : public TileCopier {
public:
    // Returning true tells the painter that the tile is now on the surface. The painter relies on
    // that to skip the same copy later, so false here would make the second redraw below copy
    // again.
    bool copyTile(Tile tile, std::int16_t x, std::int16_t y) override
    {
        events.push_back("copy " + std::to_string(int(tile)) + " " + std::to_string(x) + "," + std::to_string(y));
        return true;
    }
    void beginCopies() override { events.emplace_back("begin"); }
    void endCopies() override { events.emplace_back("end"); }

    std::vector<std::string> events;
};

// A table file in memory: missing until written, and never locked out.
class MemoryStore final : public HighScoreStore {
public:
    // Until the first replace() there are no bytes, and the state is Missing rather than a file
    // read as empty.
    StoredFile read(const std::filesystem::path&, std::size_t) override
    {
        if (!bytes)
            return {StoredFile::State::Missing, {}, {}};
        return {StoredFile::State::Read, *bytes, {}};
    }
    // An empty optional means success here and in whileLocked(); a string would be an error.
    std::optional<std::string> replace(const std::filesystem::path&, std::string_view written) override
    {
        bytes = std::string(written);
        return std::nullopt;
    }
    bool canReplace(const std::filesystem::path&) override { return true; }
    // Runs the body at once on the caller's stack, so its effects are in place when this returns.
    std::optional<std::string> whileLocked(const std::filesystem::path&, const std::function<void()>& body) override
    {
        body();
        return std::nullopt;
    }

    std::optional<std::string> bytes;
};

// The main window's side, written down; the sound does nothing.
class RecordingForm final : public FormPresentation {
public:
    void playSound(SoundEffect) override {}

    std::vector<LabelSet> labels;
    std::vector<std::int16_t> clocks;
    // The order of these members matters, as they are constructed from top to bottom: painter is
    // built on copier, and highScores on store and player. Moving either above what it uses would
    // hand it an object not yet constructed.
    BracketedCopyLog copier;
    PlayfieldPainter painter{copier};
    MemoryStore store;
    test::ScriptedPlayer player{"Ann"};
    HighScores highScores{HighScorePlace{"hsco.dat", {}}, store, player};

protected:
    PlayfieldPainter& playfield() override { return painter; }
    HighScores& scores() override { return highScores; }
    void setLabel(std::string_view label, const std::string& text) override { labels.emplace_back(label, text); }
    void setClock(std::int16_t milliseconds) override { clocks.push_back(milliseconds); }
};

// Ties the recorded names to the form's own label table, so an operation that sets a label the
// form does not have fails even if the expected row repeats the mistake.
bool isLabelOfForm1(const std::string& name)
{
    for (const FormLabel& label : Form1::labels()) {
        if (label.name == name)
            return true;
    }
    return false;
}

TEST(FormPresentation, EachLabelOperationSetsItsLabelsOfTheTableToTheRulesTexts)
{
    GameState state{};
    state.score = 1000;
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers. They take the
        // base class, so each operation is called through FormPresentation's public interface.
        void (*operation)(FormPresentation&, const GameState&);
        std::vector<LabelSet> set;
    } cases[] = {
        {"score", [](FormPresentation& f, const GameState& s) { f.scoreLabel(s); }, {{"Scr", " 1000"}}},
        {"pause shown", [](FormPresentation& f, const GameState&) { f.pauseLabel(true); }, {{"psLabel", "PAUSED"}}},
        {"pause hidden", [](FormPresentation& f, const GameState&) { f.pauseLabel(false); }, {{"psLabel", ""}}},
        {"game over shown", [](FormPresentation& f, const GameState&) { f.gameOverLabels(true); },
         {{"viesti", "GAME"}, {"viesti2", "OVER!"}}},
        {"game over hidden", [](FormPresentation& f, const GameState&) { f.gameOverLabels(false); },
         {{"viesti", ""}, {"viesti2", ""}}},
    };
    for (const auto& c : cases) {
        RecordingForm form;
        c.operation(form, state);
        EXPECT_EQ(form.labels, c.set) << c.what;
        for (const auto& [name, text] : form.labels)
            EXPECT_TRUE(isLabelOfForm1(name)) << c.what << ": " << name;
    }
}

TEST(FormPresentation, TheClockIsSetOnlyWhenTheSpeedChanges)
{
    RecordingForm form;
    // Every tick names the interval of its speed: the first speed's is the start's.
    for (std::int16_t interval : {1000, 1000, 800, 800, 800, 1000, 150, 150})
        form.tickInterval(interval);
    // Eight ticks give three settings. The two at 1000 match the starting interval, the first 800
    // is a change and the next two are not, then 1000 and the first 150 are changes again. Going
    // back to an earlier speed counts as a change too.
    EXPECT_EQ(form.clocks, (std::vector<std::int16_t>{800, 1000, 150}));
}

TEST(FormPresentation, EachDrawingOperationReachesThePlatformAsOneBracketOfTileCopies)
{
    GameState state{};
    state.color1 = 1, state.color2 = 2, state.color3 = 3;
    // The piece lies across three neighbouring cells of the top row, 32 pixels apart.
    state.x1 = 64, state.x2 = 96, state.x3 = 128;
    state.y1 = state.y2 = state.y3 = 0;
    const struct {
        const char* what;
        void (*operation)(FormPresentation&, const GameState&);
        std::vector<std::string> events;
    } cases[] = {
        {"laitapalikat", [](FormPresentation& f, const GameState& s) { f.laitapalikat(s); },
         {"begin", "copy 1 64,0", "copy 2 96,0", "copy 3 128,0", "end"}},
        {"tyhjenna", [](FormPresentation& f, const GameState& s) { f.tyhjenna(s); },
         {"begin", "copy 0 64,0", "copy 0 96,0", "copy 0 128,0", "end"}},
    };
    for (const auto& c : cases) {
        RecordingForm form;
        c.operation(form, state);
        // The form's painter has drawn nothing yet and knows no cell, so even the empty tile 0 is
        // copied to all three cells.
        EXPECT_EQ(form.copier.events, c.events) << c.what;
    }

    // The whole board: 77 copies in one bracket; a second redraw of the same board
    // changes no pixel and copies nothing.
    RecordingForm form;
    form.drawBoard(state);
    // 11 rows of 7 cells make 77 copies, and the begin and end entries bring the log to 79.
    ASSERT_EQ(form.copier.events.size(), 79u);
    EXPECT_EQ(form.copier.events.front(), "begin");
    EXPECT_EQ(form.copier.events.back(), "end");
    form.copier.events.clear();
    form.drawBoard(state);
    // The bracket is still opened and closed when there is nothing to copy.
    EXPECT_EQ(form.copier.events, (std::vector<std::string>{"begin", "end"}));
}

TEST(FormPresentation, TheHighScoreOperationsRunTheGamesHighScores)
{
    RecordingForm form;
    GameState state{};
    state.score = 1234;
    form.highScoreUpdate(state);
    // The table is missing at first, so 1234 earns a place: the player is asked for a name, and
    // then the window is opened.
    EXPECT_EQ(form.player.events, (std::vector<std::string>{"ask", "open"}));
    // Stops the test here if nothing was stored, because the next line dereferences the bytes.
    ASSERT_TRUE(form.store.bytes);
    EXPECT_NE(form.store.bytes->find("Ann\r\n1234\r\n"), std::string::npos) << *form.store.bytes;

    // Show: the open window comes to the front.
    form.player.events.clear();
    form.showHighScoreWindow();
    EXPECT_EQ(form.player.events, (std::vector<std::string>{"raise"}));
}

}  // namespace
}  // namespace kevora
