#pragma once

#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "high_score_setup.h"
#include "main_window.h"
#include "queued_random.h"
#include "scripted_player.h"

namespace kevora::test {

// What a test window is made with, made before it and gone after it: the queued
// colours, an empty sound folder and a folder for the high-score table.
struct TestWindowParts {
    explicit TestWindowParts(const std::vector<QueuedRandom::Triple>& firstPieces);

    QueuedRandom queuedColours;
    QTemporaryDir noSounds;
    QTemporaryDir tableFolder;
};

// The game's window as the tests play it: the colours of the first pieces queued by
// the test (the clock's once the queue runs dry), sounds from an empty folder, so
// that every sound falls back at once to the alert, and the high-score table in a
// folder of its own, never the player's. Its game, surface and clock are open to
// the test.
class TestWindow : private TestWindowParts, public MainWindow {
public:
    // Makes the high scores whose table lives at `path`; by default ones with the
    // game's own name prompt and failure message.
    using TableMaker = std::function<HighScoreSetup(const QString& path)>;

    explicit TestWindow(const std::vector<QueuedRandom::Triple>& firstPieces = {}, const TableMaker& table = {});

    using MainWindow::game;
    using MainWindow::surface;
    using MainWindow::timer;

    QueuedRandom& colours() { return queuedColours; }
    // Where the table lives; the window reads it only when it needs it.
    QString tablePath() const;
};

// High scores whose table lives at `path`, with the game's name prompt and failure
// message answered by `player` instead of the game's dialogs.
HighScoreSetup answeredBy(ScriptedPlayer& player, const QString& path);

}  // namespace kevora::test
