#include "high_score_file.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <utility>

#include "file_lock.h"
#include "file_replacement.h"
#include "make_folders.h"
#include "program_folder.h"
#include "regular_file.h"
#include "trusted_link.h"
#include "user_data_folder.h"

namespace kevora {

namespace {

// The per-user data folder does not exist before the first write there.
bool makeFolderOf(const std::filesystem::path& file)
{
    return !file.has_parent_path() || makeFolders(file.parent_path().native());
}

}  // namespace

HighScoreFile::HighScoreFile(std::function<void()> whileWaiting) : whileWaiting(std::move(whileWaiting)) {}

StoredFile HighScoreFile::read(const std::filesystem::path& file, std::size_t limit)
{
    const LinkWalk walk = followTrustedLinks(file.native());
    if (walk.refused())
        return {StoredFile::State::Unreadable, {}, walk.refusal};
    FileRead got = readRegularFile(walk.path, limit);
    switch (got.status) {
    case FileRead::Status::Read:
        return {StoredFile::State::Read, std::move(got.bytes), {}};
    // A symlink to nowhere is a missing file: nothing is there to lose.
    case FileRead::Status::Missing:
        return {StoredFile::State::Missing, {}, {}};
    case FileRead::Status::NotRegular:
    case FileRead::Status::Failed:
        break;
    }
    return {StoredFile::State::Unreadable, {}, describe(got)};
}

std::optional<std::string> HighScoreFile::replace(const std::filesystem::path& file, std::string_view bytes)
{
    if (!makeFolderOf(file))
        return "its folder cannot be created";
    const LinkWalk walk = followTrustedLinks(file.native());
    if (walk.refused())
        return walk.refusal;
    return replaceFile(walk.path, bytes);
}

bool HighScoreFile::canReplace(const std::filesystem::path& file)
{
    const LinkWalk walk = followTrustedLinks(file.native());
    return !walk.refused() && canReplaceFile(walk.path);
}

std::optional<std::string> HighScoreFile::whileLocked(const std::filesystem::path& file,
                                                      const std::function<void()>& body)
{
    // A rewrite takes milliseconds; seconds of waiting mean a game stuck with the lock.
    constexpr std::chrono::seconds kPatience{5};
    if (!makeFolderOf(file))
        return "its folder cannot be created";
    std::filesystem::path lock = file;
    lock += ".lock";
    return whileFileLocked(lock.native(), kPatience, body, whileWaiting);
}

void HighScoreFile::clearLeftovers(const std::filesystem::path& file)
{
    // The rewrite's temporary files are beside the file the player's links lead to.
    const LinkWalk walk = followTrustedLinks(file.native());
    // Most starts find none, and take no lock.
    if (!walk.refused() && !leftoverTemporaries(walk.path).empty())
        (void)whileLocked(file, [&] { clearLeftoverTemporaries(walk.path); });
}

HighScorePlace HighScoreFile::placeAtStartUp()
{
    HighScoreFile store;
    const std::string dataFolder = userDataFolder(QFile::encodeName(QCoreApplication::applicationName()).toStdString());
    const HighScorePlace place = HighScorePlace::choose(std::filesystem::path(programFolder()),
                                                        std::filesystem::path(dataFolder), store);
    store.clearLeftovers(place.file);
    return place;
}

}  // namespace kevora
