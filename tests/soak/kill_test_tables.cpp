#include "kill_test_tables.h"

namespace kevora::test {

HighScoreTable killTestTable(int which)
{
    HighScoreTable table = HighScoreTable::cleared();
    if (which == 0) {
        table = table.withEntry(1, QStringLiteral("Old champion"), 900);
        return table.withEntry(2, QStringLiteral("Old runner-up"), 500);
    }
    table = table.withEntry(1, QString(300, QLatin1Char('N')), 32766);
    table = table.withEntry(2, QStringLiteral("Nyk\u00e4nen"), 1400);
    return table.withEntry(3, QStringLiteral("New third"), 100);
}

}  // namespace kevora::test
