#pragma once

#include "presentation.h"

namespace kevora {

// A stand-in that hands every operation on to another presentation, so that a
// variant overrides only the operations it changes and forwards the rest.
class ForwardingPresentation : public Presentation {
public:
    explicit ForwardingPresentation(Presentation& next);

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
    Presentation& next;
};

}  // namespace kevora
