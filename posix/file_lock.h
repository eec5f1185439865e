#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace kevora {

// Runs body while this process holds the advisory lock of the file at lockPath
// (bytes, in whatever encoding), made empty when it is missing, and lets the lock go
// as body returns. The kernel drops the lock of a process that dies, so no lock is
// ever left behind by a game that crashed or was killed. Gives the reason instead,
// with body not run, when the lock file cannot be opened or another holds the lock
// for longer than patience. Nothing at lockPath is followed or waited on: a link or
// a FIFO planted there is a failure, never a block. whileWaiting, when given, runs
// after each try that found the lock held by another.
std::optional<std::string> whileFileLocked(const std::string& lockPath, std::chrono::milliseconds patience,
                                           const std::function<void()>& body,
                                           const std::function<void()>& whileWaiting = {});

}  // namespace kevora
