// Fuzz target for the high-score file reader: any bytes give a table, and that table
// written out and read back, in memory and through the file, is the same table.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "high_score_table.h"
#include "standard_high_score_file.h"

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_high_score_table: %s\n", what);
    std::abort();
}

// Eight lines, every one ended by CR LF, nothing after them.
bool isEightCrLfLines(const std::string& bytes)
{
    std::size_t lines = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\n' && (at == 0 || bytes[at - 1] != '\r'))
            return false;
        if (c == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n'))
            return false;
        lines += c == '\n' ? 1 : 0;
    }
    return lines == kevora::HighScoreTable::kLines && bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n";
}

// A folder of this run's own for the file, removed when the run ends.
struct ScratchFolder {
    ScratchFolder()
        : folder(std::filesystem::temp_directory_path() / ("kevora-fuzz-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(folder);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using kevora::HighScoreTable;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const HighScoreTable table = HighScoreTable::fromBytes(input);

    const std::string written = table.toBytes();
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
    static const ScratchFolder scratch;
    const std::filesystem::path file = scratch.folder / "hsco.dat";
    kevora::StandardHighScoreFile store;
    if (const auto problem = store.replace(file, written))
        fail(problem->c_str());
    const kevora::StoredFile stored = store.read(file, HighScoreTable::kReadLimit);
    if (stored.state != kevora::StoredFile::State::Read || !(HighScoreTable::fromBytes(stored.bytes) == table))
        fail("the table read back from the file differs");
    return 0;
}
