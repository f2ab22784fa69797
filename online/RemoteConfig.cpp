/*
 * Turns texts found by key into values and writes them onto the GameConfig fields. The typed
 * getters all go through GetRemoteString, which chooses between service and store, keeps the
 * stored copy and applies the override, and then hand the text to the matching Read function.
 * Apply picks the getter by the type of the row's field. Awake runs this over the whole table
 * before it starts the analytics service, and Update does so once more when that service is ready.
 * The fields, the store and the parsed override are the state shared between calls.
 */
#include "online/RemoteConfig.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/AsciiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/HttpRequestSender.h"
#include "foundation/Logger.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/SingletonSlot.h"
#include "online/RemoteKeyTable.h"

namespace starcue {

namespace {

// The last "MULTI_CONFIG" text read and what it gave, so a bad text is reported once, not once
// per key of every pass. One per running world.
struct MultiConfigCache final : engine::FrameSystem {
    // Empty at first. MultiOverride is called only with a text that contains "{", so the first one
    // differs from this and is parsed.
    std::string text;
    engine::JsonNode object;  // absent when the text is not a JSON object
};

// Gives the override of one key as text, or nothing when the object does not name it: with
// {"NATUSONG": 5}, NATUSONG gives "5" and other keys keep their own value.
std::optional<std::string> MultiOverride(const std::string& multi, const std::string& key) {
    MultiConfigCache& cache = engine::Engine::System<MultiConfigCache>();
    if (cache.text != multi) {
        // Remembered before parsing, so that a text that fails is not parsed and logged again for
        // the next key.
        cache.text = multi;
        cache.object = engine::JsonNode::Parse(multi, "the remote value MULTI_CONFIG");
        // A text that does not parse is reported by Parse and leaves no node. Only valid JSON of
        // another kind, such as an array, is logged here, so a bad text gives one error and not
        // two.
        if (cache.object.Exists() && !cache.object.IsObject()) {
            engine::Log::Error("the remote value MULTI_CONFIG is not a JSON object; it is ignored");
            cache.object = {};
        }
    }
    if (!cache.object.HasKey(key)) return std::nullopt;
    engine::JsonNode member = cache.object[key];
    // Plain values become bare text, so 5 and "5" read alike afterwards; an object or array is
    // passed on as JSON text.
    return member.IsString() || member.IsNumber() || member.IsBool() ? member.AsString() : member.ToString();
}

bool RemoteValuesAvailable() { return engine::Services::analytics().IsRemoteConfigsReady(); }

// Returns a view into the caller's text, empty when there are only blanks. For " -7 " begin is 1
// and the last other character is at 2, which gives the two characters "-7".
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\n\r\v\f";
    size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// The cast matters: isdigit is undefined for the negative values a plain char can have.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

// Names have to be lower case here, since ReadColor lowers the text before comparing. As in HTML,
// "green" is the half-bright one and "lime" is full green.
constexpr std::array kNamedColors = {
    NamedColor{"red", {1, 0, 0, 1}},           NamedColor{"cyan", {0, 1, 1, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},          NamedColor{"darkblue", {0, 0, 160 / 255.f, 1}},
    NamedColor{"lightblue", {173 / 255.f, 216 / 255.f, 230 / 255.f, 1}},
    NamedColor{"purple", {128 / 255.f, 0, 128 / 255.f, 1}},
    NamedColor{"yellow", {1, 1, 0, 1}},        NamedColor{"lime", {0, 1, 0, 1}},
    NamedColor{"fuchsia", {1, 0, 1, 1}},       NamedColor{"magenta", {1, 0, 1, 1}},
    NamedColor{"white", {1, 1, 1, 1}},         NamedColor{"silver", {192 / 255.f, 192 / 255.f, 192 / 255.f, 1}},
    NamedColor{"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    NamedColor{"gray", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
    NamedColor{"black", {0, 0, 0, 1}},         NamedColor{"orange", {1, 165 / 255.f, 0, 1}},
    NamedColor{"brown", {165 / 255.f, 42 / 255.f, 42 / 255.f, 1}},
    NamedColor{"maroon", {128 / 255.f, 0, 0, 1}}, NamedColor{"green", {0, 128 / 255.f, 0, 1}},
    NamedColor{"olive", {128 / 255.f, 128 / 255.f, 0, 1}}, NamedColor{"navy", {0, 0, 128 / 255.f, 1}},
    NamedColor{"teal", {0, 128 / 255.f, 128 / 255.f, 1}},  NamedColor{"aqua", {0, 1, 1, 1}},
};

// One row of the pass: the field takes the value read with its current value as default.
void Apply(const RemoteKeyRow& row) {
    const std::string key = row.Key();
    // For numbers and colours an absent or unreadable text leaves the field alone. In the second
    // pass that means the value of the first: with a stored 4 and no remote value the field stays
    // 4 for this run, while the stored copy becomes empty.
    if (auto* field = std::get_if<int*>(&row.field)) {
        // With remote song data turned off the field is forced to 0 and the key is not read, so
        // its stored copy stays as it was.
        if (key == "ETLSD" && !PrefsStore::IsRemoteSongDataEnabled()) **field = 0;
        else **field = RemoteConfig::GetRemoteInt(key, **field);
    } else if (auto* number = std::get_if<float*>(&row.field)) {
        **number = RemoteConfig::GetRemoteFloat(key, **number);
    } else if (auto* colour = std::get_if<engine::Color*>(&row.field)) {
        engine::Color& c = **colour;
        c = RemoteConfig::GetRemoteColor(key, c.r, c.g, c.b, c.a);
    } else if (auto* list = std::get_if<std::vector<float>*>(&row.field)) {
        // A list is replaced as a whole or not at all. The empty default marks a key without a
        // value, which is no error.
        const std::string text = RemoteConfig::GetRemoteString(key, "");
        if (text.empty()) return;
        std::optional<std::vector<float>> values = RemoteConfig::ReadFloatList(text);
        if (!values) {
            engine::Log::Error("the remote value " + key + " \"" + text + "\" is not a list of numbers; " +
                               std::string(row.fieldName) + " keeps its value");
        } else if (!values->empty()) {
            **list = std::move(*values);
        }
    } else if (auto* text = std::get_if<std::string*>(&row.field)) {
        // Returns before the key is read, so both the field and the stored copy stay unchanged.
        if (key == "CHACU" && !PrefsStore::IsRemoteCharacterUrlEnabled()) return;
        if (key == "SONGDTURL") {
            // A debug address wins over the remote one. As the key is not read, the debug address
            // does not become its stored copy.
            if (std::string debugUrl = PrefsStore::GetDebugSongDataUrl(); !debugUrl.empty()) {
                **text = debugUrl;
                return;
            }
        }
        // Texts pass the current value as default, unlike numbers, so that value is also what gets
        // stored when the service lacks the key.
        std::string value = RemoteConfig::GetRemoteString(key, **text);
        // An empty text passes and clears the address. The value was stored before this point, so
        // the check has to cover stored copies as well as live values, and a refused address is
        // refused again at the next start.
        if (row.webAddress && !value.empty() && !HttpRequestSender::IsSecureAddress(value)) {
            engine::Log::Error("the remote value " + key + " is not an https address; " + std::string(row.fieldName) +
                               " keeps its value");
            return;
        }
        **text = std::move(value);
    }
}

}  // namespace

RemoteConfig* RemoteConfig::ins() { return singleton_detail::InstanceOf<RemoteConfig>().get(); }

engine::Event<>& RemoteConfig::onRemoteConfigLoad() { return IRemoteConfig::onRemoteConfigLoad(); }

// Calls itself once to fetch MULTI_CONFIG, and isMulti ends the recursion there. Only the key's
// own value is stored: with NATUSONG 3 and an override of 5 the caller gets "5" while the store
// keeps "3".
std::string RemoteConfig::GetRemoteString(const std::string& key, const std::string& defaultValue) {
    if (key.size() > kMaxKeyLength) engine::Log::Error("ERROR : KEY IS NOT ALLOW THAN 12 (" + key + ")");
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    std::string value = store.GetString(key, defaultValue);
    const bool isMulti = key == multiConfigKey;
    // Looked up with no default of its own: the caller's default is no override, and must not
    // become the stored copy of "MULTI_CONFIG".
    const std::string multi = isMulti ? std::string() : GetRemoteString(multiConfigKey, "");
    if (RemoteValuesAvailable() && PrefsStore::IsRemoteConfigEnabled()) {
        // The caller's default is passed on, not the stored value read above, so a key the service
        // no longer holds loses its old copy.
        value = GetRemoteConfigsValueAsString(key, defaultValue);
        store.SetString(key, value);  // also when the service held nothing and the default came back
    }
    // A text without "{" cannot hold an object, so values such as "" or 5 are passed over without
    // parsing and without an error.
    if (isMulti || multi.find('{') == std::string::npos) return value;
    return MultiOverride(multi, key).value_or(value);
}

// The text is looked up with an empty default, so an absent key is stored as empty and the number
// in the code still applies at later starts. The float and colour getters do the same.
int RemoteConfig::GetRemoteInt(const std::string& key, int defaultValue) {
    return ReadInt(GetRemoteString(key, "")).value_or(defaultValue);
}

float RemoteConfig::GetRemoteFloat(const std::string& key, float defaultValue) {
    std::optional<float> value = ReadFloat(GetRemoteString(key, ""));
    if (!value) return defaultValue;
    Logger::Log(key + " = " + std::to_string(*value));
    return *value;
}

engine::Color RemoteConfig::GetRemoteColor(const std::string& key, float r, float g, float b, float a) {
    return ReadColor(GetRemoteString(key, "")).value_or(engine::Color{r, g, b, a});
}

// The service's own answer, without the stored copy and without the MULTI_CONFIG override.
std::string RemoteConfig::GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) {
    return engine::Services::analytics().GetRemoteConfigsValueAsString(key, defaultValue);
}

bool RemoteConfig::IsRemoteConfigsReady() { return RemoteValuesAvailable(); }

// Raises no notice; listeners hear of a pass only when it runs through ApplyAndNotify.
void RemoteConfig::LoadNewConfig() {
    for (const RemoteKeyRow& row : RemoteKeyTable()) Apply(row);
}

std::optional<int> RemoteConfig::ReadInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so the plus is removed here. What follows must not
    // be a minus, or "+-1" would read as -1.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: "12abc" and "1.5" stop before the end, while 99999999999 is out of
    // range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Copies the text into a form from_chars accepts, without plus sign and group separators:
// "1,000.25" becomes "1000.25". The position of the separators is not checked.
std::optional<float> RemoteConfig::ReadFloat(std::string_view text) {
    text = Trim(text);
    std::string number;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    // At least one digit is required before or after the point, so ".5" reads while "e3" and words
    // such as "nan" do not.
    bool digits = false;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] != ',') {
            number += text[i];
            digits = true;
        }
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            number += text[i];
            digits = true;
        }
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
        const size_t exponent = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) number += text[i];
        if (i == exponent) return std::nullopt;
    }
    // Anything left over refuses the whole text, such as the second point in "1.5.2" or a comma
    // after the point.
    if (i != text.size()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for a float ends here, so the caller falls back to its default.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

// The text is not trimmed, unlike numbers: with a blank before the "#" it is looked up as a name
// and not found.
std::optional<engine::Color> RemoteConfig::ReadColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        const std::string name = engine::ToLowerAscii(text);
        for (const NamedColor& named : kNamedColors) {
            if (named.name == name) return named.color;
        }
        return std::nullopt;
    }
    std::string digits(text.substr(1));
    if (digits.size() == 3 || digits.size() == 4) {
        // Short forms: each digit stands for a doubled one ("#F00" is "#FF0000").
        std::string doubled;
        for (char c : digits) doubled += std::string(2, c);
        digits = doubled;
    }
    // Short forms have 6 or 8 digits by now. "12345" is refused here; "GG0000" has the right
    // length and is left to the parser to refuse.
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    engine::Color color;
    if (!engine::TryParseHtmlColor(digits.c_str(), color)) return std::nullopt;
    return color;
}

// Commas only separate here, so "1,000" gives the two values 1 and 0. An empty piece is no number:
// "1.5,,3" and an empty text both give nothing, and a result has at least one value.
std::optional<std::vector<float>> RemoteConfig::ReadFloatList(std::string_view text) {
    std::vector<float> values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::optional<float> value = ReadFloat(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        start = comma + 1;
    }
}

void RemoteConfig::Awake() {
    engine::Ref<RemoteConfig>& instance = singleton_detail::InstanceOf<RemoteConfig>();
    // A reference to a destroyed instance tests false, so a new component can take over after the
    // earlier one is gone.
    if (instance && instance.get() != this) {
        // Keeps Update idle should it still run before the object is gone.
        duplicate = true;
        engine::Object::Destroy(gameObject());
        return;
    }
    // Set before the first pass, so that listeners of its notice already find this instance
    // through ins().
    instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
    ApplyAndNotify();
    // Started after the stored pass, so that pass never sees remote values read at once from a
    // local file. Starting it again elsewhere does nothing.
    engine::Services::analytics().Initialize();
}

void RemoteConfig::Update() {
    if (duplicate || isLoad || !RemoteValuesAvailable()) return;
    // Set before the notice, so a listener can tell the passes apart: isLoad is false during the
    // one at waking and true during this one.
    isLoad = true;
    ApplyAndNotify();
    engine::KeyValueStore::Default().Save();  // the copies of this good start survive a crash
}

void RemoteConfig::ApplyAndNotify() {
    // The fields are filled before the notice, because listeners read them when they hear it.
    LoadNewConfig();
    onRemoteConfigLoad().Invoke();
}

}  // namespace starcue
