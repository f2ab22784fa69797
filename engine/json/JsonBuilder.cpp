/*
 * Builds a JSON tree behind a pointer to a private struct, which keeps the nlohmann types out of
 * the header. Inserted values are first wrapped in a builder of their own, whose tree is then
 * moved into the receiving object or array. A default builder holds null, and its first insertion
 * decides whether it becomes an object or an array.
 */
#include "engine/json/JsonBuilder.h"

#include "engine/json/JsonArchive.h"
#include "engine/json/JsonNode.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct JsonBuilder::Impl {
    Json value;
};

JsonBuilder::JsonBuilder() : impl(std::make_unique<Impl>()) {}
JsonBuilder::JsonBuilder(const JsonBuilder& other) : impl(std::make_unique<Impl>(*other.impl)) {}
JsonBuilder& JsonBuilder::operator=(const JsonBuilder& other) {
    if (this != &other) impl = std::make_unique<Impl>(*other.impl);
    return *this;
}
// A moved-from builder is null again, never empty.
JsonBuilder::JsonBuilder(JsonBuilder&& other) noexcept : impl(std::make_unique<Impl>()) { impl.swap(other.impl); }
JsonBuilder& JsonBuilder::operator=(JsonBuilder&& other) noexcept {
    // Swapping hands this builder's former value to the source, so neither side is left with a
    // null impl.
    impl.swap(other.impl);
    return *this;
}
JsonBuilder::~JsonBuilder() = default;

JsonBuilder JsonBuilder::Object() {
    JsonBuilder b;
    b.impl->value = Json::object();
    return b;
}

JsonBuilder JsonBuilder::Array() {
    JsonBuilder b;
    b.impl->value = Json::array();
    return b;
}

JsonBuilder JsonBuilder::Of(bool v) {
    JsonBuilder b;
    b.impl->value = v;
    return b;
}
JsonBuilder JsonBuilder::Of(int64_t v) {
    JsonBuilder b;
    b.impl->value = v;
    return b;
}
JsonBuilder JsonBuilder::Of(double v) {
    JsonBuilder b;
    b.impl->value = v;
    return b;
}
JsonBuilder JsonBuilder::Of(std::string_view v) {
    JsonBuilder b;
    b.impl->value = std::string(v);
    return b;
}
JsonBuilder JsonBuilder::Of(const JsonNode& v) {
    JsonBuilder b;
    if (const Json* value = JsonValueOf(v)) b.impl->value = *value;
    return b;
}

JsonBuilder& JsonBuilder::SetBuilt(std::string_view key, JsonBuilder v) {
    Json& self = impl->value;
    if (self.is_null()) self = Json::object();
    // Since v arrives by value, a builder set into itself stores a copy of its earlier content.
    if (self.is_object()) self[std::string(key)] = std::move(v.impl->value);
    return *this;
}

JsonBuilder& JsonBuilder::AddBuilt(JsonBuilder v) {
    Json& self = impl->value;
    if (self.is_null()) self = Json::array();
    if (self.is_array()) self.push_back(std::move(v.impl->value));
    return *this;
}

std::string JsonBuilder::ToString(bool prettyPrint) const { return DumpJson(impl->value, prettyPrint); }

// MakeJsonNode takes its argument by value, so the node gets its own tree and later changes to the
// builder do not reach it.
JsonNode JsonBuilder::ToNode() const { return MakeJsonNode(impl->value); }

}  // namespace engine
