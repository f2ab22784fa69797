/*
 * Converts between JSON text, ordered_json trees and reflected records. Parsing feeds a stream of
 * events into a JsonTreeBuilder: ParseJson tries the simdjson replay first and, if that does not
 * finish, starts again with nlohmann's parser, which also supplies the error text. The writer and
 * the reader are archives driven by the same sequence of calls: Key or Element picks a place, then
 * Value, Reference or a Begin call uses it. Both keep a stack of open containers, so every Begin
 * needs its matching End. The reader keeps a path in step with that stack to name mismatches.
 */
#include "engine/json/JsonArchive.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/json/JsonEvents.h"

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kMaxDepth = 512;

// A float field arrives as a double; write the shortest text that reads back as the same
// float ("0.1", not "0.10000000149011612"), so files stay readable.
double ShortestForFloat(double v) {
    if (!std::isfinite(v)) return v;
    float f = static_cast<float>(v);
    // A double that no float equals is kept in full, so 123.456789012345 stays as it is. The float
    // 0.1f arrives as 0.10000000149011612, passes this test, prints as "0.1" and is returned as
    // the double 0.1.
    if (static_cast<double>(f) != v) return v;
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (written.ec != std::errc()) return v;
    double shortest = 0;
    auto read = std::from_chars(buffer, written.ptr, shortest);
    if (read.ec != std::errc() || static_cast<float>(shortest) != f) return v;
    return shortest;
}

}  // namespace

namespace {

// Adapts the parser's events to the tree builder, with a depth limit.
class DocumentBuilder {
public:
    std::string error;
    JsonTreeBuilder tree;

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(std::string& name) {
        tree.Key(name);
        return true;
    }
    bool end_object() {
        tree.Close();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        tree.Close();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return Fail(e.what()); }

private:
    template <class V>
    bool Put(V&& v) {
        tree.Put(Json(std::forward<V>(v)));
        return true;
    }
    bool Open(Json container) {
        if (tree.depth() >= static_cast<size_t>(kMaxDepth)) {
            return Fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        }
        tree.Open(std::move(container));
        return true;
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

// Runs in two passes, so an object without repeats costs one scan and no rebuild. For
// {"a":1,"b":2,"a":3} the second pass puts a at index 0 and b at 1, then meets a again and
// overwrites index 0, giving {"a":3,"b":2}.
void RemoveDuplicateKeys(Json::object_t& members) {
    if (members.size() < 2) return;
    std::unordered_map<std::string_view, size_t> first;
    first.reserve(members.size());
    bool duplicates = false;
    for (const auto& member : members) {
        if (!first.emplace(member.first, 0).second) duplicates = true;
    }
    if (!duplicates) return;
    Json::object_t kept;
    first.clear();
    for (auto& member : members) {
        auto [it, inserted] = first.emplace(member.first, kept.size());
        // The key is copied while the value is moved: the views in `first` point at the key
        // strings inside `members`, which must stay intact until the loop ends.
        if (inserted) kept.emplace_back(member.first, std::move(member.second));
        else (kept.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(member.second);
    }
    members.swap(kept);
}

}  // namespace

// Only the innermost open container grows, so pointers to the open ones stay valid.
Json* JsonTreeBuilder::Slot() {
    // A value goes to the root when nothing is open, to a new last element in an array, or to the
    // member that Key just appended in an object. In an object Key must therefore come before each
    // value.
    if (open.empty()) return &root;
    if (open.back()->is_array()) {
        auto& elements = open.back()->get_ref<Json::array_t&>();
        elements.emplace_back();
        return &elements.back();
    }
    return next;
}

void JsonTreeBuilder::Open(Json container) {
    Json* slot = Slot();
    *slot = std::move(container);
    open.push_back(slot);
}

void JsonTreeBuilder::Key(std::string& name) {
    auto& members = open.back()->get_ref<Json::object_t&>();
    members.emplace_back(std::move(name), nullptr);
    next = &members.back().second;
}

void JsonTreeBuilder::Put(Json value) { *Slot() = std::move(value); }

void JsonTreeBuilder::Close() {
    // Duplicates are removed at the close, when the children are complete and no open pointer
    // leads into this object's members; rebuilding earlier could leave such pointers dangling.
    if (open.back()->is_object()) RemoveDuplicateKeys(open.back()->get_ref<Json::object_t&>());
    open.pop_back();
}

namespace {

// The document through nlohmann's parser: for what simdjson does not take, with its errors.
bool ParseJsonSlowly(std::string_view text, Json& out, std::string* error) {
    DocumentBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                             /*strict=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        builder.error = e.what();
    }
    if (!ok) {
        if (error) *error = builder.error.empty() ? "invalid JSON" : builder.error;
        out = nullptr;
        return false;
    }
    out = builder.tree.Take();
    return true;
}

// The events of a simdjson document, built into the same tree as nlohmann's events would be.
class TreeFromEvents final : public JsonEventHandler {
public:
    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(int64_t v) override { return Put(v); }
    bool number_unsigned(uint64_t v) override { return Put(v); }
    bool number_float(double v, const std::string&) override { return Put(v); }
    bool string(std::string& v) override { return Put(std::move(v)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(std::string& name) override {
        tree.Key(name);
        return true;
    }
    bool end_object() override {
        tree.Close();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        tree.Close();
        return true;
    }

    JsonTreeBuilder tree;

private:
    template <class V>
    bool Put(V&& v) {
        tree.Put(Json(std::forward<V>(v)));
        return true;
    }
    bool Open(Json container) {
        if (tree.depth() >= static_cast<size_t>(kMaxDepth)) return false;   // nlohmann's reading says so
        tree.Open(std::move(container));
        return true;
    }
};

}  // namespace

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    TreeFromEvents events;
    // A partly built tree from this first reading is discarded with `events`, so the second
    // reading starts from nothing. `error` is not touched on success, so it has meaning only after
    // a false return.
    if (ReplayJson(text, events) == JsonEventResult::Done) {
        out = events.tree.Take();
        return true;
    }
    return ParseJsonSlowly(text, out, error);
}

bool JsonFromDocument(const simdjson::dom::element& value, Json& out) {
    TreeFromEvents events;
    if (!ReplayJsonValue(value, events)) {
        out = nullptr;
        return false;
    }
    out = events.tree.Take();
    return true;
}

std::string DumpJson(const Json& value, bool prettyPrint) {
    return value.dump(prettyPrint ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// --- writer --------------------------------------------------------------------------------------

JsonArchiveWriter::JsonArchiveWriter(JsonReferenceResolver* r) : resolver(r) {}

void JsonArchiveWriter::Value(bool& v) { *target = v; }
void JsonArchiveWriter::Value(int64_t& v) { *target = v; }
void JsonArchiveWriter::Value(double& v) { *target = ShortestForFloat(v); }
void JsonArchiveWriter::Value(std::string& v) { *target = v; }

void JsonArchiveWriter::Reference(const RefSlot& slot) {
    Object* object = slot.get(slot.ref);
    if (object && object->IsAlive() && resolver) *target = resolver->WriteReference(*object);
    else *target = nullptr;
}

void JsonArchiveWriter::BeginObject() {
    *target = Json::object();
    open.push_back(target);
}

void JsonArchiveWriter::EndObject() { open.pop_back(); }

// Members are only added to the innermost open object, so pointers to the open containers
// stay valid while their children are written.
bool JsonArchiveWriter::Key(const char* name) {
    target = &(*open.back())[name];
    return true;
}

size_t JsonArchiveWriter::BeginArray(size_t size) {
    *target = Json::array();
    // All elements are made at once, as nulls. Growing the array one by one could move elements
    // while `open` or `target` still points at them.
    target->get_ref<Json::array_t&>().resize(size);
    open.push_back(target);
    return size;
}

void JsonArchiveWriter::Element(size_t index) { target = &(*open.back())[index]; }

void JsonArchiveWriter::EndArray() { open.pop_back(); }

// --- reader --------------------------------------------------------------------------------------

JsonArchiveReader::JsonArchiveReader(const Json& root, JsonReferenceResolver* r) : current(&root), resolver(r) {}

// Null reads as absent: the field keeps its value without complaint.
bool JsonArchiveReader::Usable(bool typeMatches) {
    if (!current || current->is_null()) return false;
    return typeMatches;
}

// Builds the path from the steps of the open containers. For the time of the first note the steps
// are key notes, index 0 and key time, which join as "notes[0].time". `current` must not be null,
// since its type name is read.
void JsonArchiveReader::Mismatch(const char* expected) {
    std::string where;
    for (const auto& step : path) {
        if (step.key) {
            if (!where.empty()) where += '.';
            where += step.key;
        } else {
            where += '[' + std::to_string(step.index) + ']';
        }
    }
    if (where.empty()) where = "(root)";
    mismatches.push_back(where + ": expected " + expected + ", found " + current->type_name());
}

void JsonArchiveReader::Value(bool& v) {
    if (Usable(current && current->is_boolean())) v = current->get<bool>();
    else if (current && !current->is_null()) Mismatch("a bool");
}

void JsonArchiveReader::Value(int64_t& v) {
    if (!current || current->is_null()) return;
    // Unsigned has to be tested first: is_number_integer is true for unsigned values too, and a
    // value above the int64_t maximum would then wrap to a negative one.
    if (current->is_number_unsigned()) {
        auto u = current->get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            v = static_cast<int64_t>(u);
            return;
        }
    } else if (current->is_number_integer()) {
        v = current->get<int64_t>();
        return;
    } else if (current->is_number_float()) {
        // Other writers put whole numbers as 3.0; accept those, not 3.5.
        double d = current->get<double>();
        // The bound lies below 2^63, about 9.22e18, so the cast cannot overflow. 90.0 becomes 90;
        // 2.5 fails the trunc test and 1e20 the bound, and both are reported.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18) {
            v = static_cast<int64_t>(d);
            return;
        }
    }
    Mismatch("an integer");
}

void JsonArchiveReader::Value(double& v) {
    if (Usable(current && current->is_number())) v = current->get<double>();
    else if (current && !current->is_null()) Mismatch("a number");
}

void JsonArchiveReader::Value(std::string& v) {
    if (Usable(current && current->is_string())) v = current->get_ref<const std::string&>();
    else if (current && !current->is_null()) Mismatch("a string");
}

void JsonArchiveReader::Reference(const RefSlot& slot) {
    if (!current) return;
    // Unlike the other values, a null is not skipped: it clears the reference, and so does any
    // present value when there is no resolver. An absent key still leaves the slot alone.
    if (current->is_null() || !resolver) slot.set(slot.ref, nullptr);
    else resolver->ReadReference(*current, slot);
}

void JsonArchiveReader::BeginObject() {
    bool matches = current && current->is_object();
    if (!matches && current && !current->is_null()) Mismatch("an object");
    // A container that did not match is pushed as null, so EndObject still pops its own entry and
    // Key finds nothing inside. The mismatch is reported before the push, while `path` still ends
    // at this value.
    open.push_back(matches ? current : nullptr);
    path.push_back({});
}

void JsonArchiveReader::EndObject() {
    open.pop_back();
    path.pop_back();
}

bool JsonArchiveReader::Key(const char* name) {
    const Json* container = open.back();
    // Cleared first, so a field whose key is absent reads as absent and not as the value of the
    // field before it.
    current = nullptr;
    if (!container) return false;
    auto it = container->find(name);
    if (it == container->end()) return false;
    current = &*it;
    // The step stores the pointer and not a copy, so `name` must stay valid until the next Key or
    // EndObject at this level.
    path.back() = {name, 0};
    return true;
}

// An absent or mismatched array reports the size the field already has, so a list keeps
// its contents (its elements then read as absent).
size_t JsonArchiveReader::BeginArray(size_t size) {
    bool matches = current && current->is_array();
    if (!matches && current && !current->is_null()) Mismatch("an array");
    open.push_back(matches ? current : nullptr);
    path.push_back({});
    return matches ? current->size() : size;
}

void JsonArchiveReader::Element(size_t index) {
    const Json* container = open.back();
    // An index past the end, or any index in an unmatched array, reads as absent, so the element
    // keeps its value.
    current = container && index < container->size() ? &(*container)[index] : nullptr;
    path.back() = {nullptr, index};
}

void JsonArchiveReader::EndArray() {
    open.pop_back();
    path.pop_back();
}

}  // namespace engine
