#pragma once

#include "forwarding_presentation.h"
#include "playfield_surface.h"

namespace kevora {

// The rules drawn into a real playfield surface; labels, sounds and high scores go
// on to the next presentation (the recording stand-in), so that the drawing is all
// the window adds. The drawing goes on to it too, where it is counted.
class SurfacePresentation final : public ForwardingPresentation {
public:
    SurfacePresentation(PlayfieldSurface& surface, Presentation& next);

    void tyhjenna(const GameState& state) override;
    void laitapalikat(const GameState& state) override;
    void drawBoard(const GameState& state) override;

private:
    PlayfieldSurface& surface;
};

}  // namespace kevora
