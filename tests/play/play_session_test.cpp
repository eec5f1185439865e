#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "board_rows.h"
#include "game_keys.h"
#include "key_codes.h"
#include "menus.h"
#include "play_session.h"
#include "queued_random.h"
#include "recording_presentation.h"
#include "shortcut_key.h"

namespace kevora {
namespace {

using Call = RecordingPresentation::Call;

// The front end's side, written down: its own commands, and each flush the folder
// asks for, which the test then delivers as a front end would once its waiting
// input is through.
class RecordingFrontEnd final : public PlayFrontEnd {
public:
    void showAbout() override { done.push_back("about"); }
    void closeMainWindow() override { done.push_back("close"); }
    void clearHighScores() override { done.push_back("clear"); }
    void flushKeysAfterWaitingInput() override { ++flushesAsked; }

    std::vector<std::string> done;
    int flushesAsked = 0;
};

// Three filled rows under the spawn cells' row, with the middle column's cells free
// only in the top two rows: the next piece finds no room.
const BoardRows kNearlyFullMiddle = {"0000000", "0000000", "1212121", "2121212", "1212121", "2121212",
                                     "1212121", "2121212", "1212121", "2121212", "1212121"};

// A session with a recording window and front end, the colours of its first pieces
// queued, started.
struct Recorded {
    explicit Recorded(std::initializer_list<QueuedRandom::Triple> pieces = {})
    {
        for (const QueuedRandom::Triple& piece : pieces)
            colours.queue(piece);
        session.start();
    }

    RecordingPresentation view;
    QueuedRandom colours;
    RecordingFrontEnd frontEnd;
    PlaySession session{view, colours, frontEnd};
    GameState& state = session.game().state;
};

class PlaySessionTest : public ::testing::Test {
protected:
    Recorded game{{1, 2, 3}, {2, 3, 1}};
    RecordingPresentation& view = game.view;
    RecordingFrontEnd& frontEnd = game.frontEnd;
    PlaySession& session = game.session;
    GameState& state = game.state;

    // Presses as letters: D, L, R, U, P; lower case for an auto-repeat. Each is
    // delivered as the front end gets it; then the flush it was asked for, if any.
    void deliver(const std::string& presses)
    {
        const std::map<char, std::int16_t> codes = {
            {'D', key::Down}, {'L', key::Left}, {'R', key::Right}, {'U', key::Up}, {'P', key::P}};
        const int asked = frontEnd.flushesAsked;
        for (char c : presses) {
            const bool repeat = c >= 'a' && c <= 'z';
            EXPECT_TRUE(session.key(codes.at(char(repeat ? c - 'a' + 'A' : c)), repeat)) << c;
        }
        if (frontEnd.flushesAsked > asked)
            session.flushKeys();
    }
};

TEST_F(PlaySessionTest, StartUpShowsTheFirstPieceAndScore)
{
    EXPECT_EQ(view.scoreLabelText, " 0");
    EXPECT_EQ(state.soundOn, 1);
    EXPECT_EQ(state.falling, 1);
    EXPECT_EQ(state.color1, 1);
}

struct HeldKeyCase {
    const char* what;
    const char* presses;
    int rowsDown;
    int columnsLeft;
};

// Regression: holding a key while every rotation waited for its sound queued a
// press for each repeat, and the piece went on turning long after the key was let go.
TEST_F(PlaySessionTest, RepeatsThatPiledUpCountOnceAndKeepTheOrder)
{
    const HeldKeyCase cases[] = {
        {"a press and the repeats behind it: two steps", "Ddddddddd", 2, 0},
        {"distinct presses are all taken", "DDDD", 4, 0},
        {"repeats alone are one press", "dddd", 1, 0},
        {"a press among repeats keeps its place", "DddddLdddd", 3, 1},
        {"repeats of two keys take turns", "dddllldd", 2, 1},
    };
    for (const HeldKeyCase& c : cases) {
        session.command(MenuCommand::NewGame);
        const GameState before = state;
        deliver(c.presses);
        EXPECT_EQ((state.y1 - before.y1) / 32, c.rowsDown) << c.what;
        EXPECT_EQ(before.col1 - state.col1, c.columnsLeft) << c.what;
    }
}

TEST_F(PlaySessionTest, AHeldRepeatReachesTheGameBeforeAnyOtherRulesEvent)
{
    const std::function<void()> events[] = {
        [this] { session.tick(); },
        [this] { session.command(MenuCommand::ToggleSound); },
        [this] { session.key(key::Left, false); },
    };
    for (const auto& event : events) {
        session.command(MenuCommand::NewGame);
        state.paused = 1;  // the clock's tick moves nothing, Down still does
        const std::int16_t before = state.y1;
        session.key(key::Down, true);
        EXPECT_EQ(state.y1, before);
        event();
        EXPECT_EQ(state.y1, before + 32);
        // The flush that comes later finds nothing held.
        session.flushKeys();
        EXPECT_EQ(state.y1, before + 32);
    }
}

// A session whose next lock ends the game: two pieces lock above the nearly full
// board without a line, and the third finds the spawn cells filled.
struct NearlyOver : Recorded {
    NearlyOver() : Recorded{{1, 2, 3}, {2, 3, 1}, {1, 2, 3}} { setPlayfield(state.board, kNearlyFullMiddle); }
};

// The name prompt at a game's end runs inside a tick and lets events through its own
// event loop: none of them may start the rules, and nothing is drawn.
TEST(PlaySessionPrompt, EventsArrivingUnderTheNamePromptAreDropped)
{
    const std::pair<const char*, std::function<void(PlaySession&)>> underPrompt[] = {
        {"tick", [](PlaySession& s) { s.tick(); }},
        {"Left", [](PlaySession& s) { s.key(key::Left, false); }},
        {"Down repeat", [](PlaySession& s) { s.key(key::Down, true); }},
        {"P", [](PlaySession& s) { s.key(key::P, false); }},
        {"F2", [](PlaySession& s) { s.key(shortcutKeyCode(Shortcut::F2), false); }},
        {"New Game", [](PlaySession& s) { s.command(MenuCommand::NewGame); }},
        {"Toggle sound", [](PlaySession& s) { s.command(MenuCommand::ToggleSound); }},
    };
    for (const auto& row : underPrompt) {
        SCOPED_TRACE(row.first);
        // Named apart: a lambda may not capture a structured binding in clang 14.
        const std::function<void(PlaySession&)>& event = row.second;
        NearlyOver game;
        int prompts = 0;
        bool changed = true;
        std::size_t callsUnder = 1;
        game.view.keepCalls = true;
        game.view.onHighScoreUpdate = [&](const GameState&) {
            ++prompts;
            EXPECT_TRUE(game.session.inRules());
            const GameState before = game.state;
            const std::size_t callsBefore = game.view.calls.size();
            event(game.session);
            game.session.flushKeys();
            changed = std::memcmp(&before, &game.state, sizeof before) != 0;
            callsUnder = game.view.calls.size() - callsBefore;
        };
        for (int i = 0; i < 30 && game.state.ended == 0; ++i)
            game.session.tick();
        EXPECT_EQ(game.state.ended, 1);
        EXPECT_EQ(prompts, 1);
        EXPECT_FALSE(changed);
        EXPECT_EQ(callsUnder, 0u);
        EXPECT_FALSE(game.session.inRules());
        // Once the prompt is answered the game takes events again.
        game.view.onHighScoreUpdate = nullptr;
        game.session.key(shortcutKeyCode(Shortcut::F2), false);
        EXPECT_EQ(game.state.ended, 0);
    }
}

// A session of its own for one command, started, scored and paused.
struct Played : Recorded {
    explicit Played(MenuCommand command)
    {
        session.game().addPoints(40);
        session.game().togglePause();
        view.keepCalls = true;
        session.command(command);
    }
};

// What each menu command does, by the names of the items: every item of the table
// has its row, so an item added without a command fails here.
TEST(PlaySessionMenus, EveryMenuItemRunsItsCommand)
{
    using Done = std::vector<std::string>;
    const std::map<std::string, std::function<void(const Played&)>> expected = {
        {"new", [](const Played& p) {
             EXPECT_EQ(p.state.score, 0);
             EXPECT_EQ(p.state.paused, 0);
             EXPECT_EQ(p.view.pauseText, "");
         }},
        {"tgllesnd", [](const Played& p) { EXPECT_EQ(p.state.soundOn, 0); }},
        {"about", [](const Played& p) { EXPECT_EQ(p.frontEnd.done, Done{"about"}); }},
        {"ext", [](const Played& p) {
             EXPECT_EQ(p.frontEnd.done, Done{"close"});
             EXPECT_TRUE(p.session.closed());
         }},
        {"shw", [](const Played& p) { EXPECT_EQ(p.view.calls, std::vector<Call>{Call::ShowHighScoreWindow}); }},
        {"clrhgh", [](const Played& p) { EXPECT_EQ(p.frontEnd.done, Done{"clear"}); }},
    };
    std::size_t items = 0;
    for (const Menu& menu : mainMenus()) {
        for (const MenuItem& item : menu.items) {
            ++items;
            SCOPED_TRACE(item.name);
            ASSERT_EQ(expected.count(item.name), 1u);
            const Played played(item.command);
            expected.at(item.name)(played);
            // The window's own commands leave the game as it was.
            if (item.command != MenuCommand::NewGame && item.command != MenuCommand::ToggleSound) {
                EXPECT_EQ(played.state.score, 40);
                EXPECT_EQ(played.state.soundOn, 1);
            }
        }
    }
    EXPECT_EQ(items, expected.size());
}

TEST_F(PlaySessionTest, F2IsTheShortcutOfNewGameInTheMenusTable)
{
    EXPECT_EQ(shortcutCommand(shortcutKeyCode(Shortcut::F2)), MenuCommand::NewGame);
    EXPECT_EQ(shortcutCommand(shortcutKeyCode(Shortcut::None)), std::nullopt);
    session.game().addPoints(40);
    session.key(key::P, false);
    EXPECT_TRUE(session.key(shortcutKeyCode(Shortcut::F2), false));
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.paused, 0);
    EXPECT_EQ(view.pauseText, "");
}

TEST_F(PlaySessionTest, KeysThatAreNotPlaysAreLeftAlone)
{
    const GameState before = state;
    // A, Space, Enter, Escape, F1, F3 and a code beyond any key.
    for (std::int16_t code : {65, 32, 13, 27, 112, 114, 0, -1, 32767})
        EXPECT_FALSE(session.key(code, false)) << code;
    for (std::int16_t code : {65, 112})
        EXPECT_FALSE(session.key(code, true)) << code;
    EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
    EXPECT_EQ(frontEnd.flushesAsked, 0);
}

// Space bound as a second Up: a session given that table rotates on Space as on Up,
// and still leaves Q alone.
TEST(PlaySessionKeys, ASessionActsOnEveryLineOfItsTable)
{
    std::vector<KeyBinding> bindings = gameKeyBindings();
    bindings.push_back({32, key::Up});
    RecordingPresentation view;
    QueuedRandom colours;
    colours.queue({1, 2, 3});
    colours.queue({2, 3, 1});
    RecordingFrontEnd frontEnd;
    PlaySession session{view, colours, frontEnd, bindings};
    session.start();
    Recorded byUp{{1, 2, 3}, {2, 3, 1}};

    const GameState before = session.game().state;
    EXPECT_FALSE(session.key(81, false));
    EXPECT_EQ(std::memcmp(&before, &session.game().state, sizeof before), 0);
    EXPECT_TRUE(session.key(32, false));
    EXPECT_TRUE(byUp.session.key(key::Up, false));
    EXPECT_NE(std::memcmp(&before, &session.game().state, sizeof before), 0);
    EXPECT_EQ(std::memcmp(&byUp.state, &session.game().state, sizeof before), 0);
    EXPECT_FALSE(byUp.session.key(32, false));
}

TEST_F(PlaySessionTest, RepaintDrawsTheBoardThenThePiece)
{
    view.keepCalls = true;
    session.repaint();
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.front(), Call::DrawBoard);
    EXPECT_EQ(view.calls.back(), Call::Laitapalikat);
}

TEST_F(PlaySessionTest, NothingReachesTheRulesOnceTheWindowHasClosed)
{
    session.command(MenuCommand::Exit);
    const GameState before = state;
    session.tick();
    session.key(key::Down, false);
    session.key(key::Down, true);
    session.flushKeys();
    session.command(MenuCommand::NewGame);
    session.command(MenuCommand::About);
    EXPECT_EQ(std::memcmp(&before, &state, sizeof state), 0);
    EXPECT_EQ(frontEnd.done, std::vector<std::string>{"close"});
}

}  // namespace
}  // namespace kevora
