#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "presentation.h"

namespace kevora {

// The recording stand-in for the window, shared by kevora-replay and the tests:
// label texts and the interval are kept as the window would show them, drawing and
// sounds are counted, and nothing is played, drawn or written.
class RecordingPresentation final : public Presentation {
public:
    enum class Call : std::int16_t {
        Tyhjenna, Laitapalikat, DrawBoard, ScoreLabel, PauseLabel,
        GameOverLabels, TickInterval, PlaySound, HighScoreUpdate, ShowHighScoreWindow,
    };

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

    std::string scoreLabelText;
    std::string pauseText;
    std::string gameText;
    std::string overText;
    std::int16_t interval = 1000;  // the clock's interval when the window is made

    long long erases = 0;
    long long pieceDraws = 0;
    long long redraws = 0;
    long long scoreShows = 0;
    long long snd1 = 0;
    long long snd2 = 0;
    long long gameOvers = 0;

    // Every call in order, kept only when asked for (a long soak would grow it).
    bool keepCalls = false;
    std::vector<Call> calls;

    // Runs inside highScoreUpdate, so a test can look at the state the game hands over.
    std::function<void(const GameState&)> onHighScoreUpdate;

private:
    void record(Call call);
};

}  // namespace kevora
