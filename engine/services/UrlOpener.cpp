/*
 * Checks web addresses and hands the accepted ones to an opener program in a child process. Both
 * public open calls go through OpenChecked with a different check; it logs a refusal or passes the
 * address to the virtual Launch. The checks share Parse, which cuts out the host that the loopback
 * rule then judges. SystemUrlOpener keeps the ids of its children and collects finished ones at
 * each launch and on destruction.
 */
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

namespace {

struct WebAddress {
    bool secure = false;
    std::string_view host;  // without user, port or IPv6 brackets
};

bool Parse(std::string_view url, WebAddress& out, std::string* why) {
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
    out.secure = rest == 8;
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host[0] == ':') return refuse("no host in the address");
    if (host[0] == '[') {
        size_t close = host.find(']');
        host = close == std::string_view::npos ? host.substr(1) : host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    out.host = host;
    return true;
}

bool IsLoopbackHost(std::string_view host) {
    if ((host.size() == 9 && StartsWithNoCase(host, "localhost")) || host == "::1") return true;
    // 127.0.0.0/8 as a dotted quad.
    if (!host.starts_with("127.")) return false;
    int parts = 0;
    size_t start = 0;
    while (start <= host.size()) {
        size_t end = std::min(host.find('.', start), host.size());
        std::string_view part = host.substr(start, end - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        int value = 0;
        for (char digit : part) value = value * 10 + (digit - '0');
        if (value > 255) return false;
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url, std::string* why) {
    WebAddress address;
    return Parse(url, address, why);
}

bool UrlOpener::IsSecurelyOpenable(std::string_view url, std::string* why) {
    WebAddress address;
    if (!Parse(url, address, why)) return false;
    if (address.secure || IsLoopbackHost(address.host)) return true;
    if (why) *why = "only https addresses are opened";
    return false;
}

bool UrlOpener::OpenURL(std::string_view url) { return OpenChecked(url, &UrlOpener::IsOpenable); }
bool UrlOpener::OpenSecureURL(std::string_view url) { return OpenChecked(url, &UrlOpener::IsSecurelyOpenable); }

bool UrlOpener::OpenChecked(std::string_view url, bool (*check)(std::string_view, std::string*)) {
    std::string why;
    if (!check(url, &why)) {
        Log::Error("not opening \"" + std::string(url.substr(0, 200)) + "\": " + why);
        return false;
    }
    return Launch(std::string(url));
}

SystemUrlOpener::SystemUrlOpener(std::string p) : program(std::move(p)) {}

SystemUrlOpener::~SystemUrlOpener() { Reap(); }

void SystemUrlOpener::Reap() {
    // WNOHANG keeps this from blocking. A result of 0 means the child still runs and stays listed;
    // its own id (now collected) or -1 (nothing to wait for) drops it.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool SystemUrlOpener::Launch(const std::string& url) {
    Reap();
    // argv needs writable char pointers, so both strings are copied; the copies must outlive the
    // spawn call.
    std::string programArg = program, urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc rather than errno goes to strerror.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("cannot open " + url + ": " + program + " did not start (" + std::strerror(rc) + ")");
        return false;
    }
    children.push_back(pid);
    return true;
}

}  // namespace engine
