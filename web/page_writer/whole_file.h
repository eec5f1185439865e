#pragma once

#include <optional>
#include <string>

namespace kevora {

// A file read or written whole, in one operation each.
struct WholeFile {
    // Nothing when the file cannot be read.
    static std::optional<std::string> read(const std::string& path);
    // Through a flushed temporary file beside it and a rename over it, so a build
    // cut short leaves the old file or the new one; false, and the old file kept,
    // when any step fails.
    static bool replace(const std::string& path, const std::string& contents);
};

}  // namespace kevora
