#include "form_presentation.h"

#include "form1.h"
#include "label_texts.h"

namespace kevora {

void FormPresentation::tyhjenna(const GameState& state)
{
    playfield().tyhjenna(state);
}

void FormPresentation::laitapalikat(const GameState& state)
{
    playfield().laitapalikat(state);
}

void FormPresentation::drawBoard(const GameState& state)
{
    playfield().drawBoard(state);
}

void FormPresentation::scoreLabel(const GameState& state)
{
    setLabel(Form1::kScr, scoreText(state.score));
}

void FormPresentation::pauseLabel(bool shown)
{
    setLabel(Form1::kPsLabel, shown ? kPausedText : "");
}

void FormPresentation::gameOverLabels(bool shown)
{
    setLabel(Form1::kViesti, shown ? kGameText : "");
    setLabel(Form1::kViesti2, shown ? kOverText : "");
}

void FormPresentation::tickInterval(std::int16_t milliseconds)
{
    if (milliseconds == clockInterval)
        return;
    clockInterval = milliseconds;
    setClock(milliseconds);
}

void FormPresentation::highScoreUpdate(const GameState& state)
{
    // The name prompt is modal over the main window: no key or menu command reaches
    // the game until it is answered, and the ticks it lets through are dropped by
    // the driver, since this runs inside a tick.
    scores().update(static_cast<std::int64_t>(state.score));
}

void FormPresentation::showHighScoreWindow()
{
    scores().show();
}

}  // namespace kevora
