// kevora-replay [SCRIPT]: plays a script through the game rules with no window and
// prints what `dump` asks for. Reads standard input when no SCRIPT is given.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "binary_stdio.h"
#include "replay_script.h"

int main(int argc, char** argv)
{
    kevora::useBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    if (argc > 2) {
        std::cerr << "usage: kevora-replay [SCRIPT]\n";
        return 2;
    }
    kevora::ReplayScript script(std::cout);
    if (argc == 1)
        return script.run(std::cin, std::cerr);

    std::ifstream file(argv[1], std::ios::binary);
    std::stringstream contents;
    if (file)
        contents << file.rdbuf();
    if (!file || file.bad()) {
        std::cerr << "kevora-replay: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
        return 2;
    }
    file.close();
    return script.run(contents, std::cerr);
}
