#pragma once

#include <string>

namespace kevora {

// Makes the folder at path (bytes, in whatever encoding) and every missing folder
// above it, as mkdir -p does. True when it is a folder afterwards.
bool makeFolders(const std::string& path);

}  // namespace kevora
