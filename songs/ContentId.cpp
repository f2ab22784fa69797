/*
 * Checks ids by a list of allowed characters, leaves addresses to the URL opener, and compares
 * paths only after resolving them.
 */
#include "songs/ContentId.h"

#include <system_error>

#include "engine/core/AsciiText.h"
#include "engine/services/UrlOpener.h"

namespace starcue {

bool ContentId::IsValid(std::string_view id) {
    // Single dots pass, so "song.v2" is valid while "song..v2" is not.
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
    return engine::UrlOpener::IsSecurelyOpenable(address, why);
}

bool ContentId::IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const auto base = std::filesystem::weakly_canonical(folder, error);
    // A path that can't be resolved counts as outside.
    if (error || base.empty()) return false;
    const auto full = std::filesystem::weakly_canonical(path, error);
    if (error || full.empty()) return false;
    // Both are absolute and free of "." and "..", so the relative form says it plainly.
    const auto relative = full.lexically_relative(base);
    // For the folder /data, /data/a/b gives "a/b" and is inside, /data itself gives "." and /other
    // gives "../other". Only a whole first part of ".." is refused, so a file named "..x" still
    // counts as inside.
    if (relative.empty() || relative == ".") return false;
    const auto first = *relative.begin();
    return first != ".." && !first.empty();
}

}  // namespace starcue
