/*
 * Gives a test its own randomly named directory under the system's temporary path and deletes it
 * when the object goes away. Relative names given to the helpers resolve against that root. Failed
 * creation or writing is reported through gtest, while cleanup ignores errors.
 */
#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

TestFolder::TestFolder()
{
    std::random_device device;
    root = fs::temp_directory_path() / ("kevora-test-" + std::to_string(device()) + std::to_string(device()));
    // create_directory returns false for a folder that already exists, so a name clash is reported
    // too.
    EXPECT_TRUE(fs::create_directory(root)) << root;
}

TestFolder::~TestFolder()
{
    std::error_code error;
    // A test may leave a folder it made read-only; it must still go.
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        // Links are skipped because permissions() follows them and would change a target outside
        // the folder.
        if (entry.is_directory(error) && !entry.is_symlink(error))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::remove_all(root, error);
}

void TestFolder::put(const std::string& name, const std::string& bytes) const
{
    const fs::path file = filePath(name);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches a write that fails only then.
    out.close();
    ASSERT_TRUE(out.good()) << file;
}

std::string TestFolder::bytesOf(const std::string& name) const
{
    std::error_code error;
    if (!fs::is_regular_file(filePath(name), error))
        return "<missing>";
    std::ifstream in(filePath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TestFolder::listing() const
{
    // directory_iterator has no fixed order; the set supplies one.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
        names.insert(entry.path().filename().string());
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}
