#pragma once
// Records to JSON text and back, through their declared fields: output in declaration order;
// on input, absent keys keep the record's defaults and a value of the wrong type keeps the
// default (logged as a warning). Invalid text logs an error and gives the defaults.
// A record is any type with `void Reflect(engine::Reflector&)` (or any reflectable value).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace engine {

class JsonNode;

namespace detail {
std::string WriteJsonText(const std::function<void(Archive&)>& walk, bool prettyPrint);
bool ReadJsonText(std::string_view text, const std::function<void(Archive&)>& walk);
bool ReadJsonNode(const JsonNode& node, const std::function<void(Archive&)>& walk);
}  // namespace detail

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(T& record, bool prettyPrint = false) {
        return detail::WriteJsonText([&](Archive& a) { FieldTraits<T>::Serialize(a, record); }, prettyPrint);
    }
    // Reflect() is not const, so a const record is written from a copy.
    template <class T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        T copy = record;
        return ToJson(copy, prettyPrint);
    }

    template <class T>
    static T FromJson(std::string_view text) {
        T record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    // Reads into an existing record: keys present in the text replace its fields, the rest
    // keep their values. False (logged, record untouched) when the text is not JSON of the
    // right shape.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record) {
        return detail::ReadJsonText(text, [&](Archive& a) { FieldTraits<T>::Serialize(a, record); });
    }
    template <class T>
    static bool FromJsonOverwrite(const JsonNode& node, T& record) {
        return detail::ReadJsonNode(node, [&](Archive& a) { FieldTraits<T>::Serialize(a, record); });
    }
};

}  // namespace engine
