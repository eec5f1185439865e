#include "program_folder.h"

#include <unistd.h>

#include <vector>

namespace kevora {

namespace {
// Far beyond any path the system resolves; a link that reads longer is not believed.
constexpr std::size_t kLongestPath = 1 << 20;
}  // namespace

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string programFolder()
{
    // The link names the program's file even when it was started through a symlink
    // or by a relative path from another working directory.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return folderOf(std::string(buffer.data(), static_cast<std::size_t>(length)));
        if (buffer.size() >= kLongestPath)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace kevora
