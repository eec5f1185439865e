#include "surface_presentation.h"

namespace kevora {

SurfacePresentation::SurfacePresentation(PlayfieldSurface& playfield) : surface(playfield) {}

void SurfacePresentation::tyhjenna(const GameState& state)
{
    recorder.tyhjenna(state);
    surface.tyhjenna(state);
}

void SurfacePresentation::laitapalikat(const GameState& state)
{
    recorder.laitapalikat(state);
    surface.laitapalikat(state);
}

void SurfacePresentation::paivita(const GameState& state)
{
    recorder.paivita(state);
    surface.paivita(state);
}

void SurfacePresentation::showScore(const GameState& state)
{
    recorder.showScore(state);
}

void SurfacePresentation::pauseLabel(bool shown)
{
    recorder.pauseLabel(shown);
}

void SurfacePresentation::gameOverLabels(bool shown)
{
    recorder.gameOverLabels(shown);
}

void SurfacePresentation::tickInterval(std::int16_t milliseconds)
{
    recorder.tickInterval(milliseconds);
}

void SurfacePresentation::playSound(SoundEffect effect)
{
    recorder.playSound(effect);
}

void SurfacePresentation::highScoreUpdate(const GameState& state)
{
    recorder.highScoreUpdate(state);
}

void SurfacePresentation::showHighScoreWindow()
{
    recorder.showHighScoreWindow();
}

}  // namespace kevora
