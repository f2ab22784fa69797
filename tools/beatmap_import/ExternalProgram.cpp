#include "tools/beatmap_import/ExternalProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

extern char** environ;

namespace starcue {
namespace {

// Closes the descriptors it holds when it goes out of scope, on every path.
struct Pipe {
    int ends[2] = {-1, -1};
    ~Pipe() {
        for (int fd : ends) {
            if (fd >= 0) ::close(fd);
        }
    }
    void Close(int which) {
        if (ends[which] >= 0) ::close(ends[which]);
        ends[which] = -1;
    }
};

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
};

constexpr std::size_t MaxLineLength = 64 * 1024;

// What the stop handler shares with RunProgram: the signal that came, and a pipe it writes to
// so that the wait for the program's output wakes up.
volatile sig_atomic_t receivedSignal = 0;
int stopPipe[2] = {-1, -1};
struct sigaction previousTerm, previousInt;

extern "C" void OnStopSignal(int signal) {
    int saved = errno;
    if (receivedSignal == 0) receivedSignal = signal;
    char byte = 1;
    if (stopPipe[1] >= 0) (void)!::write(stopPipe[1], &byte, 1);
    errno = saved;
}

// Ends the program and everything in its process group, and waits for it.
void EndAndReap(pid_t pid, bool ownGroup) {
    if (ownGroup) ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

StopSignals::StopSignals() {
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    receivedSignal = 0;
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals() {
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    for (int& fd : stopPipe) {
        ::close(fd);
        fd = -1;
    }
}

int StopSignals::Received() { return receivedSignal; }

std::string ProgramExit::Describe() const {
    if (signal != 0) return "killed by signal " + std::to_string(signal);
    return "exit status " + std::to_string(code);
}

ProgramExit RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& workingFolder,
                       const std::function<void(std::string_view)>& onErrorLine) {
    if (!program.is_absolute()) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "program path is not absolute: " + program.string());
    }
    const bool stoppable = stopPipe[0] >= 0;
    if (stoppable && receivedSignal != 0) throw ProgramInterrupted{receivedSignal};
    Pipe errors;
    if (::pipe2(errors.ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");

    SpawnActions spawn;
    // A program that can be stopped gets a process group of its own: a stop at the terminal then
    // reaches this process alone, which ends the program's whole group.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (stoppable) {
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    }
    posix_spawn_file_actions_addopen(&spawn.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&spawn.actions, errors.ends[1], 2);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&spawn.actions, workingFolder.c_str());

    std::vector<char*> argv;
    std::string programText = program.string();
    argv.push_back(programText.data());
    std::vector<std::string> copies(arguments);
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    int started = ::posix_spawn(&pid, programText.c_str(), &spawn.actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (started != 0) throw std::system_error(started, std::generic_category(), "cannot start " + programText);
    errors.Close(1);

    // Lines end at a line feed or a carriage return (progress lines are rewritten with one).
    std::string line;
    char buffer[4096];
    for (;;) {
        if (stoppable) {
            pollfd waits[2] = {{errors.ends[0], POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            int ready = ::poll(waits, 2, -1);
            if (ready < 0 && errno != EINTR) break;
            if (receivedSignal != 0) {
                EndAndReap(pid, true);
                throw ProgramInterrupted{receivedSignal};
            }
            if (ready <= 0 || waits[0].revents == 0) continue;
        }
        ssize_t n = ::read(errors.ends[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            char c = buffer[i];
            if (c == '\n' || c == '\r' || line.size() >= MaxLineLength) {
                if (!line.empty() && onErrorLine) onErrorLine(line);
                line.clear();
                if (c == '\n' || c == '\r') continue;
            }
            line.push_back(c);
        }
    }
    if (!line.empty() && onErrorLine) onErrorLine(line);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot wait for " + programText);
        if (stoppable && receivedSignal != 0) {
            EndAndReap(pid, true);
            throw ProgramInterrupted{receivedSignal};
        }
    }
    // A stop that came as the program ended: what it made may be incomplete all the same.
    if (stoppable && receivedSignal != 0) throw ProgramInterrupted{receivedSignal};
    ProgramExit exit;
    if (WIFEXITED(status)) exit.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
    return exit;
}

}  // namespace starcue
