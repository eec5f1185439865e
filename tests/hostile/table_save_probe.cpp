// table_save_probe PATH [NAME SCORE]: ends a game of SCORE points (100) with the
// table at PATH through the desktop's high-score file, waiting at the name prompt for
// a line on standard input, so that a test can meddle there, and answering NAME
// ("Probe"). Prints what the player was told.
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

#include "high_score_file.h"
#include "high_scores.h"
#include "scripted_player.h"

namespace {

struct PlayerOnStandardInput : kevora::test::ScriptedPlayer {
    explicit PlayerOnStandardInput(std::string name) : ScriptedPlayer(std::move(name)) {}
    std::string askName() override
    {
        std::cout << "at the prompt" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return ScriptedPlayer::askName();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: table_save_probe PATH [NAME SCORE]\n");
        return 2;
    }
    kevora::HighScoreFile file;
    PlayerOnStandardInput player(argc == 4 ? argv[2] : "Probe");
    kevora::HighScores scores(kevora::HighScorePlace{argv[1], {}}, file, player);
    const bool asked = scores.update(argc == 4 ? std::stoll(argv[3]) : 100);
    for (const std::string& failure : player.failures)
        std::cout << "told: " << failure << '\n';
    std::cout << (asked ? "asked" : "not asked") << std::endl;
    return 0;
}
