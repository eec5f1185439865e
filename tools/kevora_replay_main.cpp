// kevora-replay [SCRIPT]: plays a script through the game rules with no window and
// prints what `dump` asks for. Reads standard input when no SCRIPT is given.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>
#include <utility>

#include "binary_stdio.h"
#include "printable_text.h"
#include "replay_script.h"
#include "script_file.h"

namespace {

constexpr int kFailed = 2;

int fail(const std::string& what)
{
    std::cerr << "kevora-replay: " << what << '\n';
    return kFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    kevora::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: kevora-replay [SCRIPT]\n";
        return kFailed;
    }
    const std::string source
        = argc == 1 ? std::string("standard input") : kevora::quotedPrintably(argv[1], kevora::kQuotedPathBytes);
    kevora::ScriptText script = argc == 1 ? kevora::readScript(std::cin) : kevora::readScriptFile(argv[1]);
    if (!script.failure.empty())
        return fail("cannot read " + source + ": " + script.failure);

    int status = 0;
    try {
        std::istringstream lines(std::move(script.text));
        kevora::ReplayScript replay(std::cout);
        status = replay.run(lines, std::cerr);
    } catch (const std::bad_alloc&) {
        return fail("out of memory running " + source);
    }
    // Output that never arrived is no success: a full disk, a closed pipe.
    errno = 0;
    if (!std::cout.flush()) {
        const int error = errno;
        return fail(std::string("cannot write the output: ") + (error != 0 ? std::strerror(error) : "write error"));
    }
    return status;
}
