#include "high_score_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <utility>

namespace kevora {

namespace {

HighScoreFile::Reading readTable(const QString& path)
{
    // A symlink to nowhere is a missing file: nothing is there to lose.
    if (!QFileInfo::exists(path))
        return {HighScoreTable::cleared(), std::nullopt};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {HighScoreTable::cleared(), QCoreApplication::translate("HighScoreFile", "%1 could not be read: %2")
                                               .arg(QDir::toNativeSeparators(path), file.errorString())};
    // The table needs only the first eight lines; a bounded read keeps a huge file
    // from costing time or memory.
    return {HighScoreTable::fromBytes(file.read(HighScoreTable::kReadLimit)), std::nullopt};
}

QString failure(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("HighScoreFile", "%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

bool HighScoreFile::canReplace(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;
    // Asking the folder is not enough (permissions, read-only mounts, a file in the
    // way of the folder): creating the kind of file the rewrite creates is the test.
    QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.hsco-probe-XXXXXX"));
    return probe.open();
}

HighScoreFile::HighScoreFile(QString path, QString seedPath)
    : filePath(std::move(path)), seed(std::move(seedPath))
{
}

HighScoreFile HighScoreFile::choose(const QString& programDir, const QString& dataDir,
                                    const WritableTest& canWrite)
{
    const QString fileName = QString::fromLatin1(kFileName);
    const QString beside = QDir(programDir).filePath(fileName);
    if (dataDir.isEmpty() || canWrite(beside))
        return HighScoreFile(beside);
    return HighScoreFile(QDir(dataDir).filePath(fileName), beside);
}

HighScoreFile HighScoreFile::atStartUp()
{
    return choose(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString HighScoreFile::path() const
{
    return filePath;
}

QString HighScoreFile::seedPath() const
{
    return seed;
}

HighScoreFile::Reading HighScoreFile::load() const
{
    // The seed is only ever read, so a seed that cannot be read risks nothing: it
    // simply gives the cleared table.
    if (!seed.isEmpty() && !QFileInfo::exists(filePath))
        return {readTable(seed).table, std::nullopt};
    return readTable(filePath);
}

HighScoreTable HighScoreFile::read() const
{
    return load().table;
}

std::optional<QString> HighScoreFile::write(const HighScoreTable& table) const
{
    // The per-user data folder does not exist before the first write there.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(filePath, QCoreApplication::translate("HighScoreFile", "its folder cannot be created"));

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failure(filePath, file.errorString());
    const QByteArray bytes = table.toBytes();
    // A full disk shows only when the buffered bytes go out, and QSaveFile's commit
    // does not notice a flush that failed: it would rename the empty temporary file
    // over the table. So the bytes are flushed, and the flush checked, before it.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(filePath, reason);
    }
    if (!file.commit())
        return failure(filePath, file.errorString());
    return std::nullopt;
}

}  // namespace kevora
