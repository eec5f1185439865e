#pragma once

#include <string>

namespace kevora {

// The folder that holds the running program's own file, as the bytes the system
// names it by, whatever their encoding: a folder whose name is not valid text must
// still be the folder the sounds and the table are found in. Empty when the system
// does not say where the program is.
std::string programFolder();

// The folder part of a path, as bytes: everything before its last slash ("/" for a
// file at the root, "." for a bare name).
std::string folderOf(const std::string& path);

}  // namespace kevora
