/*
 * Each of the three drawing calls goes to the next presentation through the base class first, then
 * to the surface with the same state.
 */
#include "surface_presentation.h"

namespace kevora {

// The surface is held by reference, so it must outlive this object.
SurfacePresentation::SurfacePresentation(PlayfieldSurface& playfield, Presentation& next)
    : ForwardingPresentation(next), surface(playfield)
{
}

void SurfacePresentation::tyhjenna(const GameState& state)
{
    ForwardingPresentation::tyhjenna(state);
    surface.tyhjenna(state);
}

void SurfacePresentation::laitapalikat(const GameState& state)
{
    ForwardingPresentation::laitapalikat(state);
    surface.laitapalikat(state);
}

void SurfacePresentation::drawBoard(const GameState& state)
{
    ForwardingPresentation::drawBoard(state);
    surface.drawBoard(state);
}

}  // namespace kevora
