#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>

#include <optional>

#include "about_window.h"
#include "clock_random.h"
#include "game.h"
#include "high_scores.h"
#include "key_repeat_folder.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"

class QLabel;

namespace kevora {

// `Form1`: the game's window. It owns the game for the whole run, drives it with
// the timer `kello`, hands it the keys wherever the focus is, and is the
// presentation the rules draw, label and sound through.
class MainWindow : public QMainWindow, public Presentation {
    Q_OBJECT

public:
    // `random` replaces the game's clock-seeded colours (tests queue their own);
    // sounds are looked up in `soundFolder`, by default the executable's folder;
    // `scores` replaces the high-score table chosen at start-up.
    explicit MainWindow(RandomSource* random = nullptr, const QString& soundFolder = {},
                        std::optional<HighScores> scores = std::nullopt);
    ~MainWindow() override;

    Game& game() { return theGame; }
    PlayfieldSurface& surface() { return *screen; }
    QTimer& timer() { return kello; }
    AboutWindow* aboutWindow() const { return about; }
    HighScores& highScoreTable() { return highScores; }

    // The repaint handler: the whole board, then the piece on top.
    void repaintPlayfield();

    // Presentation.
    void tyhjenna(const GameState& state) override;
    void laitapalikat(const GameState& state) override;
    void paivita(const GameState& state) override;
    void showScore(const GameState& state) override;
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

private:
    void runRules(const std::function<void()>& procedure);
    void buildLabels(QWidget* client);
    void buildMenus();

    ClockRandom clockRandom;
    Game theGame;
    SoundPlayer sound;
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
