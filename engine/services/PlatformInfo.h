#pragma once
// Who and where the game runs: a per-install device id, the application's product name, id and
// version, the kind of platform and its operating system, and the system language mapped to the
// game's language codes.
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

enum class PlatformKind { Desktop, Mobile };
enum class OperatingSystem { Linux, Windows, MacOS, Android, IOS, Other };

enum class SystemLanguage {
    Unknown, Chinese, English, French, German, Italian, Japanese, Korean, Portuguese, Russian, Spanish, Vietnamese, Other
};

class PlatformInfo {
public:
    // A random id made on first use and kept in the key-value store (never a hardware id), so
    // it stays the same across starts and changes only with a new install or wiped data.
    static std::string deviceUniqueIdentifier();  // from KeyValueStore::Default()
    static std::string DeviceId(KeyValueStore& store);
    static constexpr const char* DeviceIdKey = "engine.deviceId";

    // Set by the application at start-up (after Engine::Init).
    static void SetApplication(std::string identifier, std::string version);
    static std::string identifier();  // "com.starcue.game" until set
    static std::string version();     // "0.0.0" until set
    static void SetProductName(std::string name);
    static std::string productName();  // the name players see; "Starcue" until set

    // What this build runs on.
    static PlatformKind platformKind();
    static bool isMobilePlatform() { return platformKind() == PlatformKind::Mobile; }
    static OperatingSystem operatingSystem();
    static const char* operatingSystemName();  // "Linux", "Windows", "macOS", "Android", "iOS", "other"

    // From LC_ALL, else LC_MESSAGES, else LANG ("de_DE.UTF-8" is German; "C" and unset are Unknown).
    static SystemLanguage systemLanguage();
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The game's code: "zh-CN", "fr", "de", "it", "ja", "ko", "pt", "ru", "es", "vi", else "en".
    static const char* GameLanguageCode(SystemLanguage language);
    static const char* systemLanguageCode() { return GameLanguageCode(systemLanguage()); }
};

}  // namespace engine
