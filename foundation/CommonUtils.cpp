/*
 * Holds stateless helpers for scene objects, number comparison, display texts, and names of stored
 * keys and cached files. The longest path is UrlToCachePath: it parses a web address, strips its
 * parts, checks the joined relative path and only then creates the folder. A failure at any of
 * these steps is logged and returned as an empty string, so callers must test for that.
 */
#include "foundation/CommonUtils.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/ui/Button.h"
#include "foundation/DateText.h"

namespace starcue {

namespace {

// Spelled out as ASCII ranges, so the result does not depend on the locale.
bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// Characters a cache path part never keeps.
bool IsStripped(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || std::string_view("@$%^*&'()<>#").find(c) != std::string_view::npos;
}

// Dots are optional because a host needs them to stay readable while a path loses them: "/a b.zip"
// becomes "/abzip".
std::string Strip(std::string_view text, bool dropDots) {
    std::string out;
    for (char c : text) {
        if (IsStripped(c) || (dropDots && c == '.')) continue;
        out += c;
    }
    return out;
}

struct Address {
    std::string host;
    std::string path;  // starts with "/"
};

// An absolute http(s) address: scheme, optional user info, host, optional port, path; the
// query and fragment are not part of the path.
std::optional<Address> ParseAddress(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    std::string scheme(address.substr(0, schemeEnd));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    std::string_view rest = address.substr(schemeEnd + 3);
    const size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // User info goes before the port is cut, since it may hold a colon itself: "u:p@Host:80"
    // becomes "Host:80", then "Host". The other order would take the wrong colon when no port
    // follows.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) authority = authority.substr(0, colon);
    if (authority.empty()) return std::nullopt;
    const size_t pathEnd = rest.find_first_of("?#");
    std::string_view path = rest.substr(0, pathEnd);
    Address result{std::string(authority), path.empty() ? std::string("/") : std::string(path)};
    // Host names ignore case, so lowering them gives one cache folder per host; the path keeps its
    // case.
    for (char& c : result.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

void CommonUtils::SetParentResetScale(engine::Transform* transform, engine::Transform* parent) {
    if (!transform) return;
    transform->SetParent(parent, true);
    // Set after the reparenting, so the scale ends at one whatever that step did to it.
    transform->SetLocalScale(engine::Vector3::one());
}

void CommonUtils::DestroyChildren(engine::GameObject* object) {
    if (!object) return;
    engine::Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i) engine::Object::Destroy(transform->GetChild(i)->gameObject());
}

int CommonUtils::SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // end was passed: the largest int plus 1 stays the largest int.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

std::string CommonUtils::ToOrdinal(int n) {
    if (n <= 0) throw std::invalid_argument("number " + std::to_string(n) + " is invalid order");
    const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
    return std::to_string(n) + suffix;
}

void CommonUtils::ClearButtonListeners(engine::Button* button) {
    if (!button) return;
    // Persistent calls stay in the list and are switched off by index, before the remaining
    // listeners are removed.
    for (size_t i = 0; i < button->onClick.persistentCalls.size(); ++i) button->onClick.SetPersistentListenerState(i, false);
    button->onClick.RemoveAllListeners();
}

bool CommonUtils::CompareInt(CompareMode mode, int a, int b) {
    switch (mode) {
        case CompareMode::MORE_THAN: return a > b;
        case CompareMode::LESS_THAN: return a < b;
        default: return a == b;
    }
}

bool CommonUtils::CompareFloat(CompareMode mode, float a, float b) {
    switch (mode) {
        case CompareMode::MORE_THAN: return a > b;
        case CompareMode::LESS_THAN: return a < b;
        // Equality is exact, with no tolerance, so values one rounding step apart count as
        // different.
        default: return a == b;
    }
}

std::string CommonUtils::ComparisonSign(CompareMode mode, std::string_view color) {
    // Any mode other than the two named ones gives "=", matching the default branch of the compare
    // functions.
    const std::string sign = mode == CompareMode::LESS_THAN ? "<" : mode == CompareMode::MORE_THAN ? ">" : "=";
    if (color.empty()) return sign;
    return "<color=" + std::string(color) + ">" + sign + "</color>";
}

std::string CommonUtils::DateToText(DateTime time) { return DateText::FormatGeneral(time); }

// "a/b-c.ogg" becomes "abc.ogg". Stored keys depend on the kept characters, so changing the set
// would leave earlier entries unfound.
std::string CommonUtils::SanitizeKey(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (IsKeyChar(c)) out += c;
    }
    return out;
}

std::string CommonUtils::DifficultyLabel(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return "-easy";
        case GameDifficulty::hard: return "-hard";
        case GameDifficulty::hell: return "-hell";
        // The normal difficulty has no label and falls through to the empty string.
        case GameDifficulty::normal: break;
    }
    return "";
}

std::string CommonUtils::UrlToCachePath(std::string_view address, std::string_view folder) {
    auto fail = [&](const std::string& why) {
        engine::Log::Error("cannot make a cache path for " + std::string(address) + ": " + why);
        return std::string();
    };
    const auto parsed = ParseAddress(address);
    if (!parsed) return fail("not an absolute http(s) address");
    const std::string host = Strip(parsed->host, false);
    // Dropping the dots also removes any ".." part before the path is checked.
    const std::string path = Strip(parsed->path, true);
    // The address comes from a server: it must not lead the file outside its cache folder.
    const std::string relative = std::string(folder) + "/" + host + "/" + path;
    std::string why;
    // The simple tests come first and leave why empty, which is how the next line knows to use its
    // own message.
    if (folder.empty() || host.empty() || host == "." || !engine::File::IsSafeRelativePath(relative, &why)) {
        return fail(why.empty() ? std::string("the folder or host is not a plain name") : why);
    }
    const std::string result = engine::DataFolder::Path().string() + "/" + relative;
    engine::Log::Info("Creat folder for file " + result);
    std::error_code ec;
    const std::filesystem::path directory = std::filesystem::path(result).parent_path();
    if (!std::filesystem::is_directory(directory, ec)) {
        // Overwrites ec, so the test below judges the creation alone and not the directory lookup
        // before it.
        std::filesystem::create_directories(directory, ec);
        if (ec) return fail("cannot create " + directory.string() + ": " + ec.message());
    }
    return result;
}

}  // namespace starcue
