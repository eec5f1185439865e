#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "high_score_table.h"

namespace kevora {

// Where the table lives, and its reading and writing. The place is chosen once at
// start-up and every read and write after that uses it.
class HighScoreFile {
public:
    static constexpr const char* kFileName = "hsco.dat";

    // Whether the file at path could be replaced: it is a writable file, or it is
    // missing, and its folder takes new files (the atomic rewrite needs both).
    using WritableTest = std::function<bool(const QString& path)>;
    static bool canReplace(const QString& path);

    // Reads and writes path. When path does not exist yet, reads come from seedPath
    // (if given), so a table that has never been written in the new place still
    // starts from the old one.
    explicit HighScoreFile(QString path, QString seedPath = QString());

    // The file beside the program when it can be replaced there; otherwise the one in
    // dataDir, seeded from the one beside the program. An installed game's folder is
    // usually read-only, and writing there would lose every score in silence. With no
    // dataDir at all the file stays beside the program, where a failed write is told.
    static HighScoreFile choose(const QString& programDir, const QString& dataDir,
                                const WritableTest& canWrite = &HighScoreFile::canReplace);
    // choose() with the program's own folder and the per-user data folder.
    static HighScoreFile atStartUp();

    QString path() const;
    QString seedPath() const;

    struct Reading {
        HighScoreTable table;
        // Why a file that is there could not be read; the table is then the cleared
        // one, and writing over that file would lose scores the player cannot see.
        std::optional<QString> failure;
    };
    // A missing file reads as the cleared table, and is no failure.
    Reading load() const;
    // load()'s table alone, for showing it.
    HighScoreTable read() const;
    // Replaces the file whole and atomically: when anything fails the old file keeps
    // its bytes and the reason is returned.
    [[nodiscard]] std::optional<QString> write(const HighScoreTable& table) const;

private:
    QString filePath;
    QString seed;
};

}  // namespace kevora
