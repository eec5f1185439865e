#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "form1.h"
#include "form_presentation.h"

namespace kevora {
namespace {

using LabelSet = std::pair<std::string, std::string>;

// The main window's side, written down; the rules' other operations do nothing.
class RecordingForm final : public FormPresentation {
public:
    void tyhjenna(const GameState&) override {}
    void laitapalikat(const GameState&) override {}
    void drawBoard(const GameState&) override {}
    void playSound(SoundEffect) override {}
    void highScoreUpdate(const GameState&) override {}
    void showHighScoreWindow() override {}

    std::vector<LabelSet> labels;
    std::vector<std::int16_t> clocks;

protected:
    void setLabel(std::string_view label, const std::string& text) override { labels.emplace_back(label, text); }
    void setClock(std::int16_t milliseconds) override { clocks.push_back(milliseconds); }
};

bool isLabelOfForm1(const std::string& name)
{
    for (const FormLabel& label : Form1::labels()) {
        if (label.name == name)
            return true;
    }
    return false;
}

TEST(FormPresentation, EachLabelOperationSetsItsLabelsOfTheTableToTheRulesTexts)
{
    GameState state{};
    state.score = 1000;
    const struct {
        const char* what;
        void (*operation)(FormPresentation&, const GameState&);
        std::vector<LabelSet> set;
    } cases[] = {
        {"score", [](FormPresentation& f, const GameState& s) { f.scoreLabel(s); }, {{"Scr", " 1000"}}},
        {"pause shown", [](FormPresentation& f, const GameState&) { f.pauseLabel(true); }, {{"psLabel", "PAUSED"}}},
        {"pause hidden", [](FormPresentation& f, const GameState&) { f.pauseLabel(false); }, {{"psLabel", ""}}},
        {"game over shown", [](FormPresentation& f, const GameState&) { f.gameOverLabels(true); },
         {{"viesti", "GAME"}, {"viesti2", "OVER!"}}},
        {"game over hidden", [](FormPresentation& f, const GameState&) { f.gameOverLabels(false); },
         {{"viesti", ""}, {"viesti2", ""}}},
    };
    for (const auto& c : cases) {
        RecordingForm form;
        c.operation(form, state);
        EXPECT_EQ(form.labels, c.set) << c.what;
        for (const auto& [name, text] : form.labels)
            EXPECT_TRUE(isLabelOfForm1(name)) << c.what << ": " << name;
    }
}

TEST(FormPresentation, TheClockIsSetOnlyWhenTheSpeedChanges)
{
    RecordingForm form;
    // Every tick names the interval of its speed: the first speed's is the start's.
    for (std::int16_t interval : {1000, 1000, 800, 800, 800, 1000, 150, 150})
        form.tickInterval(interval);
    EXPECT_EQ(form.clocks, (std::vector<std::int16_t>{800, 1000, 150}));
}

}  // namespace
}  // namespace kevora
