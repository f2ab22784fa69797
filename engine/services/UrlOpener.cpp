#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool UrlOpener::IsOpenable(std::string_view url, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return refuse("control character or space in the address");
    }
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return refuse("only http and https addresses are opened");
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host[0] == ':') return refuse("no host in the address");
    return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
    std::string why;
    if (!IsOpenable(url, &why)) {
        Log::Error("not opening \"" + std::string(url.substr(0, 200)) + "\": " + why);
        return false;
    }
    return Launch(std::string(url));
}

SystemUrlOpener::SystemUrlOpener(std::string p) : program(std::move(p)) {}

SystemUrlOpener::~SystemUrlOpener() { Reap(); }

void SystemUrlOpener::Reap() {
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemUrlOpener::Launch(const std::string& url) {
    Reap();
    std::string programArg = program, urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("cannot open " + url + ": " + program + " did not start (" + std::strerror(rc) + ")");
        return false;
    }
    children.push_back(pid);
    return true;
}

}  // namespace engine
