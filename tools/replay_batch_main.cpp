// kevora-replay-batch LIST
// Plays every script named in LIST (one file name a line) as kevora-replay would,
// each in a fresh game, and prints for each one
//   == NAME
//   what kevora-replay prints on standard output
//   == status STATUS
//   what kevora-replay prints on standard error
// One process serves thousands of scripts, where starting one Windows program under
// Wine takes a good part of a second, and one start of node a tenth of one.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "binary_stdio.h"
#include "replay_script.h"

namespace {

bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return file && !file.bad();
}

}  // namespace

int main(int argc, char** argv)
{
    kevora::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    if (argc != 2) {
        std::cerr << "usage: kevora-replay-batch LIST\n";
        return 2;
    }
    std::string list;
    if (!readWhole(argv[1], list)) {
        std::cerr << "kevora-replay-batch: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::istringstream names(list);
    std::string name;
    while (std::getline(names, name)) {
        std::string text;
        if (name.empty())
            continue;
        if (!readWhole(name, text)) {
            std::cerr << "kevora-replay-batch: cannot read " << name << '\n';
            return 2;
        }
        std::istringstream script(text);
        std::ostringstream err;
        std::cout << "== " << name << '\n';
        const int status = kevora::ReplayScript(std::cout).run(script, err);
        std::cout << "== status " << status << '\n' << err.str();
    }
    std::cout.flush();
    return std::cout ? 0 : 2;
}
