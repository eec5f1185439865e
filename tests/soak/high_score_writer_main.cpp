// high_score_writer PATH: rewrites the high-score table at PATH again and again,
// alternating between the two tables the kill test knows, until it is killed.
#include <unistd.h>

#include <cstdio>

#include "high_score_file.h"
#include "kill_test_tables.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: high_score_writer PATH\n");
        return 2;
    }
    const kevora::HighScoreFile file(QString::fromLocal8Bit(argv[1]));
    const kevora::HighScoreTable tables[2] = {kevora::test::killTestTable(0), kevora::test::killTestTable(1)};
    for (unsigned long long round = 0;; ++round) {
        if (const auto problem = file.write(tables[round % 2])) {
            std::fprintf(stderr, "high_score_writer: %s\n", qPrintable(*problem));
            return 1;
        }
        // One byte on standard output says the writing has begun, so the test can
        // spread its kill over the rewrites rather than over start-up.
        if (round == 0 && write(STDOUT_FILENO, "w", 1) != 1)
            return 1;
    }
}
