#include "high_score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "file_lock.h"
#include "filesystem_paths.h"

namespace kevora {

StoredFile HighScoreFile::read(const std::filesystem::path& file, std::size_t limit)
{
    const QString path = fromPath(file);
    // A symlink to nowhere is a missing file: nothing is there to lose.
    if (!QFileInfo::exists(path))
        return {StoredFile::State::Missing, {}, {}};
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {StoredFile::State::Unreadable, {}, in.errorString().toStdString()};
    const QByteArray bytes = in.read(static_cast<qint64>(limit));
    return {StoredFile::State::Read, bytes.toStdString(), {}};
}

std::optional<std::string> HighScoreFile::replace(const std::filesystem::path& file, std::string_view bytes)
{
    const QString path = fromPath(file);
    // The per-user data folder does not exist before the first write there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return "its folder cannot be created";

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString().toStdString();
    const auto size = static_cast<qint64>(bytes.size());
    // A full disk shows only when the buffered bytes go out, and QSaveFile's commit
    // does not notice a flush that failed: it would rename the empty temporary file
    // over the table. So the bytes are flushed, and the flush checked, before it.
    if (out.write(bytes.data(), size) != size || !out.flush()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return reason.toStdString();
    }
    if (!out.commit())
        return out.errorString().toStdString();
    return std::nullopt;
}

bool HighScoreFile::canReplace(const std::filesystem::path& file)
{
    const QFileInfo info(fromPath(file));
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    // Asking the folder is not enough (permissions, read-only mounts, a file in the
    // way of the folder): creating the kind of file the rewrite creates is the test.
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.hsco-probe-XXXXXX"));
    return probe.open();
}

std::optional<std::string> HighScoreFile::whileLocked(const std::filesystem::path& file,
                                                      const std::function<void()>& body)
{
    // A rewrite takes milliseconds; seconds of waiting mean a game stuck with the lock.
    constexpr std::chrono::seconds kPatience{5};
    // The per-user data folder does not exist before the first write there.
    if (!QDir().mkpath(QFileInfo(fromPath(file)).absolutePath()))
        return "its folder cannot be created";
    std::filesystem::path lock = file;
    lock += ".lock";
    return whileFileLocked(lock.native(), kPatience, body);
}

HighScorePlace HighScoreFile::placeAtStartUp()
{
    HighScoreFile store;
    return HighScorePlace::choose(toPath(QCoreApplication::applicationDirPath()),
                                  toPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), store);
}

}  // namespace kevora
