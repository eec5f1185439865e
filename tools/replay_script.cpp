/*
 * Plays a text script against one Game, line by line, and writes its state as a line of JSON on
 * request. run reads the lines and hands each to runLine, which splits it into words, checks them,
 * starts the game if needed and then acts on it. The game reports to recorder and takes its spawn
 * colours from colours, and dump combines the game's own state with what recorder has kept.
 */
#include "replay_script.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "board_rows.h"
#include "key_codes.h"
#include "printable_text.h"

namespace kevora {

namespace {
constexpr long long kMaxRepeat = 1000000000;

// A whole decimal number within [low, high], or nothing.
bool parseNumber(std::string_view text, long long low, long long high, long long& value)
{
    // from_chars accepts no leading blank or plus sign, and comparing ptr with end refuses
    // trailing text: "1x" parses as 1 but stops before the x. A number that is merely out of range
    // has already been stored in value when this returns false, so callers must not use it then.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && value >= low && value <= high;
}


struct KeyName {
    std::string_view name;
    std::int16_t code;
};
constexpr KeyName kKeys[] = {
    {"left", key::Left}, {"right", key::Right}, {"up", key::Up}, {"down", key::Down}, {"p", key::P},
};
}  // namespace

// The views point into the caller's line and are good only as long as its characters stay in
// place.
std::vector<std::string_view> ReplayScript::words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // After trailing blanks start equals i, so no empty word is added; runLine relies on this
        // when it calls front() on the first word.
        if (i > start)
            result.push_back(line.substr(start, i - start));
    }
    return result;
}

ReplayScript::ReplayScript(std::ostream& output) : out(output), theGame(recorder, colours) {}

// Starts the game at the first command that needs it rather than in the constructor, so that
// colors lines at the top of a script are queued before startUp runs. Later calls do nothing.
void ReplayScript::ensureStarted()
{
    if (!started) {
        started = true;
        theGame.startUp();
    }
}

// A script that is empty or holds only colors lines and remarks still gets its game started here.
void ReplayScript::finish()
{
    ensureStarted();
}

// Returns an empty string on success, otherwise the message for run to print. Each command checks
// its arguments before calling ensureStarted, so a refused line leaves the game untouched.
std::string ReplayScript::runLine(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    // A # marks a remark only at the start of the first word; further along it is part of an
    // argument.
    if (w.empty() || w[0].front() == '#')
        return {};
    const std::string_view command = w[0];
    const std::size_t args = w.size() - 1;
    auto argCount = [&](std::size_t low, std::size_t high) -> std::string {
        if (args < low)
            return quotedPrintably(command) + " is missing an argument";
        if (args > high)
            return quotedPrintably(command) + " has too many arguments";
        return {};
    };
    // The optional repeat count of `tick` and `key`, at word `index`.
    auto repeat = [&](std::size_t index, long long& count) -> std::string {
        // Stays 1 when the word is absent, so "tick" runs one tick and "tick 3" runs three.
        count = 1;
        if (w.size() > index && !parseNumber(w[index], 1, kMaxRepeat, count))
            return "count " + quotedPrintably(w[index]) + " is not a whole number from 1 to " + std::to_string(kMaxRepeat);
        return {};
    };

    if (command == "colors") {
        if (auto e = argCount(3, 3); !e.empty())
            return e;
        // Filled completely before it is queued: "colors 1 2 4" fails on the 4 and queues nothing.
        QueuedRandom::Triple triple{};
        for (std::size_t i = 0; i < 3; ++i) {
            long long c = 0;
            if (!parseNumber(w[i + 1], 1, kColourCount, c))
                return "colour " + quotedPrintably(w[i + 1]) + " is not 1, 2 or 3";
            triple[i] = static_cast<std::int16_t>(c);
        }
        colours.queue(triple);
        return {};
    }

    if (command == "row") {
        if (auto e = argCount(2, 2); !e.empty())
            return e;
        long long row = 0;
        if (!parseNumber(w[1], 1, kRows, row))
            return "row " + quotedPrintably(w[1]) + " is not a row from 1 to 11";
        // A bad row is refused before start-up, so nothing of the game has run.
        Grid checked{};
        // The trial on a scratch grid turns the exception from setRow into a returned message, as
        // for other bad arguments.
        try {
            setRow(checked, static_cast<std::int16_t>(row), w[2]);
        } catch (const std::invalid_argument& bad) {
            return bad.what();
        }
        ensureStarted();
        // Does not throw, because the same row number and text have just passed on the scratch
        // grid.
        setRow(theGame.state.board, static_cast<std::int16_t>(row), w[2]);
        return {};
    }

    if (command == "tick") {
        long long count = 1;
        if (auto e = argCount(0, 1); !e.empty())
            return e;
        if (auto e = repeat(1, count); !e.empty())
            return e;
        ensureStarted();
        for (long long i = 0; i < count; ++i)
            theGame.tick();
        return {};
    }

    if (command == "key") {
        long long count = 1;
        if (auto e = argCount(1, 2); !e.empty())
            return e;
        // The key is looked up before the count is parsed, so a line with both wrong reports the
        // key.
        const KeyName* found = nullptr;
        for (const KeyName& k : kKeys)
            if (k.name == w[1])
                found = &k;
        if (!found)
            return "unknown key " + quotedPrintably(w[1]) + " (left, right, up, down or p)";
        if (auto e = repeat(2, count); !e.empty())
            return e;
        ensureStarted();
        for (long long i = 0; i < count; ++i)
            theGame.keyDown(found->code);
        return {};
    }

    if (command == "dump") {
        if (auto e = argCount(0, 0); !e.empty())
            return e;
        ensureStarted();
        dump();
        return {};
    }

    struct GameCommand {
        std::string_view name;
        void (Game::*procedure)();
    };
    // Commands that take no arguments and map straight to a Game method; another of that kind
    // needs only an entry here. dump is handled above because it belongs to ReplayScript.
    static constexpr GameCommand kGameCommands[] = {
        {"newgame", &Game::newGame}, {"togglesound", &Game::toggleSound}, {"check", &Game::testi3},
    };
    for (const GameCommand& c : kGameCommands) {
        if (c.name != command)
            continue;
        if (auto e = argCount(0, 0); !e.empty())
            return e;
        ensureStarted();
        (theGame.*c.procedure)();
        return {};
    }
    return "unknown command " + quotedPrintably(command);
}

int ReplayScript::run(std::istream& in, std::ostream& err)
{
    std::string line;
    long long number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline stops at the line feed, so a CR LF line keeps its carriage return. Left in place
        // it would stick to the last word, and "tick 3" would be refused as a bad count.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first bad line ends the run without calling finish. Effects and dumps of the lines
        // before it stand.
        if (const std::string problem = runLine(line); !problem.empty()) {
            err << "kevora-replay: line " << number << ": " << problem << '\n';
            return 2;
        }
    }
    finish();
    return 0;
}

void ReplayScript::dump()
{
    const GameState& s = theGame.state;
    const RecordingPresentation& r = recorder;
    auto str = [](const std::string& text) { return "\"" + text + "\""; };
    out << "{\"score\":" << s.score << ",\"level\":" << s.level << ",\"interval\":" << r.interval
        << ",\"ended\":" << s.ended << ",\"paused\":" << s.paused << ",\"falling\":" << s.falling
        << ",\"primed\":" << s.primed << ",\"soundOn\":" << s.soundOn << ",\"blocks\":[";
    // Gathers the separately named fields of the three blocks so that the loops can print each as
    // [row, col, color, x, y].
    const std::int16_t blocks[3][5] = {
        {s.row1, s.col1, s.color1, s.x1, s.y1},
        {s.row2, s.col2, s.color2, s.x2, s.y2},
        {s.row3, s.col3, s.color3, s.x3, s.y3},
    };
    for (int b = 0; b < 3; ++b) {
        out << (b ? ",[" : "[");
        for (int f = 0; f < 5; ++f)
            out << (f ? "," : "") << blocks[b][f];
        out << ']';
    }
    out << "],\"board\":[";
    // Rows go out as quoted strings, which keeps leading zeros: an empty row is "0000000".
    for (std::int16_t row = 1; row <= kRows; ++row)
        out << (row > 1 ? ",\"" : "\"") << rowText(s.board, row) << '"';
    out << "],\"labels\":{\"score\":" << str(r.scoreLabelText) << ",\"pause\":" << str(r.pauseText)
        << ",\"game\":" << str(r.gameText) << ",\"over\":" << str(r.overText) << "},\"redraws\":" << r.redraws
        << ",\"snd1\":" << r.snd1 << ",\"snd2\":" << r.snd2 << ",\"gameOvers\":" << r.gameOvers << "}\n";
}

}  // namespace kevora
