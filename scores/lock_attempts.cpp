/*
 * Repeats a lock attempt supplied by the caller until it succeeds, then runs the body once on the
 * same thread.
 */
#include "lock_attempts.h"

#include <thread>

namespace kevora {

std::optional<std::string> whileLockTaken(const std::function<LockAttempt()>& attempt,
                                          std::chrono::milliseconds patience, const std::function<void()>& body)
{
    constexpr std::chrono::milliseconds kRetry{10};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const LockAttempt tried = attempt();
        if (tried.outcome == LockAttempt::Outcome::Taken)
            break;
        if (tried.outcome == LockAttempt::Outcome::Failed)
            return tried.reason;
        // Checked only after a try, so even zero patience gets one attempt; a Failed outcome is
        // not retried.
        if (std::chrono::steady_clock::now() >= deadline)
            return "another game has held its lock for too long";
        std::this_thread::sleep_for(kRetry);
    }
    body();
    return std::nullopt;
}

}  // namespace kevora
