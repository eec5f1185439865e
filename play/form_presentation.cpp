#include "form_presentation.h"

#include "form1.h"
#include "label_texts.h"

namespace kevora {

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

}  // namespace kevora
