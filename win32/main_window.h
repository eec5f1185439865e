#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "about_window.h"
#include "clock_random.h"
#include "display_scale.h"
#include "form_window.h"
#include "game.h"
#include "game_typeface.h"
#include "gdi_handles.h"
#include "high_score_dialogs.h"
#include "high_score_file.h"
#include "high_score_window.h"
#include "high_scores.h"
#include "label_fonts.h"
#include "main_menu.h"
#include "open_windows.h"
#include "form_presentation.h"
#include "play_front_end.h"
#include "play_session.h"
#include "playfield_surface.h"
#include "presentation.h"
#include "sound_player.h"
#include "window_class.h"

namespace kevora {

// `Form1`, "Kevora": the game's window. It owns the game's session for the whole
// run, hands it the ticks of the timer `kello`, every key before its controls see
// it, the menu commands and the repaints, and is the presentation the rules draw,
// label, sound and keep scores through.
class MainWindow final : public FormPresentation, private PlayFrontEnd {
public:
    static bool registerClass(HINSTANCE instance);

    // random replaces the clock-seeded spawn colours when given.
    MainWindow(HINSTANCE instance, const DisplayScale& scale, const GameTypeface& typeface, OpenWindows& windows,
               RandomSource* random);

    // Creates the window, runs the start-up of the game and shows it.
    bool open(int showCommand);

    // Called by the message loop for every message before anything else sees it:
    // the key preview, then the menu shortcuts and the About window's dialog keys.
    // True when the message has been dealt with and must not be dispatched.
    bool preview(MSG& message);

    // Presentation; the drawing, the labels, the clock and the high scores are
    // FormPresentation's.
    void playSound(SoundEffect effect) override;

    void attach(HWND handle) { window = handle; }

private:
    friend LRESULT CALLBACK formWindowProc<MainWindow>(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The messages formWindowProc leaves to this window.
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCreate();
    void onCommand(WPARAM wParam);
    void onTimer(WPARAM wParam);
    // The deferred flush of a held-back repeat: the same key's repeats waiting in
    // the queue are folded into it first.
    void onFlushKeys();
    void onDestroy();
    void afterFirstPaint();

    void buildLabels();
    bool isOurs(HWND target) const;

    // FormPresentation; the high-score commands are made on first use.
    PlayfieldPainter& playfield() override { return screen.painter(); }
    HighScores& scores() override;
    void setLabel(std::string_view name, const std::string& text) override;
    void setClock(std::int16_t milliseconds) override;

    // PlayFrontEnd.
    void showAbout() override;
    void closeMainWindow() override;
    void clearHighScores() override;
    void flushKeysAfterWaitingInput() override;

    HINSTANCE instance;
    DisplayScale scale;
    OpenWindows& windows;
    ClockRandom clockRandom;
    PlaySession session;
    SoundPlayer sound;
    PlayfieldSurface screen;
    AboutWindow about;
    HighScoreWindow scoreWindow;
    HighScoreFile scoreFile;
    HighScoreDialogs scoreDialogs;
    std::optional<HighScores> highScores;
    LabelFonts fonts;
    MainMenu menu;
    HWND window = nullptr;
    // Every label of the window, by the table's name.
    std::vector<std::pair<std::string_view, HWND>> labels;
};

}  // namespace kevora
