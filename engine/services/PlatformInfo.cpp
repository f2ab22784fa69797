/*
 * Supplies the device id, the application's identity, the platform and the language. The identity
 * lives in an engine system shared by its setters and getters, while the device id is kept in a
 * key-value store. The operating system is fixed at compile time, and the platform kind and name
 * derive from it. The language goes from an environment variable through LanguageFromLocale to
 * GameLanguageCode.
 */
#include "engine/services/PlatformInfo.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

struct ApplicationIdentity final : FrameSystem {
    std::string identifier = "com.starcue.game";
    std::string version = "0.0.0";
    std::string productName = "Starcue";
};

// 128 random bits as 32 hex digits, from the system's entropy source.
std::string NewDeviceId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminating zero. %08x keeps leading zeros (0x1a2b becomes
        // "00001a2b"), so four parts always make 32 digits.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(entropy()));
        id += part;
    }
    return id;
}

}  // namespace

std::string PlatformInfo::DeviceId(KeyValueStore& store) {
    std::string id = store.GetString(DeviceIdKey);
    // An empty string counts as no id, so a new one is made and stored.
    if (!id.empty()) return id;
    id = NewDeviceId();
    store.SetString(DeviceIdKey, id);
    // Saved at once, so the id does not depend on a later save to survive until the next start.
    store.Save();
    return id;
}

std::string PlatformInfo::deviceUniqueIdentifier() { return DeviceId(KeyValueStore::Default()); }

void PlatformInfo::SetApplication(std::string identifier, std::string version) {
    auto& app = Engine::System<ApplicationIdentity>();
    app.identifier = std::move(identifier);
    app.version = std::move(version);
}
std::string PlatformInfo::identifier() { return Engine::System<ApplicationIdentity>().identifier; }
std::string PlatformInfo::version() { return Engine::System<ApplicationIdentity>().version; }
void PlatformInfo::SetProductName(std::string name) { Engine::System<ApplicationIdentity>().productName = std::move(name); }
std::string PlatformInfo::productName() { return Engine::System<ApplicationIdentity>().productName; }

// The order of the tests matters: Android compilers also define __linux__, and iOS builds also
// define __APPLE__, so the narrower cases come first.
OperatingSystem PlatformInfo::operatingSystem() {
#if defined(__ANDROID__)
    return OperatingSystem::Android;
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return OperatingSystem::IOS;
#elif defined(__APPLE__)
    return OperatingSystem::MacOS;
#elif defined(_WIN32)
    return OperatingSystem::Windows;
#elif defined(__linux__)
    return OperatingSystem::Linux;
#else
    return OperatingSystem::Other;
#endif
}

PlatformKind PlatformInfo::platformKind() {
    switch (operatingSystem()) {
        case OperatingSystem::Android:
        case OperatingSystem::IOS: return PlatformKind::Mobile;
        // Other counts as a desktop too.
        default: return PlatformKind::Desktop;
    }
}

const char* PlatformInfo::operatingSystemName() {
    switch (operatingSystem()) {
        case OperatingSystem::Linux: return "Linux";
        case OperatingSystem::Windows: return "Windows";
        case OperatingSystem::MacOS: return "macOS";
        case OperatingSystem::Android: return "Android";
        case OperatingSystem::IOS: return "iOS";
        default: return "other";
    }
}

SystemLanguage PlatformInfo::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter, so "de_DE.UTF-8" gives "de". The cast is needed because
        // std::isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" ends up here as well, as its code is cut to "c".
    if (code.empty() || code == "c" || code == "posix") return SystemLanguage::Unknown;
    struct Entry { const char* code; SystemLanguage language; };
    static constexpr Entry table[] = {
        {"zh", SystemLanguage::Chinese}, {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean}, {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish}, {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& e : table) {
        // The whole code must match: "deu" is Other, not German.
        if (code == e.code) return e.language;
    }
    return SystemLanguage::Other;
}

SystemLanguage PlatformInfo::systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides, even when it names no language: with LC_ALL=C and
        // LANG=de_DE the answer is Unknown. An empty variable is passed over like an unset one.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

const char* PlatformInfo::GameLanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese: return "zh-CN";
        case SystemLanguage::French: return "fr";
        case SystemLanguage::German: return "de";
        case SystemLanguage::Italian: return "it";
        case SystemLanguage::Japanese: return "ja";
        case SystemLanguage::Korean: return "ko";
        case SystemLanguage::Portuguese: return "pt";
        case SystemLanguage::Russian: return "ru";
        case SystemLanguage::Spanish: return "es";
        case SystemLanguage::Vietnamese: return "vi";
        // English, Unknown and Other meet here, so callers always get a usable code.
        default: return "en";
    }
}

}  // namespace engine
