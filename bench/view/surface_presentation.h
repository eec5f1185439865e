#pragma once

#include "playfield_surface.h"
#include "presentation.h"
#include "recording_presentation.h"

namespace kevora {

// The rules drawn into a real playfield surface; labels, sounds and high scores go
// to the recording stand-in, so that the drawing is all the window adds.
class SurfacePresentation final : public Presentation {
public:
    explicit SurfacePresentation(PlayfieldSurface& surface);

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

    PlayfieldSurface& surface;
    RecordingPresentation recorder;
};

}  // namespace kevora
