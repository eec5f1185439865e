#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "high_scores.h"
#include "playfield_painter.h"
#include "presentation.h"

namespace kevora {

// The rules' operations as `Form1` shows them, the same in every front end: the
// drawing goes to the playfield's painter, the high-score operations to the game's
// high scores, each label operation sets the labels the windows' table names
// (Form1) to the rules' texts (label_texts.h), and the clock is set only when the
// speed changes, since setting a clock starts its count again. A main window gives
// only its painter and high scores, a label's text by the label's name, the clock
// and the sound.
class FormPresentation : public Presentation {
public:
    // The interval of `kello` from the load of the window on.
    static constexpr std::int16_t kStartInterval = 1000;

    void tyhjenna(const GameState& state) override;
    void laitapalikat(const GameState& state) override;
    void drawBoard(const GameState& state) override;
    void scoreLabel(const GameState& state) override;
    void pauseLabel(bool shown) override;
    void gameOverLabels(bool shown) override;
    void tickInterval(std::int16_t milliseconds) override;
    void highScoreUpdate(const GameState& state) override;
    void showHighScoreWindow() override;

protected:
    // The painter of the playfield `screen`, over the platform's tile copy.
    virtual PlayfieldPainter& playfield() = 0;
    // The game's high-score commands over the platform's file and dialogs.
    virtual HighScores& scores() = 0;
    // Shows text in the label of Form1 that the table names `label`.
    virtual void setLabel(std::string_view label, const std::string& text) = 0;
    // Gives the clock `kello` a new interval.
    virtual void setClock(std::int16_t milliseconds) = 0;

private:
    std::int16_t clockInterval = kStartInterval;
};

}  // namespace kevora
