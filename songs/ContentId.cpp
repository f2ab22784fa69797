#include "songs/ContentId.h"

#include <system_error>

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

bool ContentId::IsWebAddress(std::string_view address) {
    std::string_view rest;
    auto startsWithNoCase = [&](std::string_view prefix) {
        if (address.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = address[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        rest = address.substr(prefix.size());
        return true;
    };
    if (!startsWithNoCase("https://") && !startsWithNoCase("http://")) return false;
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == ':' || host.front() == '@') return false;
    for (const char c : address) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // no blanks or control characters
    }
    return true;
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
