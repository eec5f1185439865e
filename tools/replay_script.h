#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"
#include "queued_random.h"
#include "recording_presentation.h"

namespace kevora {

// Plays a kevora-replay script through the game rules, one command a line:
//   colors A B C | row R DDDDDDD | tick [N] | key NAME [N] | newgame | togglesound
//   check | dump
// Start-up runs once, right before the first command that is not `colors`.
class ReplayScript {
public:
    explicit ReplayScript(std::ostream& out);

    // Runs one line. Returns what is wrong with it, or an empty string; a bad line
    // changes nothing.
    std::string runLine(std::string_view line);
    // Runs start-up if no command has yet.
    void finish();
    // Runs every line of `in`; on the first bad line writes
    // "kevora-replay: line N: ..." to `err` and returns 2, else returns 0.
    int run(std::istream& in, std::ostream& err);

    void dump();

    // The words of a script line, split at blanks and tabs.
    static std::vector<std::string_view> words(std::string_view line);

    Game& game() { return theGame; }
    const RecordingPresentation& presentation() const { return recorder; }

private:
    void ensureStarted();

    std::ostream& out;
    RecordingPresentation recorder;
    QueuedRandom colours;
    Game theGame;
    bool started = false;
};

}  // namespace kevora
