#pragma once
// Read-only view of free-form JSON (server answers, catalogues, tables). Every lookup is safe:
// a missing key or index, or a lookup on the wrong kind of value, gives an absent node, and
// lookups on an absent node stay absent, so `root["a"][3]["b"].AsInt(-1)` never throws.
// Copies are cheap: nodes share the parsed document.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonNode {
public:
    JsonNode() = default;  // absent

    // Invalid text gives an absent node and a logged error naming `source` (when given).
    static JsonNode Parse(std::string_view text, std::string_view source = {});

    bool IsAbsent() const { return value == nullptr; }
    bool Exists() const { return value != nullptr; }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonNode operator[](int index) const;  // arrays; on an object, the index-th member
    JsonNode operator[](size_t index) const;
    bool HasKey(std::string_view key) const;

    // Elements of an array or members of an object; 0 for anything else.
    int Count() const;
    // Key of this node in its parent object; empty for array elements and roots.
    std::string_view Key() const { return key; }
    std::vector<std::string> Keys() const;

    // Readers give the default for an absent node or a value of another kind. Numbers are
    // also read from numeric strings ("12"), since many servers send them that way.
    int AsInt(int defaultValue = 0) const;
    int64_t AsInt64(int64_t defaultValue = 0) const;
    float AsFloat(float defaultValue = 0.f) const;
    double AsDouble(double defaultValue = 0.0) const;
    bool AsBool(bool defaultValue = false) const;  // also "true"/"false" strings
    // A string's text; a number or bool in its JSON form; the default for anything else.
    std::string AsString(std::string_view defaultValue = "") const;

    // JSON text of the node; empty for an absent node.
    std::string ToString(bool prettyPrint = false) const;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JsonNode;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JsonNode;

        Iterator(const JsonNode* p, int i) : parent(p), index(i) {}
        JsonNode operator*() const { return (*parent)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        const JsonNode* parent;
        int index;
    };
    // Elements of an array, or members of an object in document order (see Key()).
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

private:
    friend struct JsonNodeAccess;  // the nlohmann side, in the .cpp
    struct Document;
    JsonNode(std::shared_ptr<const Document> d, const void* v, std::string_view k)
        : doc(std::move(d)), value(v), key(k) {}

    std::shared_ptr<const Document> doc;
    const void* value = nullptr;  // the nlohmann value inside doc; none when absent
    std::string_view key;         // points into doc
};

}  // namespace engine
