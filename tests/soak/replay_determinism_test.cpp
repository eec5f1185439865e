// A long kevora-replay script with the colours of every spawn queued plays the same
// game every time: two runs of the program print the same bytes, and so does the
// script runner inside this process.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "replay_script.h"

namespace {

// Every spawn takes one queued triple: start-up, each New Game and each tick (a tick
// spawns at most once). Queuing one triple per possible spawn means the clock is
// never asked for a colour.
std::string longScript(std::uint64_t seed, int segments)
{
    std::mt19937_64 rng(seed);
    std::ostringstream script;
    auto colours = [&](long long spawns) {
        for (long long i = 0; i < spawns; ++i)
            script << "colors " << 1 + rng() % 3 << ' ' << 1 + rng() % 3 << ' ' << 1 + rng() % 3 << '\n';
    };
    constexpr std::array<const char*, 5> kKeys = {"left", "right", "up", "down", "p"};
    colours(1);
    for (int segment = 0; segment < segments; ++segment) {
        const auto pick = rng() % 100;
        if (pick < 60) {
            const auto count = 1 + rng() % 30;
            colours(static_cast<long long>(count));
            script << "tick " << count << '\n';
        } else if (pick < 85) {
            const auto name = kKeys[rng() % (kKeys.size() - 1)];
            script << "key " << name << ' ' << 1 + rng() % 3 << '\n';
        } else if (pick < 88) {
            script << "key p\n";
            colours(5);
            script << "tick 5\nkey p\n";
        } else if (pick < 93) {
            colours(1);
            script << "newgame\n";
        } else if (pick < 95) {
            script << "togglesound\n";
        } else if (pick < 97) {
            script << "row " << 1 + rng() % 11 << ' ';
            for (int col = 0; col < 7; ++col)
                script << rng() % 4;
            script << "\ncheck\n";
        }
        script << "dump\n";
    }
    return script.str();
}

std::string programOutput(const std::string& scriptPath)
{
    const std::string command = std::string(KEVORA_REPLAY_PROGRAM) + " '" + scriptPath + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string output;
    std::array<char, 65536> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), got);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << command;
    return output;
}

TEST(ReplayDeterminism, LongScriptWithEveryColourQueuedPrintsTheSameTwice)
{
    const std::string script = longScript(20261222, 6000);
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "kevora_long_script.txt";
    {
        std::ofstream file(path, std::ios::binary);
        file << script;
        ASSERT_TRUE(file.good());
    }

    const std::string first = programOutput(path.string());
    const std::string second = programOutput(path.string());
    std::ostringstream inProcess;
    std::istringstream in(script);
    std::ostringstream err;
    kevora::ReplayScript runner(inProcess);
    ASSERT_EQ(runner.run(in, err), 0) << err.str();
    std::filesystem::remove(path);

    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two runs of the same script printed different output";
    EXPECT_TRUE(first == inProcess.str()) << "the program and the in-process runner disagree";
    // The script must have played real games, or equal output proves little.
    const auto& state = runner.game().state;
    const auto& view = runner.presentation();
    EXPECT_GT(view.gameOvers, 10);
    EXPECT_GT(view.redraws, 1000);
    EXPECT_GE(state.score, 0);
}

}  // namespace
