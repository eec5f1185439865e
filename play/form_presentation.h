#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "presentation.h"

namespace kevora {

// The rules' label and clock operations as `Form1` shows them, the same in every
// front end: each label operation sets the labels the windows' table names (Form1)
// to the rules' texts (label_texts.h), and the clock is set only when the speed
// changes, since setting a clock starts its count again. A main window gives only
// a label's text by the label's name, the clock, and the rest of Presentation.
class FormPresentation : public Presentation {
public:
    // The interval of `kello` from the load of the window on.
    static constexpr std::int16_t kStartInterval = 1000;

    void scoreLabel(const GameState& state) override;
    void pauseLabel(bool shown) override;
    void gameOverLabels(bool shown) override;
    void tickInterval(std::int16_t milliseconds) override;

protected:
    // Shows text in the label of Form1 that the table names `label`.
    virtual void setLabel(std::string_view label, const std::string& text) = 0;
    // Gives the clock `kello` a new interval.
    virtual void setClock(std::int16_t milliseconds) = 0;

private:
    std::int16_t clockInterval = kStartInterval;
};

}  // namespace kevora
