#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// A folder of the test's own, named by bytes, removed with everything in it.
struct Folder {
    Folder()
    {
        std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/kevora-files-XXXXXX");
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~Folder() { std::system(("rm -rf '" + path + "'").c_str()); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& name) const { return path + '/' + name; }
    std::string path;
};

inline void put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The file's bytes, or "<missing>" when it cannot be opened.
inline std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<missing>");
}
