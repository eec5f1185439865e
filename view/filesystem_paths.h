#pragma once

#include <QString>

#include <filesystem>

namespace kevora {

// Between Qt's file names and the standard library's paths, in the file system's
// own encoding (wide on Windows), so that no file name is lost on the way.
std::filesystem::path toPath(const QString& name);
QString fromPath(const std::filesystem::path& path);

}  // namespace kevora
