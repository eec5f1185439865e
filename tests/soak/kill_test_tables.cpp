/*
 * Builds two fixed tables, one with two entries and one with three, each starting from a cleared
 * table.
 */
#include "kill_test_tables.h"

#include <string>

namespace kevora::test {

HighScoreTable killTestTable(int which)
{
    HighScoreTable table = HighScoreTable::cleared();
    if (which == 0) {
        table = table.withEntry(1, "Old champion", 900);
        return table.withEntry(2, "Old runner-up", 500);
    }
    // Any value but 0 gives the three-entry table.
    table = table.withEntry(1, std::string(300, 'N'), 32766);
    table = table.withEntry(2, "Nyk\xc3\xa4nen", 1400);
    return table.withEntry(3, "New third", 100);
}

}  // namespace kevora::test
