/*
 * Stands in for the player by logging each call in `events` and answering from its public fields,
 * which a test may change between calls.
 */
#include "scripted_player.h"

#include <algorithm>
#include <utility>

namespace kevora::test {

ScriptedPlayer::ScriptedPlayer(std::string answer) : name(std::move(answer)) {}

std::string ScriptedPlayer::askName()
{
    events.push_back("ask");
    return name;
}

void ScriptedPlayer::reportFailure(const std::string& message)
{
    events.push_back("failure");
    failures.push_back(message);
}

bool ScriptedPlayer::raiseWindow()
{
    // With no window open the refusal is not logged, so "raise" marks successful raises only.
    if (!shown)
        return false;
    events.push_back("raise");
    return true;
}

void ScriptedPlayer::openWindow(const HighScoreTable& table)
{
    events.push_back("open");
    shown = table;
}

int ScriptedPlayer::asked() const
{
    return static_cast<int>(std::count(events.begin(), events.end(), "ask"));
}

}  // namespace kevora::test
