#include "file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_descriptor.h"
#include "lock_attempts.h"

namespace kevora {

std::optional<std::string> whileFileLocked(const std::string& lockPath, std::chrono::milliseconds patience,
                                           const std::function<void()>& body, const std::function<void()>& whileWaiting)
{
    // Opened for reading only, a lock file made by another player in a shared folder
    // locks as well as one's own.
    const FileDescriptor lock(
        open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!lock.isOpen())
        return std::string("its lock file cannot be opened: ") + std::strerror(errno);
    struct stat info {};
    if (fstat(lock.get(), &info) != 0)
        return std::string("its lock file cannot be opened: ") + std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return "its lock file is not a regular file";

    const auto attempt = [&lock, &whileWaiting]() -> LockAttempt {
        while (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                if (whileWaiting)
                    whileWaiting();
                return {LockAttempt::Outcome::HeldByAnother, {}};
            }
            if (errno != EINTR)
                return {LockAttempt::Outcome::Failed, std::string("its lock cannot be taken: ") + std::strerror(errno)};
        }
        return {LockAttempt::Outcome::Taken, {}};
    };
    const std::optional<std::string> failure = whileLockTaken(attempt, patience, body);
    // Let go before the close, which lets go too, but may be the step that fails.
    flock(lock.get(), LOCK_UN);
    return failure;
}

}  // namespace kevora
