#pragma once

#include <optional>
#include <string>
#include <vector>

#include "high_score_front_end.h"
#include "high_score_table.h"

namespace kevora::test {

// The player at the high scores, as a test scripts them: gives `name` at every name
// prompt, and keeps what the game asked, told and showed, in order.
class ScriptedPlayer : public HighScoreFrontEnd {
public:
    explicit ScriptedPlayer(std::string answer = {});

    std::string askName() override;
    void reportFailure(const std::string& message) override;
    bool raiseWindow() override;
    void openWindow(const HighScoreTable& table) override;

    int asked() const;

    std::string name;
    std::vector<std::string> failures;
    std::vector<std::string> events;      // "ask", "failure", "raise" and "open"
    std::optional<HighScoreTable> shown;  // the table of the open window
};

}  // namespace kevora::test
