// kevora-replay timed as a whole command, from exec to exit: a script of a million
// ticks of random play, and beside it the same program on an empty script, which is
// what starting the process costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "random_play_script.h"

namespace kevora {
namespace {

constexpr long long kTicks = 1000000;
constexpr std::uint32_t kSeed = 20261222;

// Runs kevora-replay on `script` with its output thrown away; the exit status, or
// the reason it could not start.
std::string replay(const std::string& script)
{
    // Only standard output is redirected; the child's error messages still appear on ours.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, so both strings are local copies that stay alive until
    // the child has been spawned.
    std::string program = KEVORA_REPLAY_PROGRAM;
    std::string argument = script;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return "cannot start " + program;
    int status = 0;
    // Waiting here puts the child's whole run inside the measured time. The status is read only
    // once waitpid has returned this child, and death by a signal counts as failure just as a
    // nonzero exit does.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return program + " did not exit cleanly on " + script;
    // An empty string means success; callers test for that.
    return {};
}

// One iteration is one complete process run. The first failure marks the benchmark as skipped and
// leaves the loop, so a broken run is not reported as a timing.
void replayCommand(benchmark::State& st, const std::string& script, long long ticks)
{
    for (auto _ : st) {
        if (const std::string problem = replay(script); !problem.empty()) {
            st.SkipWithError(problem.c_str());
            break;
        }
    }
    // A plain count, not a rate: it shows how many ticks the script holds.
    st.counters["ticks"] = static_cast<double>(ticks);
}

bool writeWhole(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk that shows up only at that point still turns the
    // result false.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace
}  // namespace kevora

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    benchmark::Initialize(&argc, argv);
    // Checked before anything is written, so a mistyped option leaves no folder behind.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const kevora::RandomPlayScript play(kevora::kTicks, kevora::kSeed);
    // The process id keeps runs going on at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("kevora-bench-replay-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path script = folder / "random_play.txt";
    const fs::path empty = folder / "empty.txt";
    if (!kevora::writeWhole(script, play.text()) || !kevora::writeWhole(empty, {})) {
        std::cerr << "kevora-bench-replay: cannot write the scripts into " << folder << '\n';
        fs::remove_all(folder);
        return 1;
    }

    // The work happens in a child process, so wall-clock time is used; this process's own CPU time
    // would leave the child out.
    benchmark::RegisterBenchmark("kevora::processStart", kevora::replayCommand, empty.string(), 0LL)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    // The long script is replayed once per measurement instead of letting the library choose a
    // count.
    benchmark::RegisterBenchmark("kevora::scriptReplay", kevora::replayCommand, script.string(), play.ticks())
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    // Context is printed ahead of the results, so it has to be added before the benchmarks run.
    benchmark::AddCustomContext("replay_locks", std::to_string(play.locks()));
    benchmark::AddCustomContext("replay_games", std::to_string(play.games()));
    benchmark::AddCustomContext("replay_script_bytes", std::to_string(play.text().size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Registration only stores the script paths; the files are opened during the run, so they can
    // go only now.
    fs::remove_all(folder);
    return 0;
}
