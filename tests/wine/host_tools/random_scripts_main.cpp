// kevora-random-scripts DIR COUNT SEED
// Writes COUNT kevora-replay scripts into DIR, named 0000.txt and on, and lists them
// in DIR/list.txt. Even-numbered ones are random play (long games, cascades, game
// overs) with a dump every few ticks; odd-numbered ones are random commands of every
// kind, some with blanks, tabs, comments or CR LF line ends, and one in eight ends on
// a bad line. DIR/all.txt is every script without a bad line, one after another,
// each followed by a dump and New Game. The same seed always writes the same files.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "random_play_script.h"

namespace {

constexpr int kDumpEvery = 16;

std::string playScript(std::mt19937& random)
{
    const kevora::RandomPlayScript play(1 + random() % 400, random());
    std::istringstream in(play.text());
    std::string out;
    std::string line;
    int ticks = 0;
    while (std::getline(in, line)) {
        out += line + '\n';
        if (line == "tick" && ++ticks % kDumpEvery == 0)
            out += "dump\n";
    }
    return out + "dump\n";
}

// Random commands; every spawn they can cause has its colours queued first, so that
// no spawn draws from the clock and the script plays the same everywhere.
std::string commandScript(std::mt19937& random, bool endsBadly)
{
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };
    constexpr std::string_view keys[] = {"left", "right", "up", "down", "p"};
    constexpr std::string_view badLines[] = {
        "key sideways", "tick 0", "tick -3", "tick 1x", "colors 1 2", "colors 1 2 4", "row 12 0000000",
        "row 1 000000", "row 1 00000004", "dump now", "jump", "newgame 1", "key", "tick 1000000001",
    };
    std::vector<std::string> lines;
    long long spawns = 1;
    const int count = 1 + pick(120);
    for (int i = 0; i < count; ++i) {
        std::string line;
        switch (pick(12)) {
        case 0: case 1: case 2: {
            const int n = 1 + pick(5);
            spawns += n;
            line = n == 1 && pick(2) ? "tick" : "tick " + std::to_string(n);
            break;
        }
        case 3: case 4: case 5:
            line = "key " + std::string(keys[pick(5)]);
            if (pick(4) == 0)
                line += " " + std::to_string(1 + pick(12));
            break;
        case 6: {
            line = "row " + std::to_string(1 + pick(11)) + " ";
            for (int c = 0; c < 7; ++c)
                line.push_back(static_cast<char>('0' + (pick(3) ? 0 : 1 + pick(3))));
            break;
        }
        case 7: line = "check"; break;
        case 8: line = "newgame"; ++spawns; break;
        case 9: line = pick(3) ? "dump" : "togglesound"; break;
        case 10: line = pick(2) ? "# a remark" : ""; break;
        default:
            line = "colors " + std::to_string(1 + pick(3)) + " " + std::to_string(1 + pick(3)) + " " +
                   std::to_string(1 + pick(3));
        }
        if (pick(10) == 0)
            line = (pick(2) ? "  " : "\t") + line + (pick(2) ? " " : "\t ");
        lines.push_back(line);
    }
    lines.push_back("dump");
    if (endsBadly) {
        lines.push_back(std::string(badLines[pick(std::size(badLines))]));
        lines.push_back("dump");
    }

    std::string out;
    for (long long s = 0; s < spawns; ++s)
        out += "colors " + std::to_string(1 + pick(3)) + " " + std::to_string(1 + pick(3)) + " " +
               std::to_string(1 + pick(3)) + "\n";
    const bool crlf = pick(8) == 0;
    for (const std::string& line : lines)
        out += line + (crlf ? "\r\n" : "\n");
    return out;
}

bool writeWhole(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
        std::cerr << "kevora-random-scripts: cannot write " << path << '\n';
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kevora-random-scripts DIR COUNT SEED\n";
        return 2;
    }
    const std::string dir = argv[1];
    const int count = std::stoi(argv[2]);
    std::mt19937 random(static_cast<std::uint32_t>(std::stoul(argv[3])));

    std::string list;
    std::string all;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%04d.txt", i);
        const bool play = i % 2 == 0;
        const bool endsBadly = !play && random() % 8 == 0;
        const std::string script = play ? playScript(random) : commandScript(random, endsBadly);
        if (!writeWhole(dir + "/" + name, script))
            return 1;
        list += std::string(name) + '\n';
        if (!endsBadly)
            all += script + "dump\nnewgame\n";
    }
    return writeWhole(dir + "/list.txt", list) && writeWhole(dir + "/all.txt", all) ? 0 : 1;
}
