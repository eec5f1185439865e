#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kevora {

// What reading a file found.
struct FileRead {
    enum class Status {
        Read,           // bytes holds the file's first bytes, up to the limit
        Missing,        // nothing at the path, or a symlink to nowhere
        NotRegular,     // a FIFO, a device, a folder, a socket: never read
        Failed,         // there, but it could not be opened or read (error says why)
    };
    Status status = Status::Missing;
    std::string bytes;
    // The file's whole size, which may be more than was read.
    std::uint64_t size = 0;
    int error = 0;  // an errno value for Failed and NotRegular

    bool read() const { return status == Status::Read; }
};

// What to do with a file longer than the limit: read its first bytes, or read
// nothing (bytes stays empty, size tells how long it is).
enum class Longer { ReadTheStart, ReadNothing };

// Reads the file at path (bytes, in whatever encoding) whole, or its first `limit`
// bytes. Only a regular file is read. Anything else is refused without blocking: a
// FIFO would hold the game in open() until someone writes to it, and a device could
// hand out bytes for ever. The file is looked at before it is opened, and opened
// without waiting, so that one swapped in between the two cannot block either.
FileRead readRegularFile(const std::string& path, std::size_t limit, Longer longer = Longer::ReadTheStart);

// The reason for a failed read, in words.
std::string describe(const FileRead& read);

}  // namespace kevora
