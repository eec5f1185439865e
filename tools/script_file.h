#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace kevora {

// A kevora-replay script read whole, or why it could not be.
struct ScriptText {
    std::string text;
    std::string failure;  // empty when the script was read
};

// Far more than any script needs; an endless source (/dev/zero, a runaway pipe)
// stops here instead of taking all memory.
constexpr std::size_t kLargestScript = std::size_t{64} * 1024 * 1024;

// Reads the script from a stream (standard input) or a file named by path; a
// folder, a read error, a source beyond kLargestScript or memory running out is a
// failure, said in words.
ScriptText readScript(std::istream& in);
ScriptText readScriptFile(const std::string& path);

}  // namespace kevora
