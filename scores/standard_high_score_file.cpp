#include "standard_high_score_file.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <chrono>
#include <random>
#include <thread>
#include <system_error>

namespace kevora {

namespace fs = std::filesystem;

namespace {

// The C library's words for the last failure, where it left any.
std::string lastErrorOr(const char* otherwise)
{
    const int error = errno;
    return error != 0 ? std::generic_category().message(error) : std::string(otherwise);
}

// A fresh name beside `file` for the temporary file the rewrite renames over it.
fs::path temporaryBeside(const fs::path& file)
{
    std::random_device device;
    const std::uint64_t number = (std::uint64_t{device()} << 32U) ^ device();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    for (int shift = 60; shift >= 0; shift -= 4)
        suffix += kHex[(number >> static_cast<unsigned>(shift)) & 0xFU];
    fs::path name = file.filename();
    name += ".tmp-" + suffix;
    return file.parent_path() / name;
}

// Whether the lock folder was left by a game that died while it held the lock: no
// rewrite takes this long.
bool isStale(const fs::path& lock)
{
    constexpr auto kStaleAfter = std::chrono::seconds(3);
    std::error_code error;
    const fs::file_time_type made = fs::last_write_time(lock, error);
    return !error && fs::file_time_type::clock::now() - made > kStaleAfter;
}

}  // namespace

StoredFile StandardHighScoreFile::read(const fs::path& file, std::size_t limit)
{
    std::error_code error;
    // status() follows symlinks, so one that points nowhere is a missing file.
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return {StoredFile::State::Missing, {}, {}};
    if (error)
        return {StoredFile::State::Unreadable, {}, error.message()};
    if (status.type() == fs::file_type::directory)
        return {StoredFile::State::Unreadable, {}, "it is a folder"};
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {StoredFile::State::Unreadable, {}, lastErrorOr("it cannot be opened")};
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    if (in.bad())
        return {StoredFile::State::Unreadable, {}, "reading it failed"};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {StoredFile::State::Read, std::move(bytes), {}};
}

std::optional<std::string> StandardHighScoreFile::replace(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    // The per-user data folder does not exist before the first write there.
    if (file.has_parent_path() && (fs::create_directories(file.parent_path(), error), error))
        return "its folder cannot be created";

    const fs::path temporary = temporaryBeside(file);
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return lastErrorOr("its temporary file cannot be created");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A full disk shows only when the buffered bytes go out: the flush and the
        // close are checked before the rename, so a short file never replaces the table.
        out.flush();
        out.close();
        if (out.fail()) {
            fs::remove(temporary, error);
            return "its temporary file could not be written";
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error.message();
    }
    return std::nullopt;
}

bool StandardHighScoreFile::canReplace(const fs::path& file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() != fs::file_type::not_found) {
        if (error || status.type() != fs::file_type::regular)
            return false;
        // Opened for appending, the file is tested for writing and left as it is.
        std::ofstream existing(file, std::ios::binary | std::ios::app);
        if (!existing)
            return false;
    }
    // Asking the folder is not enough (permissions, read-only mounts, a file in the
    // way of the folder): creating the kind of file the rewrite creates is the test.
    const fs::path probe = temporaryBeside(file);
    bool created = false;
    {
        std::ofstream out(probe, std::ios::binary);
        created = static_cast<bool>(out);
    }
    if (created)
        fs::remove(probe, error);
    return created;
}

std::optional<std::string> StandardHighScoreFile::whileLocked(const fs::path& file, const std::function<void()>& body)
{
    constexpr auto kPatience = std::chrono::seconds(5);
    constexpr auto kRetry = std::chrono::milliseconds(10);
    std::error_code error;
    if (file.has_parent_path() && (fs::create_directories(file.parent_path(), error), error))
        return "its folder cannot be created";
    fs::path lock = file;
    lock += ".lock";
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!fs::create_directory(lock, error)) {
        if (error)
            return "its lock cannot be taken: " + error.message();
        if (isStale(lock))
            fs::remove(lock, error);
        else if (std::chrono::steady_clock::now() >= deadline)
            return "another game has held its lock for too long";
        else
            std::this_thread::sleep_for(kRetry);
    }
    // The lock goes even when body throws.
    struct Release {
        fs::path lock;
        ~Release()
        {
            std::error_code ignored;
            fs::remove(lock, ignored);
        }
    } release{lock};
    body();
    return std::nullopt;
}

}  // namespace kevora
