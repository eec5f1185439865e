#include "trusted_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <vector>

#include "program_folder.h"

namespace kevora {

namespace {

// As many links in a row as the kernel follows before it gives up.
constexpr int kMostLinks = 40;

bool madeByThePlayerOrTheFolderOwner(const struct stat& link, const std::string& folder)
{
    if (link.st_uid == geteuid())
        return true;
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && link.st_uid == info.st_uid;
}

// The link's target, as the bytes it holds; false when it cannot be read or is
// longer than any path the system follows.
bool readLink(const std::string& path, std::string& target)
{
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return false;
    target.assign(buffer.data(), static_cast<std::size_t>(length));
    return true;
}

}  // namespace

LinkWalk followTrustedLinks(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {current, {}};
        const std::string folder = folderOf(current);
        if (!madeByThePlayerOrTheFolderOwner(info, folder))
            return {current, "it is a symbolic link made by someone else"};
        std::string target;
        if (!readLink(current, target))
            return {current, "its symbolic link cannot be read"};
        current = target.front() == '/' ? target : folder + '/' + target;
    }
    return {current, "it is a chain of too many symbolic links"};
}

}  // namespace kevora
