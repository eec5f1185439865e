/*
 * Reads and writes files in binary mode, so no line ending is converted on the way.
 */
#include "whole_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace kevora {

std::optional<std::string> WholeFile::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return contents.str();
}

bool WholeFile::replace(const std::string& path, const std::string& contents)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), std::streamsize(contents.size()));
        // Flushing brings write errors such as a full disk to light before the test below.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream by now, so the rename moves a finished file.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace kevora
