#pragma once

#include <cstdint>
#include <string_view>

#include "about_window.h"
#include "clock_random.h"
#include "game.h"
#include "high_score_file.h"
#include "high_score_widgets.h"
#include "high_scores.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"
#include "storage_note.h"

namespace kevora {

// The menu commands of the main window, by the names of their items.
enum class MenuCommand : std::int8_t { newGame, tgllesnd, about, ext, shw, clrhgh };

// `Form1` in the page: it owns the game for the whole visit, and is the presentation
// the rules draw, label and sound through. The page hands it one event at a time,
// each after the one before has ended, waiting sounds and the name prompt included.
class MainWindow final : public Presentation {
public:
    MainWindow();

    // The load of the window: start-up, the clock `kello` running, the first repaint.
    void load();
    void keyDown(std::int16_t keyCode);
    void tick();
    void menuCommand(MenuCommand command);
    // The repaint handler: the whole board, then the piece on top.
    void repaint();

    SoundPlayer& soundPlayer() { return sound; }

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

private:
    void close();

    ClockRandom clockRandom;
    Game theGame;
    PlayfieldSurface screen;
    SoundPlayer sound;
    AboutWindow about;
    StorageNote storageNote;
    HighScoreFile scoreFile;
    HighScoreWidgets scoreWidgets;
    HighScores highScores;
    bool closed = false;
};

}  // namespace kevora
