// kevora-replay's script reader: commands, start-up placement and bad lines.
#include <sstream>

#include <gtest/gtest.h>

#include "replay_script.h"

namespace kevora::test {
namespace {

// What one script leaves behind: status 0 when it ran to its end, 2 when a bad line stopped it,
// and the text of both streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Each call builds a new ReplayScript, so no game state or queued colours pass from one script to
// the next. Dumps go to the stream given to the constructor, complaints to the one given to run().
Outcome runScript(const std::string& script)
{
    std::ostringstream out;
    std::ostringstream err;
    ReplayScript replay(out);
    std::istringstream in(script);
    const int status = replay.run(in, err);
    return {status, out.str(), err.str()};
}

// A script that must fail and the whole of its error text, compared exactly, final newline
// included. The script must end in a newline too, as the test appends another command.
struct BadLine {
    const char* script;
    const char* message;
};

const BadLine kBadLines[] = {
    {"fly\n", "kevora-replay: line 1: unknown command 'fly'\n"},
    {"# fine\n\ntick 0\n", "kevora-replay: line 3: count '0' is not a whole number from 1 to 1000000000\n"},
    {"tick 2 3\n", "kevora-replay: line 1: 'tick' has too many arguments\n"},
    {"tick x\n", "kevora-replay: line 1: count 'x' is not a whole number from 1 to 1000000000\n"},
    {"tick -1\n", "kevora-replay: line 1: count '-1' is not a whole number from 1 to 1000000000\n"},
    {"colors 1 2\n", "kevora-replay: line 1: 'colors' is missing an argument\n"},
    {"colors 1 2 4\n", "kevora-replay: line 1: colour '4' is not 1, 2 or 3\n"},
    {"colors 1 2 3 1\n", "kevora-replay: line 1: 'colors' has too many arguments\n"},
    {"row 12 0000000\n", "kevora-replay: line 1: row '12' is not a row from 1 to 11\n"},
    {"row 0 0000000\n", "kevora-replay: line 1: row '0' is not a row from 1 to 11\n"},
    {"row 3 000000\n", "kevora-replay: line 1: row contents '000000' are not seven digits\n"},
    {"row 3 0000400\n", "kevora-replay: line 1: row contents '0000400' hold a digit outside 0 to 3\n"},
    {"key\n", "kevora-replay: line 1: 'key' is missing an argument\n"},
    {"key space\n", "kevora-replay: line 1: unknown key 'space' (left, right, up, down or p)\n"},
    {"key LEFT\n", "kevora-replay: line 1: unknown key 'LEFT' (left, right, up, down or p)\n"},
    {"key left 1 2\n", "kevora-replay: line 1: 'key' has too many arguments\n"},
    {"dump now\n", "kevora-replay: line 1: 'dump' has too many arguments\n"},
    {"newgame 1\n", "kevora-replay: line 1: 'newgame' has too many arguments\n"},
    // Bad input is quoted printably and shortly: no escape sequence reaches the
    // terminal, and no huge word floods it.
    {"key \x1b[2J\x1b]0;owned\x07\n", "kevora-replay: line 1: unknown key '\\x1b[2J\\x1b]0;owned\\x07' (left, right, up, down or p)\n"},
    {"fly\xe9\xff\n", "kevora-replay: line 1: unknown command 'fly\\xe9\\xff'\n"},
    {"tick it's\\\n", "kevora-replay: line 1: count 'it\\'s\\\\' is not a whole number from 1 to 1000000000\n"},
};

// Regression: a bad word was echoed whole, bytes and all: a NUL, or a 50 MB word, went
// to the terminal as it was.
TEST(ReplayScriptTest, BadWordIsQuotedPrintablyAndShortly)
{
    // The length is passed because a plain C string would end at the NUL. The eight bytes are k,
    // e, y, a space, a, NUL, b and the newline.
    const std::string nul("key a\0b\n", 8);
    Outcome o = runScript(nul);
    EXPECT_EQ(o.err, "kevora-replay: line 1: unknown key 'a\\x00b' (left, right, up, down or p)\n");

    o = runScript("key " + std::string(50 * 1000 * 1000, 'w') + "\n");
    EXPECT_EQ(o.status, 2);
    // The first 40 bytes are shown, and the dots stand outside the closing quote, so a cut word
    // can't be confused with one that ends in dots.
    EXPECT_EQ(o.err, "kevora-replay: line 1: unknown key '" + std::string(40, 'w') + "'... (left, right, up, down or p)\n");
}

TEST(ReplayScriptTest, BadLineStopsTheScriptWithItsLineNumber)
{
    for (const BadLine& bad : kBadLines) {
        SCOPED_TRACE(bad.script);
        // The added dump would print a state if the script went on, so empty output proves that it
        // stopped.
        const Outcome o = runScript(std::string(bad.script) + "dump\n");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, bad.message);
        EXPECT_EQ(o.out, "") << "nothing after a bad line runs";
    }
}

TEST(ReplayScriptTest, ColoursAtTheTopFeedTheFirstSpawn)
{
    // Start-up waits for the first command that isn't colors, here dump, so the spawn takes 3, 1,
    // 2 and the second triple stays queued. A block is printed as row, column, colour, x and y:
    // [1,3,3,64,0] is row 1, column 3, colour 3, at x 64.
    const Outcome o = runScript("colors 3 1 2\ncolors 2 2 2\ndump\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("\"blocks\":[[1,3,3,64,0],[1,4,1,96,0],[1,5,2,128,0]]"), std::string::npos) << o.out;
}

TEST(ReplayScriptTest, StartUpRunsEvenWhenTheScriptHasOnlyColours)
{
    std::ostringstream out;
    std::ostringstream err;
    // Built by hand instead of through runScript(), because the game and its presentation are
    // examined after the run.
    ReplayScript replay(out);
    std::istringstream in("colors 1 1 1\n");
    ASSERT_EQ(replay.run(in, err), 0);
    EXPECT_EQ(replay.presentation().scoreLabelText, " 0");
    EXPECT_EQ(replay.game().state.color1, 1);
    // Row 12 lies just below the eleven rows of play; its filled cell is part of the board that
    // start-up prepares.
    EXPECT_EQ(replay.game().state.board[12][1], 1);
}

TEST(ReplayScriptTest, DumpPrintsTheWholeStateAsOneLine)
{
    // Leading blanks, repeated blanks and a carriage return are all accepted. Twelve ticks lock
    // the 2, 2, 2 piece for 14 points and one redraw, and 1, 3, 1 spawns. The row is written after
    // that and no check follows, so it appears unchanged and adds nothing to the score.
    const Outcome o = runScript("colors 2 2 2\ncolors 1 3 1\n  tick   12 \r\nkey p\nrow 11 1203000\ndump\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "{\"score\":14,\"level\":0,\"interval\":1000,\"ended\":0,\"paused\":1,\"falling\":1,\"primed\":0,"
              "\"soundOn\":1,\"blocks\":[[1,3,1,64,0],[1,4,3,96,0],[1,5,1,128,0]],\"board\":[\"0000000\","
              "\"0000000\",\"0000000\",\"0000000\",\"0000000\",\"0000000\",\"0000000\",\"0000000\",\"0000000\","
              "\"0000000\",\"1203000\"],\"labels\":{\"score\":\" 14\",\"pause\":\"PAUSED\",\"game\":\"\","
              "\"over\":\"\"},\"redraws\":1,\"snd1\":0,\"snd2\":1,\"gameOvers\":0}\n");
}

TEST(ReplayScriptTest, CheckRunsOneRunCheckOnTheBoardAsItStands)
{
    const Outcome o = runScript("row 11 0022200\ncheck\ndump\n");
    EXPECT_EQ(o.status, 0);
    // The run of three gives 12, without the 2 points a lock would add. The comma in the searched
    // text keeps a longer number such as 120 from matching.
    EXPECT_NE(o.out.find("\"score\":12,"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace kevora::test
