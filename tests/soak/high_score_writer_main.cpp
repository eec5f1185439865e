// high_score_writer PATH: rewrites the high-score table at PATH again and again,
// alternating between the two tables the kill test knows, until it is killed.
// high_score_writer --start PATH: does what a start of the game does with the table.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kill_test_tables.h"
#include "writer_store.h"

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--start") {
        kevora::test::startUp(argv[2]);
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: high_score_writer [--start] PATH\n");
        return 2;
    }
    const std::filesystem::path path = argv[1];
    const std::string tables[2] = {kevora::test::killTestTable(0).toBytes(), kevora::test::killTestTable(1).toBytes()};
    kevora::HighScoreStore& store = kevora::test::writerStore();
    for (unsigned long long round = 0;; ++round) {
        if (const auto problem = store.replace(path, tables[round % 2])) {
            std::fprintf(stderr, "high_score_writer: %s\n", problem->c_str());
            return 1;
        }
        // One byte on standard output says the writing has begun, so the test can
        // spread its kill over the rewrites rather than over start-up.
        if (round == 0 && write(STDOUT_FILENO, "w", 1) != 1)
            return 1;
    }
}
