#pragma once
// The one gate through which the game opens a web address taken from configuration (which
// remote configuration can overwrite): only an absolute https address with a host is handed to
// the platform's browser; anything else is refused and the refusal logged.
#include <string>
#include <string_view>

namespace starcue {

class ConfiguredAddress {
public:
    // True when `url` may be opened; otherwise `why` (when given) says why not.
    static bool IsOpenable(std::string_view url, std::string* why = nullptr);
    // Opens `url` in the system browser; false (logged) when refused or the launch failed.
    static bool Open(std::string_view url);
};

}  // namespace starcue
