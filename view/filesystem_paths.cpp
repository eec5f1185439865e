/*
 * Converts both ways through QFileInfo, with an empty name or path handled first and returned as
 * empty.
 */
#include "filesystem_paths.h"

#include <QFileInfo>

namespace kevora {

std::filesystem::path toPath(const QString& name)
{
    if (name.isEmpty())
        return {};
    return QFileInfo(name).filesystemFilePath();
}

QString fromPath(const std::filesystem::path& path)
{
    if (path.empty())
        return {};
    return QFileInfo(path).filePath();
}

}  // namespace kevora
