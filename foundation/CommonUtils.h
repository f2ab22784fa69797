#pragma once
// Small operations shared across subsystems: record and date texts, scene-object housekeeping,
// the comparison kinds of the achievement filters, enumeration descriptions, key and path
// cleaning, the difficulty label of bundle files and ordinal numbers. Main thread only.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/json/JsonUtility.h"
#include "foundation/GameClock.h"
#include "foundation/GameMode.h"

namespace engine {
class Button;
}

namespace starcue {

// Comparison kind of the achievement filters.
enum class CompareMode { EQUALS = 0, LESS_THAN = 1, MORE_THAN = 2 };

// Descriptions of an enumeration's members, for EnumDescription. Specialise it beside the
// enumeration:
//     template <> struct EnumDescriptions<RemoteFeature> {
//         static constexpr std::pair<RemoteFeature, std::string_view> entries[] = {
//             {RemoteFeature::LUCKY_STAR_BOOST_ITEM, "lucky_star_boost_item"}};
//     };
template <class Enum>
struct EnumDescriptions {};

class CommonUtils {
public:
    CommonUtils() = delete;

    // Pretty-printed JSON of a record (fields in declaration order, base fields first,
    // enumerations as numbers).
    template <class Record>
    static std::string ToJson(const Record& record) {
        return engine::JsonUtility::ToJson(record, true);
    }

    // Under `parent`, world position kept, local scale 1.
    static void SetParentResetScale(engine::Transform* transform, engine::Transform* parent);
    // Every child object goes at the end of the frame.
    static void DestroyChildren(engine::GameObject* object);
    // Destroys the object of every active component of type T on `object` and below it.
    template <class T>
    static void DestroyChildrenWith(engine::GameObject* object);
    // Destroys the object's T at once; nothing when it has none.
    template <class T>
    static void DestroyComponent(engine::GameObject* object);

    // a + b, held at the int range's ends instead of wrapping round (stored counts and sums).
    static int SaturatingAdd(int a, int b);

    // "1st", "2nd", "3rd", then "th" for every other n ("11th", "21th"). Throws
    // std::invalid_argument("number {n} is invalid order") for n of 0 or less.
    static std::string ToOrdinal(int n);

    // Turns off every click call stored with the button in its scene, then removes every
    // listener added by code, so a menu can bind it afresh.
    static void ClearButtonListeners(engine::Button* button);

    static bool CompareInt(CompareMode mode, int a, int b);
    static bool CompareFloat(CompareMode mode, float a, float b);  // EQUALS is exact
    // "<", ">" or "="; with a colour, wrapped in "<color=...>...</color>".
    static std::string ComparisonSign(CompareMode mode, std::string_view color);

    // "12/30/2026 07:05:09", the same in every language.
    static std::string DateToText(DateTime time);

    // The description of the member, "" when the value names no member or it has none.
    template <class Enum>
    static std::string EnumDescription(Enum value);

    // Only a-z, A-Z, 0-9, "_" and "." are kept.
    static std::string SanitizeKey(std::string_view text);

    // Suffix of stage-bundle file names: "-easy", "", "-hard", "-hell" ("" for anything else).
    // Unlike the chart suffix, hell keeps its own.
    static std::string DifficultyLabel(GameDifficulty difficulty);

    // Where a downloaded file is cached: data folder + "/" + folder + "/" + host + "/" + path,
    // with blanks and @$%^*&'()<># removed from host and path and "." from the path (so the
    // result holds "//" and the file loses the dot before its extension). Creates the folder.
    // "" (logged) for an address that is not absolute http(s), or a folder or host that would
    // lead outside the data folder.
    static std::string UrlToCachePath(std::string_view address, std::string_view folder);
};

template <class T>
void CommonUtils::DestroyChildrenWith(engine::GameObject* object) {
    if (!object) return;
    for (T* component : object->GetComponentsInChildren<T>()) {
        engine::Object::Destroy(component->gameObject());
    }
}

template <class T>
void CommonUtils::DestroyComponent(engine::GameObject* object) {
    if (!object) return;
    if (T* component = object->GetComponent<T>()) engine::Object::DestroyImmediate(component);
}

template <class Enum>
std::string CommonUtils::EnumDescription(Enum value) {
    if constexpr (requires { EnumDescriptions<Enum>::entries; }) {
        for (const auto& [member, description] : EnumDescriptions<Enum>::entries) {
            if (member == value) return std::string(description);
        }
    }
    return "";
}

}  // namespace starcue
