#pragma once
// Reflection archives over nlohmann::ordered_json, for libraries that build JSON documents out of
// records (prefab files, records kept in the key-value store). This is the one engine header that
// includes nlohmann; everything else goes through JsonUtility and JsonNode.
//
// Writing keeps declaration order. Reading is forgiving: an absent key, a null, or a value of the
// wrong type leaves the field as it was; wrong types are collected in Mismatches().
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace simdjson::dom {
class element;
}

namespace engine {

class JsonNode;

// Turns references into JSON values and back. The prefab library writes file-local ids or
// resource paths through it. Without one, references are written as null and read as none.
class JsonReferenceResolver {
public:
    virtual ~JsonReferenceResolver() = default;
    // Called for a live object only (none is always written as null).
    virtual nlohmann::ordered_json WriteReference(Object& object) = 0;
    // Called for a non-null value only. May fill the slot now, or keep it and fill it later
    // (the slot points into the record, which must outlive the fix-up).
    virtual void ReadReference(const nlohmann::ordered_json& value, const RefSlot& slot) = 0;
};

class JsonArchiveWriter final : public Archive {
public:
    explicit JsonArchiveWriter(JsonReferenceResolver* resolver = nullptr);

    nlohmann::ordered_json& Result() { return root; }

    bool IsReading() const override { return false; }
    void Value(bool& v) override;
    void Value(int64_t& v) override;
    void Value(double& v) override;
    void Value(std::string& v) override;
    void Reference(const RefSlot& slot) override;
    void BeginObject() override;
    void EndObject() override;
    bool Key(const char* name) override;
    size_t BeginArray(size_t size) override;
    void Element(size_t index) override;
    void EndArray() override;

private:
    nlohmann::ordered_json root;
    nlohmann::ordered_json* target = &root;      // where the next value goes
    std::vector<nlohmann::ordered_json*> open;   // objects and arrays being written
    JsonReferenceResolver* resolver;
};

class JsonArchiveReader final : public Archive {
public:
    // `root` must outlive the reader.
    explicit JsonArchiveReader(const nlohmann::ordered_json& root, JsonReferenceResolver* resolver = nullptr);

    // Paths of values that had the wrong type and were skipped, such as "notes[2].time".
    const std::vector<std::string>& Mismatches() const { return mismatches; }

    bool IsReading() const override { return true; }
    void Value(bool& v) override;
    void Value(int64_t& v) override;
    void Value(double& v) override;
    void Value(std::string& v) override;
    void Reference(const RefSlot& slot) override;
    void BeginObject() override;
    void EndObject() override;
    bool Key(const char* name) override;
    size_t BeginArray(size_t size) override;
    void Element(size_t index) override;
    void EndArray() override;

private:
    struct Step {
        const char* key = nullptr;  // object member, or
        size_t index = 0;           // array element
    };
    bool Usable(bool typeMatches);
    void Mismatch(const char* expected);

    const nlohmann::ordered_json* current;  // value to read next; none when absent
    std::vector<const nlohmann::ordered_json*> open;  // none for a container that did not match
    std::vector<Step> path;
    std::vector<std::string> mismatches;
    JsonReferenceResolver* resolver;
};

// A record (or any reflectable value) as a JSON value, and back.
template <class T>
nlohmann::ordered_json ToJsonValue(T& value, JsonReferenceResolver* resolver = nullptr) {
    JsonArchiveWriter writer(resolver);
    FieldTraits<T>::Serialize(writer, value);
    return std::move(writer.Result());
}

// Returns the paths that had the wrong type (empty when everything matched).
template <class T>
std::vector<std::string> FromJsonValue(const nlohmann::ordered_json& json, T& value,
                                       JsonReferenceResolver* resolver = nullptr) {
    JsonArchiveReader reader(json, resolver);
    FieldTraits<T>::Serialize(reader, value);
    return reader.Mismatches();
}

// The JSON value under a node (none for an absent node), and a node over a copy of a value.
const nlohmann::ordered_json* JsonValueOf(const JsonNode& node);
JsonNode MakeJsonNode(nlohmann::ordered_json value);

// Builds an ordered document value by value, as a parser hands them out. Keys are appended and
// duplicates sorted out once per object (nlohmann's own builder looks every key up first, which
// makes a table of n keys cost n²); a repeated key keeps its first place and its last value.
class JsonTreeBuilder {
public:
    void Open(nlohmann::ordered_json container);  // an empty object or array
    void Key(std::string& name);                   // inside an object, before its value
    void Put(nlohmann::ordered_json value);
    void Close();
    size_t depth() const { return open.size(); }
    nlohmann::ordered_json Take() { return std::move(root); }

private:
    nlohmann::ordered_json* Slot();
    nlohmann::ordered_json root;
    nlohmann::ordered_json* next = nullptr;  // the member whose key was just read
    std::vector<nlohmann::ordered_json*> open;
};

// Parses text (comments allowed, nesting limited so that hostile input cannot exhaust the
// stack later). On failure `out` is left null and `error` says why; nothing is logged.
bool ParseJson(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);
// The document of one value of the fast parser's own document (WalkJson), built as ParseJson
// builds a text's; false, with `out` left null, for a value nested deeper than ParseJson takes.
bool JsonFromDocument(const simdjson::dom::element& value, nlohmann::ordered_json& out);

// Text of a value, never throwing: invalid UTF-8 in strings is replaced.
std::string DumpJson(const nlohmann::ordered_json& value, bool prettyPrint = false);

}  // namespace engine
