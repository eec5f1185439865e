/*
 * Passes each presentation call unchanged to the one held by reference, adding no state or
 * behaviour of its own. The reference is bound in the constructor and cannot be rebound, so the
 * wrapped presentation must outlive this object. Because next is private, a subclass reaches the
 * wrapped operation by calling the base version of the method.
 */
#include "forwarding_presentation.h"

namespace kevora {

ForwardingPresentation::ForwardingPresentation(Presentation& nextPresentation) : next(nextPresentation) {}

void ForwardingPresentation::tyhjenna(const GameState& state)
{
    next.tyhjenna(state);
}

void ForwardingPresentation::laitapalikat(const GameState& state)
{
    next.laitapalikat(state);
}

void ForwardingPresentation::drawBoard(const GameState& state)
{
    next.drawBoard(state);
}

void ForwardingPresentation::scoreLabel(const GameState& state)
{
    next.scoreLabel(state);
}

void ForwardingPresentation::pauseLabel(bool shown)
{
    next.pauseLabel(shown);
}

void ForwardingPresentation::gameOverLabels(bool shown)
{
    next.gameOverLabels(shown);
}

void ForwardingPresentation::tickInterval(std::int16_t milliseconds)
{
    next.tickInterval(milliseconds);
}

void ForwardingPresentation::playSound(SoundEffect effect)
{
    next.playSound(effect);
}

void ForwardingPresentation::highScoreUpdate(const GameState& state)
{
    next.highScoreUpdate(state);
}

void ForwardingPresentation::showHighScoreWindow()
{
    next.showHighScoreWindow();
}

}  // namespace kevora
