#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace kevora {

// Runs body while this process holds the lock (LockFileEx) of the file at lockPath,
// made empty when it is missing, and lets the lock go as body returns. Windows drops
// the locks of a process that ends, however it ends, so no lock outlives a game that
// crashed or was killed. Gives the reason instead, with body not run, when the lock
// file cannot be opened, is not a regular file, or another game holds the lock for
// longer than patience. whileWaiting, when given, runs after each try that found
// the lock held by another.
std::optional<std::string> whileFileLocked(const std::wstring& lockPath, std::chrono::milliseconds patience,
                                           const std::function<void()>& body,
                                           const std::function<void()>& whileWaiting = {});

}  // namespace kevora
