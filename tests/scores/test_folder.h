#pragma once

#include <filesystem>
#include <string>

// A fresh folder for one test, removed with everything in it afterwards, with
// helpers to put a file in it and read it back.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    std::filesystem::path filePath(const std::string& name) const { return root / name; }
    void put(const std::string& name, const std::string& bytes) const;
    // The file's bytes, or "<missing>" when there is no such file (a folder among them).
    std::string bytesOf(const std::string& name) const;
    // The names of the folder's files, sorted, hidden ones included.
    std::string listing() const;

private:
    std::filesystem::path root;
};
