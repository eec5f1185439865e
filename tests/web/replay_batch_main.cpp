// kevora-replay-batch SCRIPT...: plays each script as kevora-replay would, one after
// the other in one process, and prints for each its exit status, its standard output
// and its standard error, each block preceded by its length:
//   status N\nout LENGTH\n<output>err LENGTH\n<error>
// so that thousands of scripts cost one start of node.
#include <fstream>
#include <iostream>
#include <sstream>

#include "replay_script.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::stringstream contents;
        contents << file.rdbuf();
        std::ostringstream out;
        std::ostringstream err;
        int status = 2;
        if (file) {
            kevora::ReplayScript script(out);
            status = script.run(contents, err);
        } else {
            err << "kevora-replay-batch: cannot read " << argv[i] << '\n';
        }
        const std::string output = out.str();
        const std::string error = err.str();
        std::cout << "status " << status << "\nout " << output.size() << '\n'
                  << output << "err " << error.size() << '\n'
                  << error;
    }
    return 0;
}
