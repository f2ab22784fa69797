#include "tools/beatmap_import/ExternalProgram.h"

#include <fcntl.h>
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

}  // namespace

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
    Pipe errors;
    if (::pipe2(errors.ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");

    SpawnActions spawn;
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
    int started = ::posix_spawn(&pid, programText.c_str(), &spawn.actions, nullptr, argv.data(), environ);
    if (started != 0) throw std::system_error(started, std::generic_category(), "cannot start " + programText);
    errors.Close(1);

    // Lines end at a line feed or a carriage return (progress lines are rewritten with one).
    std::string line;
    char buffer[4096];
    for (;;) {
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
    }
    ProgramExit exit;
    if (WIFEXITED(status)) exit.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
    return exit;
}

}  // namespace starcue
