// Fuzz target for the kevora-replay script reader and runner: any bytes either run to
// the end or stop at a bad line with a clear message, and the game's invariants hold
// after every command.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "replay_script.h"
#include "state_invariants.h"

namespace {

// The script can ask for up to 10^9 ticks in one line; an input that asks for more
// game steps than this in all is skipped, so every run ends quickly.
constexpr long long kMaxSteps = 20000;

// How many game steps a line asks for: its repeat count, if it has one.
long long stepsOf(const std::vector<std::string_view>& w)
{
    std::size_t countAt = 0;
    if (!w.empty() && w[0] == "tick")
        countAt = 1;
    else if (!w.empty() && w[0] == "key")
        countAt = 2;
    else
        return 1;
    if (w.size() <= countAt)
        return 1;
    long long count = 0;
    const char* end = w[countAt].data() + w[countAt].size();
    const auto [ptr, ec] = std::from_chars(w[countAt].data(), end, count);
    return ec == std::errc{} && ptr == end && count > 0 ? count : 1;
}

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz_replay_script: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = linesOf(text);

    long long steps = 0;
    for (const std::string& line : lines) {
        steps += stepsOf(kevora::ReplayScript::words(line));
        if (steps > kMaxSteps)
            return -1;  // not worth keeping in the corpus
    }

    // Line by line, checking the invariants after every command that has started the game.
    std::ostringstream out;
    kevora::ReplayScript script(out);
    bool started = false;
    long long badLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string problem = script.runLine(lines[i]);
        if (!problem.empty()) {
            badLine = static_cast<long long>(i) + 1;
            break;
        }
        const std::vector<std::string_view> w = kevora::ReplayScript::words(lines[i]);
        if (!w.empty() && w[0].front() != '#' && w[0] != "colors")
            started = true;
        if (started)
            if (const std::string broken = kevora::brokenInvariant(script.game().state); !broken.empty())
                fail("line " + std::to_string(i + 1) + " '" + lines[i] + "' broke an invariant: " + broken);
    }
    script.finish();
    if (const std::string broken = kevora::brokenInvariant(script.game().state); !broken.empty())
        fail("after the last line: " + broken);

    // The whole-script runner must agree: the same first bad line, named in its message.
    std::istringstream in{std::string(text)};
    std::ostringstream wholeOut;
    std::ostringstream err;
    kevora::ReplayScript whole(wholeOut);
    const int status = whole.run(in, err);
    if (badLine == 0 && (status != 0 || !err.str().empty()))
        fail("run() rejected a script whose every line is good: " + err.str());
    if (badLine != 0) {
        const std::string expected = "kevora-replay: line " + std::to_string(badLine) + ": ";
        const std::string message = err.str();
        if (status != 2 || message.rfind(expected, 0) != 0 || message.size() <= expected.size()
            || message.back() != '\n' || message.find('\n') != message.size() - 1)
            fail("run() did not report bad line " + std::to_string(badLine) + " as one clear line: '" + message + "'");
        // Whatever the line held, the message is printable text of a few hundred bytes.
        constexpr std::size_t kLongestMessage = 400;
        for (std::size_t i = 0; i + 1 < message.size(); ++i)
            if (message[i] < 0x20 || message[i] >= 0x7f)
                fail("the message for bad line " + std::to_string(badLine) + " holds byte "
                     + std::to_string(static_cast<unsigned char>(message[i])));
        if (message.size() > kLongestMessage)
            fail("the message for bad line " + std::to_string(badLine) + " runs to " + std::to_string(message.size())
                 + " bytes");
    }
    return 0;
}
