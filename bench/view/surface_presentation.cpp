/*
 * Hands each drawing call to its own recorder and then to the surface with the same state, while
 * the other calls go to the recorder alone.
 */
#include "surface_presentation.h"

namespace kevora {

// The surface is borrowed and must outlive this object; the recorder is a member, so its record
// begins and ends with this object.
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

void SurfacePresentation::drawBoard(const GameState& state)
{
    recorder.drawBoard(state);
    surface.drawBoard(state);
}

void SurfacePresentation::scoreLabel(const GameState& state)
{
    recorder.scoreLabel(state);
}

void SurfacePresentation::pauseLabel(bool shown)
{
    recorder.pauseLabel(shown);
}

void SurfacePresentation::gameOverLabels(bool shown)
{
    recorder.gameOverLabels(shown);
}

// The interval is only passed on: no timer is started here, so ticks must come from the caller.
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
