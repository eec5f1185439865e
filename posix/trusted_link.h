#pragma once

#include <string>

namespace kevora {

// Where a path leads once its symbolic links are followed, or why one was not.
struct LinkWalk {
    // The path itself when it is no link, else where its links lead: a file that
    // is no link, or nothing at all.
    std::string path;
    // Why a link on the way was not followed; empty when the walk ended.
    std::string refusal;

    bool refused() const { return !refusal.empty(); }
};

// Follows the links at path (bytes, in whatever encoding) only where they are the
// player's own: a link is followed when the player or the owner of its folder made
// it, as the kernel's protected-symlinks rule does in shared folders. Anyone who may
// write to a folder can plant a link there, and a save that followed it would
// overwrite whatever file it names with the table.
LinkWalk followTrustedLinks(const std::string& path);

}  // namespace kevora
