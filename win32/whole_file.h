#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace kevora {

// What reading a file whole gave.
struct FileBytes {
    enum class Status { Read, Missing, NotRegular, Failed };
    Status status = Status::Failed;
    std::string bytes;  // at most the limit asked for
    DWORD error = 0;    // the system's error code, when Failed
};

// Reads the first `limit` bytes of a regular file in one go. A folder, a device or a
// pipe in the file's place is never opened for reading, so it cannot hold the game.
FileBytes readWholeFile(const std::wstring& path, std::size_t limit);

}  // namespace kevora
