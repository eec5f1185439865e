/*
 * Loads a script whole and gives back either its text or a failure, not both. The path version
 * turns away folders and files that will not open, then hands its stream to the chunked reader.
 */
#include "script_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <vector>

namespace kevora {

namespace {

std::string systemReason(int error, const char* fallback)
{
    return error != 0 ? std::string(std::strerror(error)) : std::string(fallback);
}

}  // namespace

ScriptText readScript(std::istream& in)
{
    ScriptText script;
    try {
        std::vector<char> chunk(64 * 1024);
        for (;;) {
            // Cleared before each read, so that a bad stream is not explained by an older error.
            errno = 0;
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            const auto got = static_cast<std::size_t>(in.gcount());
            // Tested before the append, so the text cannot outgrow the limit: exactly 64 MiB
            // passes, one byte more fails.
            if (script.text.size() + got > kLargestScript) {
                script.failure = "it is larger than " + std::to_string(kLargestScript / (1024 * 1024)) + " MiB";
                break;
            }
            script.text.append(chunk.data(), got);
            if (in.bad()) {
                script.failure = systemReason(errno, "read error");
                break;
            }
            // The last, short chunk also sets the fail state, so its bytes must be appended before
            // this test.
            if (!in)
                break;
        }
    } catch (const std::bad_alloc&) {
        script.failure = "out of memory";
    }
    if (!script.failure.empty())
        script.text.clear();
    return script;
}

ScriptText readScriptFile(const std::string& path)
{
    // A folder opens as a stream on some systems and then reads as nothing at all.
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return {{}, std::strerror(EISDIR)};
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {{}, systemReason(errno, "cannot be opened")};
    return readScript(file);
}

}  // namespace kevora
