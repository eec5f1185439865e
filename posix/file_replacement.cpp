#include "file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "file_descriptor.h"
#include "program_folder.h"

namespace kevora {

namespace {

constexpr std::size_t kRandomLetters = 6;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameTries = 100;

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string failed(const char* step)
{
    return std::string(step) + " failed: " + std::strerror(errno);
}

// A new, empty temporary file beside path, made by this call alone: O_EXCL never
// opens a file or a link someone else put at the name.
struct Temporary {
    std::string path;
    int fd = -1;
};

Temporary createTemporary(const std::string& path)
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::string name = path + '.';
        for (std::size_t i = 0; i < kRandomLetters; ++i)
            name += kLetters[letter(device)];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return {fd >= 0 ? name : std::string(), fd};
    }
    return {};
}

std::optional<std::string> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed("writing it");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// Fills the temporary file and closes it: every byte written, on the disk, and the
// close clean.
std::optional<std::string> fill(int fd, std::string_view bytes)
{
    std::optional<std::string> failure = writeAll(fd, bytes);
    if (!failure && fdatasync(fd) != 0)
        failure = failed("flushing it to the disk");
    // Linux lets the descriptor go even when close reports a failure.
    if (close(fd) != 0 && !failure)
        failure = failed("closing it");
    return failure;
}

// The rename is on the disk once the folder is: a failure here cannot bring the old
// file back, and the new one is in place for every reader, so it is not told.
void syncFolder(const std::string& folder)
{
    const FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        (void)fsync(fd.get());
}

bool isSpecialFile(mode_t mode)
{
    return S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

}  // namespace

std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes)
{
    struct stat old {};
    const bool somethingThere = lstat(path.c_str(), &old) == 0;
    // The player's own link may lead to a device node or a FIFO; renaming over it
    // would put the table in the place of the system's device.
    if (somethingThere && isSpecialFile(old.st_mode))
        return "it is a device, a FIFO or a socket, not a regular file";
    const bool replacesAFile = somethingThere && S_ISREG(old.st_mode);
    const Temporary temporary = createTemporary(path);
    if (temporary.fd < 0)
        return failed("creating its temporary file");
    // A table shared by a group of players stays shared.
    if (replacesAFile)
        (void)fchmod(temporary.fd, old.st_mode & 07777);
    std::optional<std::string> failure = fill(temporary.fd, bytes);
    if (!failure && rename(temporary.path.c_str(), path.c_str()) != 0)
        failure = failed("renaming it into place");
    if (failure) {
        unlink(temporary.path.c_str());
        return failure;
    }
    syncFolder(folderOf(path));
    return std::nullopt;
}

bool canReplaceFile(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0
        && (!S_ISREG(info.st_mode) || faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0))
        return false;
    // Asking the folder is not enough (permissions, read-only mounts, a file in the
    // way of the folder): creating the rewrite's own temporary file is the test.
    const Temporary probe = createTemporary(path);
    if (probe.fd < 0)
        return false;
    close(probe.fd);
    unlink(probe.path.c_str());
    return true;
}

bool isTemporaryName(const std::string& name, const std::string& fileName)
{
    if (name.size() != fileName.size() + 1 + kRandomLetters || name.compare(0, fileName.size(), fileName) != 0
        || name[fileName.size()] != '.')
        return false;
    const std::string_view letters(kLetters, sizeof kLetters - 1);
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(fileName.size() + 1), name.end(),
                       [&](char c) { return letters.find(c) != std::string_view::npos; });
}

std::vector<std::string> leftoverTemporaries(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string fileName = nameOf(path);
    std::vector<std::string> leftovers;
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return leftovers;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, fileName))
            continue;
        const std::string leftover = folder + '/' + name;
        struct stat info {};
        if (lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            leftovers.push_back(leftover);
    }
    closedir(listing);
    return leftovers;
}

void clearLeftoverTemporaries(const std::string& path)
{
    for (const std::string& leftover : leftoverTemporaries(path))
        unlink(leftover.c_str());
}

}  // namespace kevora
