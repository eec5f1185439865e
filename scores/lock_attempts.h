#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace kevora {

// What one try at taking a lock without waiting gave.
struct LockAttempt {
    enum class Outcome { Taken, HeldByAnother, Failed };
    Outcome outcome = Outcome::Failed;
    std::string reason;  // why, when Failed
};

// Tries the lock every few milliseconds until it is taken, fails, or another game
// has held it for longer than patience; runs body once it is taken. The caller lets
// the lock go when this returns. Gives the reason instead, with body not run, when
// the lock was not taken.
std::optional<std::string> whileLockTaken(const std::function<LockAttempt()>& attempt,
                                          std::chrono::milliseconds patience, const std::function<void()>& body);

}  // namespace kevora
