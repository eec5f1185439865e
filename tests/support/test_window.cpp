/*
 * Builds the game's window on queued colours and temporary folders, and makes high scores that a
 * scripted player answers.
 */
#include "test_window.h"

#include "filesystem_paths.h"
#include "high_score_place.h"

namespace kevora::test {

namespace {
QString tableIn(const QTemporaryDir& folder)
{
    return folder.filePath(QString::fromLatin1(HighScorePlace::kFileName.data(), HighScorePlace::kFileName.size()));
}
}  // namespace

TestWindowParts::TestWindowParts(const std::vector<QueuedRandom::Triple>& firstPieces)
{
    // An empty path would mean the folder beside the program, the player's own.
    if (!noSounds.isValid() || !tableFolder.isValid())
        qFatal("no temporary folder for a test window");
    for (const QueuedRandom::Triple& piece : firstPieces)
        queuedColours.queue(piece);
}

// The parts are the first base, so they exist before MainWindow is given the colours and paths and
// outlive it at the end. An empty `table` function selects the default setup.
TestWindow::TestWindow(const std::vector<QueuedRandom::Triple>& firstPieces, const TableMaker& table)
    : TestWindowParts(firstPieces),
      MainWindow(Options{queuedColours, noSounds.path(),
                         table ? table(tableIn(tableFolder))
                               : HighScoreSetup{HighScorePlace{toPath(tableIn(tableFolder)), {}}}})
{
}

HighScoreSetup answeredBy(ScriptedPlayer& player, const QString& path)
{
    // Both callbacks hold `player` by reference, so it must outlive the setup and whatever copies
    // the callbacks.
    return HighScoreSetup{HighScorePlace{toPath(path), {}},
                          [&player](QWidget*) { return QString::fromStdString(player.askName()); },
                          [&player](QWidget*, const QString& message) { player.reportFailure(message.toStdString()); }};
}

QString TestWindow::tablePath() const
{
    return tableIn(tableFolder);
}

}  // namespace kevora::test
