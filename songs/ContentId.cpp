#include "songs/ContentId.h"

#include <system_error>

#include "engine/core/AsciiText.h"
#include "engine/services/UrlOpener.h"

namespace starcue {

bool ContentId::IsValid(std::string_view id) {
    if (id.empty() || id.find("..") != std::string_view::npos) return false;
    for (const char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-' || c == '.';
        if (!plain) return false;
    }
    return true;
}

bool ContentId::IsWebAddress(std::string_view address) { return engine::UrlOpener::IsOpenable(address); }

bool ContentId::IsDownloadAddress(std::string_view address, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    std::string reason;
    if (!engine::UrlOpener::IsOpenable(address, &reason)) return refuse(reason);
    if (engine::StartsWithNoCase(address, "https://")) return true;
    const std::string_view rest = address.substr(7);  // after "http://"
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    if (host.starts_with('[')) host = host.substr(0, host.find(']') + 1);
    else host = host.substr(0, host.find(':'));
    const std::string name = engine::ToLowerAscii(host);
    const bool numeric = name.find_first_not_of("0123456789.") == std::string::npos;
    if (name == "localhost" || name == "[::1]" || (numeric && name.starts_with("127."))) return true;
    return refuse("plain http is used only for a loopback address; use https");
}

bool ContentId::IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const auto base = std::filesystem::weakly_canonical(folder, error);
    if (error || base.empty()) return false;
    const auto full = std::filesystem::weakly_canonical(path, error);
    if (error || full.empty()) return false;
    // Both are absolute and free of "." and "..", so the relative form says it plainly.
    const auto relative = full.lexically_relative(base);
    if (relative.empty() || relative == ".") return false;
    const auto first = *relative.begin();
    return first != ".." && !first.empty();
}

}  // namespace starcue
