/*
 * Reading checks the path's type, opens it, checks the opened descriptor again, then loops until
 * the wanted bytes or the end of the file arrive. Failures leave through failed(), which stores a
 * status and an errno value that describe() later turns into words. The descriptor closes itself
 * on every return.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_descriptor.h"

namespace kevora {

namespace {

// The errno value is passed in, so it is read before the descriptor's close can overwrite it.
FileRead failed(FileRead::Status status, int error)
{
    FileRead result;
    result.status = status;
    result.error = error;
    return result;
}

}  // namespace

FileRead readRegularFile(const std::string& path, std::size_t limit, Longer longer)
{
    struct stat info {};
    // A plain file where a parent folder should be (ENOTDIR) counts as missing too.
    if (stat(path.c_str(), &info) != 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Failed, errno);
    if (!S_ISREG(info.st_mode))
        return failed(FileRead::Status::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);

    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return failed(errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed, errno);
    // The path may name another file by now, so the type and size are taken from the descriptor.
    if (fstat(file.get(), &info) != 0)
        return failed(FileRead::Status::Failed, errno);
    if (!S_ISREG(info.st_mode))
        return failed(FileRead::Status::NotRegular, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);

    FileRead result;
    result.status = FileRead::Status::Read;
    result.size = static_cast<std::uint64_t>(info.st_size);
    if (result.size > limit && longer == Longer::ReadNothing)
        return result;
    // With a limit of 100, a 250-byte file gives 100 and a 40-byte file gives 40.
    const std::size_t wanted = result.size < limit ? static_cast<std::size_t>(result.size) : limit;
    result.bytes.resize(wanted);
    std::size_t got = 0;
    // A file can grow or shrink while it is read: what is there up to the limit counts.
    while (got < wanted) {
        const ssize_t n = ::read(file.get(), result.bytes.data() + got, wanted - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(FileRead::Status::Failed, errno);
        // The file ended early: the bytes so far still count as Read, and size keeps the earlier
        // figure.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
    return result;
}

std::string describe(const FileRead& read)
{
    switch (read.status) {
    case FileRead::Status::Read: return {};
    case FileRead::Status::Missing: return std::strerror(ENOENT);
    case FileRead::Status::NotRegular:
        return read.error == EISDIR ? std::string(std::strerror(EISDIR)) : std::string("not a regular file");
    case FileRead::Status::Failed: return std::strerror(read.error);
    }
    return {};
}

}  // namespace kevora
