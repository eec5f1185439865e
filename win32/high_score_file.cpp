#include "high_score_file.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>

#include "extended_path.h"
#include "file_lock.h"
#include "pending_paints.h"
#include "program_folder.h"
#include "utf16_text.h"
#include "whole_file.h"

namespace kevora {

namespace {

class TemporaryFile {
public:
    // A new, empty file of a unique name in folder, "hscXXXX.tmp" as the system's
    // own temporary names go; none when the folder takes no new files. Made here
    // rather than by GetTempFileNameW, which takes no folder longer than
    // MAX_PATH - 14 characters, the extended form included.
    explicit TemporaryFile(const std::wstring& folder)
    {
        const auto start = DWORD(GetTickCount() ^ GetCurrentProcessId());
        for (DWORD step = 0; step < 0x10000; ++step) {
            const DWORD unique = (start + step) & 0xFFFF;
            if (unique == 0)
                continue;
            // The extended form takes no doubled backslash, and a drive's root ends in one.
            std::wstring candidate = folder;
            if (candidate.empty() || candidate.back() != L'\\')
                candidate += L'\\';
            candidate += L"hsc";
            for (int shift = 12; shift >= 0; shift -= 4)
                candidate += L"0123456789ABCDEF"[(unique >> shift) & 0xF];
            candidate += L".tmp";
            HANDLE file = CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                CloseHandle(file);
                path = std::move(candidate);
                return;
            }
            error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return;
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

// The folder %APPDATA% names, when it names one whole: a relative one would give
// every working folder a table of its own.
std::wstring absoluteAppData()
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
    return std::filesystem::path(folder).is_absolute() ? folder : std::wstring();
}

// The shell's own answer, asked only when the environment has none: shell32 is
// loaded for it then, so that the game's usual start pays nothing for it.
std::wstring shellsAppData()
{
    using GetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    if (shell == nullptr)
        return {};
    std::wstring folder;
    const auto getFolderPath = reinterpret_cast<GetFolderPath>(
        reinterpret_cast<void (*)()>(GetProcAddress(shell, "SHGetFolderPathW")));
    wchar_t found[MAX_PATH] = {};
    if (getFolderPath != nullptr && SUCCEEDED(getFolderPath(nullptr, CSIDL_APPDATA, nullptr, 0, found)))
        folder = found;
    FreeLibrary(shell);
    return std::filesystem::path(folder).is_absolute() ? folder : std::wstring();
}

// The player's own data folder, %APPDATA%\Kevora: read from the environment, which
// every Windows session sets, rather than asked of the shell, whose libraries would
// cost the game a megabyte of memory. Empty when neither gives a whole path.
std::filesystem::path dataFolder()
{
    std::wstring folder = absoluteAppData();
    if (folder.empty())
        folder = shellsAppData();
    if (folder.empty())
        return {};
    return std::filesystem::path(folder) / L"Kevora";
}

// Something other than a file stands where the table goes: a folder or a device.
bool notAFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
        && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0;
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

std::optional<std::string> HighScoreFile::replace(const std::filesystem::path& shownFile, std::string_view bytes)
{
    const std::filesystem::path file = extendedPath(shownFile.wstring());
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

bool HighScoreFile::canReplace(const std::filesystem::path& shownFile)
{
    const std::filesystem::path file = extendedPath(shownFile.wstring());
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
    if (const DWORD error = madeFolder(extendedPath(file.parent_path().wstring())))
        return failedBecause("its folder cannot be created", error);
    return whileFileLocked(file.wstring() + L".lock", kPatience, body, repaintPendingWindows);
}

HighScorePlace HighScoreFile::placeAtStartUp(HighScoreStore& store)
{
    const std::filesystem::path folder(programFolder());
    const std::filesystem::path beside = folder / HighScorePlace::kFileName;
    // A copy whose folder takes files keeps its own table even with a folder in
    // the table's place: the player is told at each use of the table, where going
    // over to %APPDATA% would show another table, shared by every such copy.
    if (notAFile(extendedPath(beside.wstring())) && TemporaryFile(extendedPath(folder.wstring())).made())
        return HighScorePlace{beside, {}};
    return HighScorePlace::choose(folder, dataFolder(), store);
}

}  // namespace kevora
