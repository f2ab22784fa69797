#pragma once
// Runs an external program from an argument vector, never through a shell, so that no argument
// is ever read as shell syntax. Standard input is empty; each line the program writes to its
// error output is handed to a callback as it arrives. Blocks until the program has ended.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace starcue {

struct ProgramExit {
    int code = -1;     // the exit status when the program exited
    int signal = 0;    // the signal that ended it, else 0

    bool Succeeded() const { return signal == 0 && code == 0; }
    std::string Describe() const;   // "exit status 1", "killed by signal 9"
};

// Thrown by RunProgram when a stop signal arrived while StopSignals was in force: the program has
// been ended and reaped. Not a std::exception, so that no "catch every error" turns a stop into a
// logged failure; the cleanup of the callers still runs as it unwinds.
struct ProgramInterrupted {
    int signal = 0;
};

// While one lives, SIGTERM and SIGINT do not end the process: they end the running program (and
// what it started, in its own process group) and make RunProgram throw ProgramInterrupted; a run
// asked for after the signal throws at once. Received() tells whether one came. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static int Received();   // the signal, or 0
};

// `program` must be an absolute path. Throws std::system_error when it cannot be started.
ProgramExit RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder,
                       const std::function<void(std::string_view)>& onErrorLine);

}  // namespace starcue
