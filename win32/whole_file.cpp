#include "whole_file.h"

#include <algorithm>
#include <utility>

#include "extended_path.h"
#include "file_handle.h"

namespace kevora {

namespace {

// Missing, or failed with the system's own error code, taken before any later call
// can change it.
FileBytes failure()
{
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {FileBytes::Status::Missing, {}, 0};
    return {FileBytes::Status::Failed, {}, error};
}

}  // namespace

FileBytes readWholeFile(const std::wstring& shownPath, std::size_t limit)
{
    const std::wstring path = extendedPath(shownPath);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return failure();
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return {FileBytes::Status::NotRegular, {}};
    // Opened without waiting on anything, shared with writers: a reader never holds
    // up the game or another copy of it.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return failure();
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return {FileBytes::Status::NotRegular, {}};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return failure();
    const auto wanted = std::size_t(std::min<LONGLONG>(size.QuadPart, LONGLONG(limit)));
    std::string bytes(wanted, '\0');
    std::size_t done = 0;
    while (done < wanted) {
        DWORD got = 0;
        const auto ask = DWORD(std::min<std::size_t>(wanted - done, 1u << 30));
        if (!ReadFile(file.get(), bytes.data() + done, ask, &got, nullptr))
            return failure();
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    return {FileBytes::Status::Read, std::move(bytes)};
}

}  // namespace kevora
