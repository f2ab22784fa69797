#pragma once
// Builds free-form JSON (request bodies, cached answers) with value semantics: setting a
// builder or a node into another copies it, so nothing aliases.
//   JsonBuilder body = JsonBuilder::Object();
//   body.Set("score", 1200).Set("name", name).Set("tags", JsonBuilder::Array().Add("a"));
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class JsonNode;

class JsonBuilder {
public:
    JsonBuilder();  // null
    static JsonBuilder Object();
    static JsonBuilder Array();
    JsonBuilder(const JsonBuilder& other);
    JsonBuilder& operator=(const JsonBuilder& other);
    JsonBuilder(JsonBuilder&&) noexcept;
    JsonBuilder& operator=(JsonBuilder&&) noexcept;
    ~JsonBuilder();

    // On an object: sets a member (replacing one of the same key, keeping its place).
    // On null: becomes an object first. On anything else: ignored.
    template <class V>
    JsonBuilder& Set(std::string_view key, const V& value) {
        return SetBuilt(key, Wrap(value));
    }
    // On an array: appends. On null: becomes an array first. On anything else: ignored.
    template <class V>
    JsonBuilder& Add(const V& value) {
        return AddBuilt(Wrap(value));
    }

    std::string ToString(bool prettyPrint = false) const;
    JsonNode ToNode() const;

    // Scalar builders, used by Set/Add.
    static JsonBuilder Of(bool v);
    static JsonBuilder Of(int64_t v);
    static JsonBuilder Of(double v);
    static JsonBuilder Of(std::string_view v);
    static JsonBuilder Of(const JsonNode& v);  // absent becomes null

private:
    template <class V>
    static JsonBuilder Wrap(const V& v) {
        if constexpr (std::is_same_v<V, JsonBuilder>) return v;
        else if constexpr (std::is_same_v<V, bool>) return Of(v);
        else if constexpr (std::is_integral_v<V>) return Of(static_cast<int64_t>(v));
        else if constexpr (std::is_floating_point_v<V>) return Of(static_cast<double>(v));
        else if constexpr (std::is_same_v<V, std::nullptr_t>) return JsonBuilder();
        else if constexpr (std::is_convertible_v<const V&, std::string_view>) return Of(std::string_view(v));
        else return Of(static_cast<const JsonNode&>(v));
    }
    JsonBuilder& SetBuilt(std::string_view key, JsonBuilder value);
    JsonBuilder& AddBuilt(JsonBuilder value);

    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
