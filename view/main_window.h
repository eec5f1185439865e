#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <string>
#include <string_view>

#include "about_window.h"
#include "clock_random.h"
#include "game.h"
#include "high_score_file.h"
#include "high_score_setup.h"
#include "high_score_dialogs.h"
#include "high_scores.h"
#include "form_presentation.h"
#include "play_front_end.h"
#include "play_session.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"
#include "window_repaint.h"

class QLabel;

namespace kevora {

// `Form1`: the game's window. It owns the game's session for the whole run, hands
// it the ticks of the timer `kello`, the keys wherever the focus is, the menu
// commands and the repaints, and is the presentation the rules draw, label and
// sound through.
class MainWindow : public QMainWindow, public FormPresentation, private PlayFrontEnd {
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

    // Presentation; the drawing, the labels, the clock and the high scores are
    // FormPresentation's.
    void playSound(SoundEffect effect) override;

public slots:
    // One tick of `kello`, dropped while another rules event is still running.
    void runTick();
    void showAbout() override;
    void clearHighScores() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What a test window looks into and drives.
    Game& game() { return session.game(); }
    PlayfieldSurface& surface() { return *screen; }
    QTimer& timer() { return kello; }

private:
    void build();
    void buildLabels(QWidget* client);
    void buildMenus();
    // The client area's label that the windows' table names `name`.
    QLabel* label(std::string_view name) const;

    // FormPresentation.
    PlayfieldPainter& playfield() override { return screen->painter(); }
    HighScores& scores() override { return highScores; }
    void setLabel(std::string_view name, const std::string& text) override;
    void setClock(std::int16_t milliseconds) override;

    // PlayFrontEnd.
    void closeMainWindow() override;
    void flushKeysAfterWaitingInput() override;

    ClockRandom clockRandom;
    PlaySession session;
    SoundPlayer sound;
    // While another game holds the table's lock, the windows still repaint.
    HighScoreFile scoreFile{&repaintVisibleWindows};
    HighScoreDialogs scoreDialogs;
    HighScores highScores;
    QTimer kello;
    QWidget* client = nullptr;
    PlayfieldSurface* screen = nullptr;
    QPointer<AboutWindow> about;
};

}  // namespace kevora
