#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kevora {

// The whole-file rewrite: the bytes go into a temporary file beside the file, named
// after it with six letters or digits added ("hsco.dat.Ab3dE9"), are flushed to the
// disk, and the temporary file is renamed over the file. Paths are bytes, in
// whatever encoding. The rename never follows a link at the file's place: a link
// there is replaced, never written through. A device node, a FIFO or a socket
// there is left alone and refused.

// Replaces the file at path with bytes. Every step is checked, the flush to the
// disk and the close included (a full quota or a network disk tells only then):
// when any fails the old file keeps its bytes and the reason is returned.
std::optional<std::string> replaceFile(const std::string& path, std::string_view bytes);

// Whether replaceFile could succeed: the path is missing or a regular file this
// process may write, and its folder takes a new file. Leaves nothing behind.
bool canReplaceFile(const std::string& path);

// The temporary files beside path of rewrites that never reached their rename,
// left when a game was killed in the middle of one: only this user's regular files,
// by their name.
std::vector<std::string> leftoverTemporaries(const std::string& path);
// Removes them. The caller makes sure no rewrite is under way.
void clearLeftoverTemporaries(const std::string& path);

// Whether name is one a rewrite of the file named fileName gives its temporary file.
bool isTemporaryName(const std::string& name, const std::string& fileName);

}  // namespace kevora
