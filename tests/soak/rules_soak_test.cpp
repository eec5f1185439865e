// Runs of the rules: ticks mixed with random keys, New Game and random colours, with
// the game's invariants checked after every single event. A short run from a fixed
// seed, and a long one of millions of ticks from a fresh seed every time.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "board_rows.h"
#include "game.h"
#include "key_codes.h"
#include "label_texts.h"
#include "queued_random.h"
#include "recording_presentation.h"
#include "state_invariants.h"

namespace {

using kevora::Game;
using kevora::GameState;

std::string boardText(const GameState& s)
{
    std::string text;
    for (const std::string& row : kevora::playfieldRows(s.board))
        text += row + '\n';
    return text;
}

std::int16_t intervalOfLevel(std::int16_t level)
{
    constexpr std::array<std::int16_t, 7> kIntervals = {1000, 800, 600, 400, 300, 200, 130};
    return level >= 0 && level <= 6 ? kIntervals[static_cast<std::size_t>(level)] : -1;
}

// The first column of the three neighbouring columns with the fewest blocks.
std::int16_t lowestGround(const GameState& s)
{
    std::int16_t best = 1;
    int bestBlocks = 1000;
    for (std::int16_t col = 1; col + 2 <= kevora::kCols; ++col) {
        int blocks = 0;
        for (std::int16_t c = col; c < col + 3; ++c)
            for (std::int16_t row = 1; row <= kevora::kRows; ++row)
                blocks += s.board[row][c] > 0 ? 1 : 0;
        if (blocks < bestBlocks) {
            bestBlocks = blocks;
            best = col;
        }
    }
    return best;
}

// What must hold between events beyond the state invariants: the labels say what the
// state says, a game over is final until New Game, and the clock follows the level.
std::string brokenLink(const GameState& s, const kevora::RecordingPresentation& view)
{
    if (view.scoreLabelText != kevora::scoreText(s.score))
        return "score label '" + view.scoreLabelText + "' for score " + std::to_string(s.score);
    if (view.pauseText != (s.paused == 1 ? kevora::kPausedText : ""))
        return "pause label '" + view.pauseText + "' with paused " + std::to_string(s.paused);
    if (view.gameText != (s.ended == 1 ? kevora::kGameText : "") || view.overText != (s.ended == 1 ? kevora::kOverText : ""))
        return "game-over labels '" + view.gameText + view.overText + "' with ended " + std::to_string(s.ended);
    if (s.ended == 1 && s.falling != 0)
        return "a piece is steered after the game ended";
    if (s.level < 0 || s.level > 6 || view.interval != intervalOfLevel(s.level))
        return "interval " + std::to_string(view.interval) + " at level " + std::to_string(s.level);
    for (const std::int16_t flag : {s.paused, s.primed, s.soundOn, s.ended, s.falling})
        if (flag != 0 && flag != 1)
            return "a flag holds " + std::to_string(flag);
    return {};
}

struct SoakRun {
    const char* name;
    long long ticks;
    std::uint64_t seed;  // 0: a fresh one every run
    // What a run of that length must have played, or the rules were not exercised.
    long long gamesEndedAtLeast;
    long long locksAtLeast;
    std::int16_t bestScoreAtLeast;
};

const SoakRun kSoakRuns[] = {
    {"ShortFromAFixedSeed", 100000, 20261222, 30, 5000, 3000},
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build runs the long soak at a fraction of the length so it stays
    // seconds long there too.
    {"LongFromAFreshSeed", 2000000, 0, 100, 100000, 3000},
#else
    {"LongFromAFreshSeed", 10000000, 0, 100, 500000, 6000},
#endif
};

class RulesSoak : public testing::TestWithParam<SoakRun> {};

TEST_P(RulesSoak, RandomKeysNewGameAndColoursKeepEveryInvariant)
{
    const SoakRun& run = GetParam();
    // A fresh seed is printed on failure; KEVORA_SOAK_SEED replays one.
    const char* fixedSeed = std::getenv("KEVORA_SOAK_SEED");
    const std::uint64_t seed = run.seed != 0 ? run.seed
        : fixedSeed                          ? std::strtoull(fixedSeed, nullptr, 10)
                                             : std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    auto chance = [&rng](int inMillion) { return static_cast<int>(rng() % 1000000) < inMillion; };

    kevora::RecordingPresentation view;
    kevora::QueuedRandom colours;
    Game game(view, colours);
    auto queueColours = [&] {
        // Half the pieces are of one colour, so that games run long enough to reach
        // the faster levels and the top of the score.
        auto colour = [&rng] { return static_cast<std::int16_t>(1 + rng() % 3); };
        while (colours.queued() < 2) {
            const std::int16_t first = colour();
            if (chance(970000))
                colours.queue({first, first, first});
            else
                colours.queue({first, colour(), colour()});
        }
    };
    queueColours();
    game.startUp();

    constexpr std::array<std::int16_t, 4> kArrows = {kevora::key::Left, kevora::key::Right, kevora::key::Up,
        kevora::key::Down};
    long long ticks = 0;
    long long events = 0;
    long long newGames = 0;
    long long gamesEnded = 0;
    std::int16_t bestScore = 0;
    while (ticks < run.ticks) {
        const GameState before = game.state;
        const long long gameOversBefore = view.gameOvers;
        std::string event;
        bool newGame = false;
        if (chance(before.ended == 1 ? 20000 : 10)) {
            event = "New Game";
            newGame = true;
            ++newGames;
            game.newGame();
        } else if (chance(before.paused == 1 ? 300000 : 2000)) {
            event = "key P";
            game.keyDown(kevora::key::P);
        } else if (chance(before.falling == 1 ? 300000 : 30000)) {
            // Mostly the keys of a player who steers for the lowest ground, so that
            // games last; now and then any key at all.
            std::int16_t code = kArrows[rng() % kArrows.size()];
            if (chance(900000) && before.falling == 1) {
                const std::int16_t target = lowestGround(before);
                if (target != before.col1)
                    code = target < before.col1 ? kevora::key::Left : kevora::key::Right;
            } else if (chance(50000)) {
                code = static_cast<std::int16_t>(rng());
            }
            event = "key " + std::to_string(code);
            game.keyDown(code);
        } else {
            event = "tick";
            ++ticks;
            game.tick();
        }
        ++events;
        queueColours();

        const GameState& s = game.state;
        std::string broken = kevora::brokenInvariant(s);
        if (broken.empty())
            broken = brokenLink(s, view);
        if (broken.empty() && !newGame && s.score < before.score)
            broken = "the score fell from " + std::to_string(before.score) + " to " + std::to_string(s.score);
        if (broken.empty() && !newGame && before.ended == 1 && s.ended != 1)
            broken = "a game over was undone without New Game";
        if (broken.empty() && (view.gameOvers - gameOversBefore) != (before.ended == 0 && s.ended == 1 ? 1 : 0))
            broken = "the high-score update did not run exactly once for the end of the game";
        if (!broken.empty()) {
            std::ostringstream board;
            board << boardText(before) << "-- after --\n" << boardText(s);
            FAIL() << "event " << events << " (" << event << "): " << broken << "\nboard before and after:\n"
                   << board.str();
        }
        if (before.ended == 0 && s.ended == 1)
            ++gamesEnded;
        if (s.score > bestScore)
            bestScore = s.score;
    }
    std::cout << ticks << " ticks, " << events << " events, " << gamesEnded << " games ended, " << view.snd2
              << " locks, best score " << bestScore << '\n';
    EXPECT_GT(gamesEnded, run.gamesEndedAtLeast) << "after " << newGames << " New Games";
    EXPECT_GT(view.snd2, run.locksAtLeast) << "the soak should play many whole pieces";
    EXPECT_GT(bestScore, run.bestScoreAtLeast) << "the fast levels were never reached";
}

INSTANTIATE_TEST_SUITE_P(Runs, RulesSoak, testing::ValuesIn(kSoakRuns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
