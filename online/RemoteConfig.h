#pragma once
// Fills GameConfig from the remote configuration. Every value read once remote values are ready
// is also stored under its key in the key-value store, so a later start without network begins
// with the values of the last good start. The key table (RemoteKeyTable.h) is applied twice per
// process: when the component wakes (stored copies, compiled-in values for keys never stored)
// and on the first frame the analytics service reports its remote values ready; after each pass
// onRemoteConfigLoad() is raised. Later changes of the remote values in the same run are not
// applied.
//
// The value of "MULTI_CONFIG", when it holds a JSON object, overrides any key it names, for every
// reader. A text that is not such an object is ignored (logged once). Remote web addresses are
// taken only when https (plain http only to this machine); otherwise the field keeps its value.
//
// The getters are static and work at any time, also before the component exists. One instance
// per process: a later one destroys its own object when it wakes. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace starcue {

class RemoteConfig final : public engine::Component {
    ENGINE_COMPONENT(RemoteConfig)

public:
    // The live instance; none until the first one woke.
    static RemoteConfig* ins();

    // Raised after each application pass (the foundation's notice, so lower folders hear it).
    static engine::Event<>& onRemoteConfigLoad();

    // Stored copy or remote value, then the "MULTI_CONFIG" override. Keys longer than 12
    // characters are logged as an error and looked up all the same.
    static std::string GetRemoteString(const std::string& key, const std::string& defaultValue = "");
    // These read the text as their kind; an empty text or one that does not read gives the default.
    static int GetRemoteInt(const std::string& key, int defaultValue);
    static float GetRemoteFloat(const std::string& key, float defaultValue);
    static engine::Color GetRemoteColor(const std::string& key, float r, float g, float b, float a);

    // The analytics service's remote value of the key, or the default when it holds none.
    static std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue);
    static bool IsRemoteConfigsReady();

    // One application pass of the key table onto GameConfig.
    static void LoadNewConfig();

    // How texts read. Int: decimal digits with an optional sign, white space around. Float: the
    // invariant format with "." as decimal point, "," as group separator ("1,5" is 15), an
    // optional sign and exponent, white space around. Colour: "#" and 3, 4, 6 or 8 hexadecimal
    // digits (alpha 1 when absent), or a basic colour name. Float list: floats separated by ",".
    static std::optional<int> ReadInt(std::string_view text);
    static std::optional<float> ReadFloat(std::string_view text);
    static std::optional<engine::Color> ReadColor(std::string_view text);
    static std::optional<std::vector<float>> ReadFloatList(std::string_view text);

    static constexpr const char* multiConfigKey = "MULTI_CONFIG";
    static constexpr size_t kMaxKeyLength = 12;

    void Awake() override;
    void Update() override;

    bool isLoad = false;  // the remote values have been applied (set once)

private:
    void ApplyAndNotify();

    bool duplicate = false;
};

}  // namespace starcue
