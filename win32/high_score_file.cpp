#include "high_score_file.h"

#include <windows.h>

#include <algorithm>

#include "file_lock.h"
#include "program_folder.h"
#include "utf16_text.h"
#include "whole_file.h"

namespace kevora {

namespace {

class TemporaryFile {
public:
    // A new, empty file of a unique name in folder; none when the folder takes no
    // new files.
    explicit TemporaryFile(const std::wstring& folder)
    {
        std::wstring name(MAX_PATH + 1, L'\0');
        if (folder.size() >= MAX_PATH - 14) {
            error = ERROR_FILENAME_EXCED_RANGE;
            return;
        }
        const UINT unique = GetTempFileNameW(folder.c_str(), L"hsc", 0, name.data());
        error = GetLastError();
        name.resize(wcslen(name.c_str()));
        // Wine gives a name even when the file could not be made (a read-only
        // folder): the file itself is the answer.
        if (unique != 0 && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) {
            path = std::move(name);
            error = 0;
        } else if (error == 0) {
            error = ERROR_ACCESS_DENIED;
        }
    }
    ~TemporaryFile()
    {
        if (!path.empty() && !kept)
            DeleteFileW(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool made() const { return !path.empty(); }
    const std::wstring& name() const { return path; }
    DWORD failure() const { return error; }
    // The file has been moved into its place and must stay there.
    void keep() { kept = true; }

private:
    std::wstring path;
    DWORD error = 0;
    bool kept = false;
};

// Writes every byte and flushes them to the disk; the error when that fails.
DWORD writeFlushed(const std::wstring& path, std::string_view bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = 0;
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        DWORD written = 0;
        const auto ask = DWORD(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, ask, &written, nullptr) || written == 0)
            error = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
        done += written;
    }
    // A full disk may show only here, when the cached bytes go out.
    if (error == 0 && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    return error;
}

// Makes the folder and any folders missing above it; the error when one cannot be
// made. The standard library's own call would bring its whole file-copying code and
// its streams into the program.
DWORD madeFolder(const std::wstring& folder)
{
    if (folder.empty() || CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;
    if (GetLastError() != ERROR_PATH_NOT_FOUND)
        return GetLastError();
    const std::size_t parentEnd = folder.find_last_of(L"\\/");
    if (parentEnd == std::wstring::npos || parentEnd == 0)
        return ERROR_PATH_NOT_FOUND;
    if (const DWORD error = madeFolder(folder.substr(0, parentEnd)))
        return error;
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS ? 0 : GetLastError();
}

// The player's own data folder. Read from the environment, which every Windows
// session sets, rather than asked of the shell: shell32 and the COM libraries it
// brings in would cost the game a megabyte of memory for this one look-up.
std::filesystem::path dataFolder()
{
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(L"APPDATA", folder.data(), DWORD(folder.size()));
    if (length >= folder.size()) {
        folder.resize(length);
        length = GetEnvironmentVariableW(L"APPDATA", folder.data(), DWORD(folder.size()));
    }
    if (length == 0 || length >= folder.size())
        return {};
    folder.resize(length);
    return std::filesystem::path(folder) / L"Kevora";
}

}  // namespace

StoredFile HighScoreFile::read(const std::filesystem::path& file, std::size_t limit)
{
    FileBytes got = readWholeFile(file.wstring(), limit);
    switch (got.status) {
    case FileBytes::Status::Read: return {StoredFile::State::Read, std::move(got.bytes), {}};
    case FileBytes::Status::Missing: return {StoredFile::State::Missing, {}, {}};
    case FileBytes::Status::NotRegular: return {StoredFile::State::Unreadable, {}, "it is not a regular file"};
    case FileBytes::Status::Failed: break;
    }
    return {StoredFile::State::Unreadable, {}, systemMessage(got.error)};
}

std::optional<std::string> HighScoreFile::replace(const std::filesystem::path& file, std::string_view bytes)
{
    // The data folder does not exist before the first write there.
    if (const DWORD error = madeFolder(file.parent_path().wstring()))
        return failedBecause("its folder cannot be created", error);

    TemporaryFile temporary(file.parent_path().wstring());
    if (!temporary.made())
        return failedBecause("no new file can be made in its folder", temporary.failure());
    if (const DWORD error = writeFlushed(temporary.name(), bytes))
        return failedBecause("the new table cannot be written", error);
    // The old table stays whole until this one step puts the new one in its place.
    if (!MoveFileExW(temporary.name().c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return failedBecause("the new table cannot take the old one's place", GetLastError());
    temporary.keep();
    return std::nullopt;
}

bool HighScoreFile::canReplace(const std::filesystem::path& file)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_READONLY)) != 0)
        return false;
    // Asking about the folder is not enough (permissions, read-only media): making
    // the kind of file the rewrite makes is the test.
    TemporaryFile probe(file.parent_path().wstring());
    return probe.made();
}

std::optional<std::string> HighScoreFile::whileLocked(const std::filesystem::path& file,
                                                      const std::function<void()>& body)
{
    // A rewrite takes milliseconds; seconds of waiting mean a game stuck with the lock.
    constexpr std::chrono::seconds kPatience{5};
    // The data folder does not exist before the first write there.
    if (const DWORD error = madeFolder(file.parent_path().wstring()))
        return failedBecause("its folder cannot be created", error);
    return whileFileLocked(file.wstring() + L".lock", kPatience, body);
}

HighScorePlace HighScoreFile::placeAtStartUp(HighScoreStore& store)
{
    return HighScorePlace::choose(std::filesystem::path(programFolder()), dataFolder(), store);
}

}  // namespace kevora
