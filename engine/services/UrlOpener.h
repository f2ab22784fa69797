#pragma once
// Opens web addresses in the system browser. Only http and https addresses with a host are
// opened; anything else (file:, javascript:, intent:, a bare path, control characters or spaces)
// is refused and logged. The secure form opens https only; plain http is let through for a
// loopback host alone (localhost, 127.x.x.x, [::1]), which is what tests serve. The address is
// handed to the opener program as one argument of an argument vector, never through a shell.
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    bool OpenURL(std::string_view url);  // false when refused or the launch failed
    bool OpenSecureURL(std::string_view url);
    static bool IsOpenable(std::string_view url, std::string* why = nullptr);
    static bool IsSecurelyOpenable(std::string_view url, std::string* why = nullptr);

protected:
    virtual bool Launch(const std::string& url) = 0;

private:
    bool OpenChecked(std::string_view url, bool (*check)(std::string_view, std::string*));
};

// Runs `program url` (xdg-open by default) with posix_spawnp; finished children are reaped.
class SystemUrlOpener final : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open");
    ~SystemUrlOpener() override;

protected:
    bool Launch(const std::string& url) override;

private:
    void Reap();
    std::string program;
    std::vector<pid_t> children;
};

// Tests: records what would have been opened.
class RecordingUrlOpener final : public UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace engine
