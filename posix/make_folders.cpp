#include "make_folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace kevora {

bool makeFolders(const std::string& path)
{
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) == 0)
        return !path.empty() && S_ISDIR(info.st_mode);
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash)))
        return false;
    // Another game may make the same folder at the same moment.
    return mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

}  // namespace kevora
