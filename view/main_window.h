#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "about_window.h"
#include "clock_random.h"
#include "game.h"
#include "high_score_file.h"
#include "high_score_setup.h"
#include "high_score_widgets.h"
#include "high_scores.h"
#include "key_repeat_folder.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"
#include "window_repaint.h"

class QLabel;

namespace kevora {

// `Form1`: the game's window. It owns the game for the whole run, drives it with
// the timer `kello`, hands it the keys wherever the focus is, and is the
// presentation the rules draw, label and sound through.
class MainWindow : public QMainWindow, public Presentation {
    Q_OBJECT

public:
    // What a window made for a test takes in place of the game's own: the spawn
    // colours, the folder the sounds are read from, and the high scores' place and
    // the answers to their dialogs.
    struct Options {
        RandomSource& colours;
        QString soundFolder;
        HighScoreSetup scores;
    };

    // The game as the player runs it: colours from the clock, the sounds beside the
    // program, the table chosen at start-up.
    MainWindow();
    explicit MainWindow(Options options);
    ~MainWindow() override;

    AboutWindow* aboutWindow() const { return about; }

    // The repaint handler: the whole board, then the piece on top.
    void repaintPlayfield();

    // Presentation.
    void tyhjenna(const GameState& state) override;
    void laitapalikat(const GameState& state) override;
    void drawBoard(const GameState& state) override;
    void scoreLabel(const GameState& state) override;
    void pauseLabel(bool shown) override;
    void gameOverLabels(bool shown) override;
    void tickInterval(std::int16_t milliseconds) override;
    void playSound(SoundEffect effect) override;
    void highScoreUpdate(const GameState& state) override;
    void showHighScoreWindow() override;

public slots:
    // One tick of `kello`, dropped while another rules event is still running.
    void runTick();
    void showAbout();
    void clearHighScores();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What a test window looks into and drives.
    Game& game() { return theGame; }
    PlayfieldSurface& surface() { return *screen; }
    QTimer& timer() { return kello; }

private:
    void build();
    void runRules(const std::function<void()>& procedure);
    void buildLabels(QWidget* client);
    void buildMenus();

    ClockRandom clockRandom;
    Game theGame;
    SoundPlayer sound;
    // While another game holds the table's lock, the windows still repaint.
    HighScoreFile scoreFile{&repaintVisibleWindows};
    HighScoreWidgets scoreWidgets;
    HighScores highScores;
    QTimer kello;
    QWidget* client = nullptr;
    PlayfieldSurface* screen = nullptr;
    QLabel* scr = nullptr;
    QLabel* psLabel = nullptr;
    QLabel* viesti = nullptr;
    QLabel* viesti2 = nullptr;
    QPointer<AboutWindow> about;
    bool inRules = false;
    KeyRepeatFolder keys{[this](std::int16_t key) { runRules([this, key] { theGame.keyDown(key); }); }};
};

}  // namespace kevora
