/*
 * Parses JSON text into a shared, read-only tree and hands out light nodes that point into it. A
 * node pairs a shared pointer to the document with a raw pointer to one value; a lookup copies the
 * first and narrows the second, so any child keeps the entire tree alive. An absent node has a
 * null value pointer, which is tested before anything is read. The numeric readers share one
 * conversion, which also accepts numbers written as strings.
 */
#include "engine/json/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Nodes hold this through a pointer to const, and their value pointers and key views rely on the
// tree not changing once it is built.
struct JsonNode::Document {
    Json root;
};

struct JsonNodeAccess {
    static const Json* Value(const JsonNode& node) { return static_cast<const Json*>(node.value); }
    static JsonNode Make(Json value) {
        auto doc = std::make_shared<JsonNode::Document>();
        doc->root = std::move(value);
        // The address is taken after the value has moved into the heap document; handing over the
        // shared pointer does not change it.
        const Json* root = &doc->root;
        return JsonNode(std::move(doc), root, {});
    }
    // The key must view text inside the parent's document, since the node stores only the view.
    static JsonNode Child(const JsonNode& parent, const Json* value, std::string_view key) {
        return JsonNode(parent.doc, value, key);
    }
};

const Json* JsonValueOf(const JsonNode& node) { return JsonNodeAccess::Value(node); }
JsonNode MakeJsonNode(Json value) { return JsonNodeAccess::Make(std::move(value)); }

namespace {

const Json* V(const JsonNode& node) { return JsonNodeAccess::Value(node); }

// The negated tests also catch NaN, which gives the lowest value. For int64_t the upper limit
// rounds up to 2^63 as a double, so whatever passes both tests fits the cast; 1e30 gives the
// maximum.
template <class T>
T Clamped(double d) {
    if (!(d > static_cast<double>(std::numeric_limits<T>::lowest()))) return std::numeric_limits<T>::lowest();
    if (!(d < static_cast<double>(std::numeric_limits<T>::max()))) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A number held by the node, or by a string that is wholly a number. Whole numbers also come
// back exactly in `whole` (doubles lose digits past 2^53).
struct Number {
    double value = 0;
    bool isWhole = false;
    int64_t whole = 0;
};

// On false, `out` is left untouched. Booleans, null, arrays and objects are not numbers here.
bool NumberOf(const Json* v, Number& out) {
    if (!v) return false;
    if (v->is_number_integer() && !v->is_number_unsigned()) {
        out = {v->get<double>(), true, v->get<int64_t>()};
        return true;
    }
    if (v->is_number()) {
        out = {v->get<double>(), false, 0};
        return true;
    }
    if (!v->is_string()) return false;
    std::string_view s = Trim(v->get_ref<const std::string&>());
    // std::from_chars does not accept a leading plus sign, so "+5" is read as "5".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    int64_t i = 0;
    auto ri = std::from_chars(s.data(), end, i);
    // The whole string must be used up: "2.5" stops at the point and goes on to the double
    // reading, as does an integer too large for int64_t.
    if (ri.ec == std::errc() && ri.ptr == end) {
        out = {static_cast<double>(i), true, i};
        return true;
    }
    double d = 0;
    auto rd = std::from_chars(s.data(), end, d);
    // from_chars also reads "inf" and "nan", which the finite test turns away; "12abc" fails
    // because text is left over.
    if (rd.ec != std::errc() || rd.ptr != end || !std::isfinite(d)) return false;
    out = {d, false, 0};
    return true;
}

}  // namespace

JsonNode JsonNode::Parse(std::string_view text, std::string_view source) {
    Json root;
    std::string error;
    if (!ParseJson(text, root, &error)) {
        std::string what = source.empty() ? std::string("JSON text") : std::string(source);
        Log::Error("cannot parse " + what + ": " + error);
        return {};
    }
    return JsonNodeAccess::Make(std::move(root));
}

bool JsonNode::IsNull() const { return V(*this) && V(*this)->is_null(); }
bool JsonNode::IsObject() const { return V(*this) && V(*this)->is_object(); }
bool JsonNode::IsArray() const { return V(*this) && V(*this)->is_array(); }
bool JsonNode::IsNumber() const { return V(*this) && V(*this)->is_number(); }
bool JsonNode::IsString() const { return V(*this) && V(*this)->is_string(); }
bool JsonNode::IsBool() const { return V(*this) && V(*this)->is_boolean(); }

JsonNode JsonNode::operator[](std::string_view k) const {
    const Json* v = V(*this);
    if (!v || !v->is_object()) return {};
    for (const auto& member : v->get_ref<const Json::object_t&>()) {
        // The child gets the member's own key rather than `k`, which may view a temporary that is
        // gone before the node is.
        if (member.first == k) return JsonNodeAccess::Child(*this, &member.second, member.first);
    }
    return {};
}

JsonNode JsonNode::operator[](int index) const {
    if (index < 0) return {};
    return (*this)[static_cast<size_t>(index)];
}

JsonNode JsonNode::operator[](size_t index) const {
    const Json* v = V(*this);
    // nlohmann gives a scalar size 1, so index 0 on a number passes this test and only becomes
    // absent at the end.
    if (!v || index >= v->size()) return {};
    if (v->is_array()) return JsonNodeAccess::Child(*this, &(*v)[index], {});
    if (v->is_object()) {
        // ordered_json keeps its members in a vector, so the index is a direct step in document
        // order.
        const auto& member = *(v->get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index));
        return JsonNodeAccess::Child(*this, &member.second, member.first);
    }
    return {};
}

// A key whose value is null still counts, because Exists tests the pointer and not the kind of
// value.
bool JsonNode::HasKey(std::string_view k) const { return (*this)[k].Exists(); }

int JsonNode::Count() const {
    const Json* v = V(*this);
    if (!v || !(v->is_array() || v->is_object())) return 0;
    return static_cast<int>(std::min<size_t>(v->size(), std::numeric_limits<int>::max()));
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    const Json* v = V(*this);
    if (!v || !v->is_object()) return keys;
    for (const auto& member : v->get_ref<const Json::object_t&>()) keys.push_back(member.first);
    return keys;
}

int JsonNode::AsInt(int defaultValue) const {
    int64_t i = AsInt64(defaultValue);
    // Values outside int stick to the nearest limit: 12345678901234 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t JsonNode::AsInt64(int64_t defaultValue) const {
    Number n;
    if (!NumberOf(V(*this), n)) return defaultValue;
    // Fractions are cut toward zero, so 2.75 gives 2 and -2.75 gives -2.
    return n.isWhole ? n.whole : Clamped<int64_t>(std::trunc(n.value));
}

double JsonNode::AsDouble(double defaultValue) const {
    Number n;
    return NumberOf(V(*this), n) ? n.value : defaultValue;
}

float JsonNode::AsFloat(float defaultValue) const {
    Number n;
    return NumberOf(V(*this), n) ? static_cast<float>(n.value) : defaultValue;
}

bool JsonNode::AsBool(bool defaultValue) const {
    const Json* v = V(*this);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string_view s = Trim(v->get_ref<const std::string&>());
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
    }
    // Numbers end here too: a JSON 1 gives the default, not true.
    return defaultValue;
}

std::string JsonNode::AsString(std::string_view defaultValue) const {
    const Json* v = V(*this);
    if (!v) return std::string(defaultValue);
    if (v->is_string()) return v->get<std::string>();
    // null, arrays and objects fall through to the default; ToString is the one that prints them.
    if (v->is_number() || v->is_boolean()) return DumpJson(*v);
    return std::string(defaultValue);
}

std::string JsonNode::ToString(bool prettyPrint) const {
    const Json* v = V(*this);
    return v ? DumpJson(*v, prettyPrint) : std::string();
}

}  // namespace engine
