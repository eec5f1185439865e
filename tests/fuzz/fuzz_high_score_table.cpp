// Fuzz target for the high-score file reader: any bytes give a table, and that table
// written out and read back, in memory and through the file, is the same table.
#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "high_score_file.h"
#include "high_score_table.h"

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_high_score_table: %s\n", what);
    std::abort();
}

// Eight lines, every one ended by CR LF, nothing after them.
bool isEightCrLfLines(const QByteArray& bytes)
{
    if (!bytes.endsWith("\r\n") || bytes.count('\n') != kevora::HighScoreTable::kLines
        || bytes.count('\r') != kevora::HighScoreTable::kLines)
        return false;
    return bytes.count("\r\n") == kevora::HighScoreTable::kLines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kevora::HighScoreTable;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HighScoreTable table = HighScoreTable::fromBytes(input);

    const QByteArray written = table.toBytes();
    if (!isEightCrLfLines(written))
        fail("the table is not written as eight lines each ended by CR LF");
    if (written.size() > HighScoreTable::kReadLimit)
        fail("a table the reader gave is too long for the reader to read back whole");
    if (!(HighScoreTable::fromBytes(written) == table))
        fail("the table read back from its own bytes differs");
    if (HighScoreTable::fromBytes(written).toBytes() != written)
        fail("writing the table read back gives other bytes");

    // The same through the file, as the game does it. Each write waits for the disk,
    // so only one input in sixteen takes this road.
    if (size % 16 != 0)
        return 0;
    static const QTemporaryDir folder;
    const kevora::HighScoreFile file(folder.filePath(QString::fromLatin1(kevora::HighScoreFile::kFileName)));
    if (const auto problem = file.write(table))
        fail(qPrintable(*problem));
    if (!(file.read() == table))
        fail("the table read back from the file differs");
    return 0;
}
