#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "about_window.h"
#include "clock_random.h"
#include "game.h"
#include "high_score_file.h"
#include "high_score_dialogs.h"
#include "high_scores.h"
#include "menus.h"
#include "form_presentation.h"
#include "play_front_end.h"
#include "play_session.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"
#include "failure_message.h"

namespace kevora {

// `Form1` in the page: it owns the game's session for the whole visit, hands it the
// page's events, and is the presentation the rules draw, label and sound through.
// The page hands it one event at a time, each after the one before has ended,
// waiting sounds and the name prompt included.
class MainWindow final : public FormPresentation, private PlayFrontEnd {
public:
    MainWindow();

    // The load of the window: start-up, the clock `kello` running, the first repaint.
    void load();
    PlaySession& play() { return session; }
    // The repaint handler, on a canvas whose pixels may have been lost.
    void repaint();

    SoundPlayer& soundPlayer() { return sound; }

    // Presentation; the drawing, the labels, the clock and the high scores are
    // FormPresentation's.
    void playSound(SoundEffect effect) override;

private:
    // FormPresentation.
    PlayfieldPainter& playfield() override { return screen.painter(); }
    HighScores& scores() override { return highScores; }
    void setLabel(std::string_view name, const std::string& text) override;
    void setClock(std::int16_t milliseconds) override;

    // PlayFrontEnd.
    void showAbout() override;
    void closeMainWindow() override;
    void clearHighScores() override;
    void flushKeysAfterWaitingInput() override;

    ClockRandom clockRandom;
    PlaySession session;
    PlayfieldSurface screen;
    SoundPlayer sound;
    AboutWindow about;
    FailureMessage failureMessage;
    HighScoreFile scoreFile;
    HighScoreDialogs scoreDialogs;
    HighScores highScores;
};

}  // namespace kevora
