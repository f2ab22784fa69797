/*
 * Puts an https check in front of the engine's address opener: Open asks IsOpenable first and
 * hands on only what it accepts.
 */
#include "foundation/ConfiguredAddress.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace starcue {

namespace {
constexpr std::string_view kScheme = "https://";
}  // namespace

bool ConfiguredAddress::IsOpenable(std::string_view url, std::string* why) {
    if (!engine::StartsWithNoCase(url, kScheme)) {
        if (why) *why = "only https addresses are opened";
        return false;
    }
    // The engine's opener refuses a missing host, spaces and control characters.
    return engine::UrlOpener::IsOpenable(url, why);
}

bool ConfiguredAddress::Open(std::string_view url) {
    std::string why;
    if (!IsOpenable(url, &why)) {
        // Logs at most 200 characters, as the configured text may be of any length; an empty one
        // is fine for substr.
        engine::Log::Error("not opening \"" + std::string(url.substr(0, 200)) + "\": " + why);
        return false;
    }
    return engine::Services::urlOpener().OpenURL(url);
}

}  // namespace starcue
