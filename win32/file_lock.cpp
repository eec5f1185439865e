#include "file_lock.h"

#include <windows.h>

#include "extended_path.h"
#include "file_handle.h"
#include "lock_attempts.h"
#include "utf16_text.h"

namespace kevora {

namespace {

// The lock covers the first byte, whether or not the file has one.
bool tryLock(HANDLE file, OVERLAPPED& at)
{
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

}  // namespace

std::optional<std::string> whileFileLocked(const std::wstring& lockPath, std::chrono::milliseconds patience,
                                           const std::function<void()>& body, const std::function<void()>& whileWaiting)
{
    // Shared every way and opened for reading only, a lock file another player made
    // in a shared folder locks as well as one's own.
    const FileHandle lock(CreateFileW(extendedPath(lockPath).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!lock.valid())
        return failedBecause("its lock file cannot be opened", GetLastError());
    if (GetFileType(lock.get()) != FILE_TYPE_DISK)
        return "its lock file is not a regular file";

    const auto attempt = [&lock, &whileWaiting]() -> LockAttempt {
        OVERLAPPED at{};
        if (tryLock(lock.get(), at))
            return {LockAttempt::Outcome::Taken, {}};
        const DWORD error = GetLastError();
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            if (whileWaiting)
                whileWaiting();
            return {LockAttempt::Outcome::HeldByAnother, {}};
        }
        return {LockAttempt::Outcome::Failed, failedBecause("its lock cannot be taken", error)};
    };
    // Closing the handle lets the lock go.
    return whileLockTaken(attempt, patience, body);
}

}  // namespace kevora
