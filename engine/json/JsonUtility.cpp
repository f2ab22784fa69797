/*
 * Runs a caller's field walk against a JSON writer or reader, so the header's templates can hand
 * over a plain function and see no JSON library type. Text is parsed and a node is unwrapped
 * first; both then go through ReadValue, which decides whether type mismatches mean failure or
 * just a warning.
 */
#include "engine/json/JsonUtility.h"

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"
#include "engine/json/JsonNode.h"

namespace engine::detail {

using Json = nlohmann::ordered_json;

namespace {

bool ReadValue(const Json& root, const std::function<void(Archive&)>& walk) {
    // A record needs an object and a list an array; anything else is the wrong document, and
    // the reader leaves the target untouched.
    JsonArchiveReader reader(root);
    walk(reader);
    const auto& mismatches = reader.Mismatches();
    if (mismatches.empty()) return true;
    // rfind with position 0 can match only at the start, so this is a prefix test on the first
    // mismatch.
    if (mismatches.front().rfind("(root)", 0) == 0) {
        Log::Error("cannot read JSON record: " + mismatches.front());
        return false;
    }
    std::string list;
    constexpr size_t kShown = 5;
    for (size_t i = 0; i < mismatches.size() && i < kShown; ++i) list += (i ? "; " : "") + mismatches[i];
    // With 7 mismatches the log names 5 and ends in "; and 2 more".
    if (mismatches.size() > kShown) list += "; and " + std::to_string(mismatches.size() - kShown) + " more";
    Log::Warning("JSON record has values of the wrong type, defaults kept: " + list);
    return true;
}

}  // namespace

std::string WriteJsonText(const std::function<void(Archive&)>& walk, bool prettyPrint) {
    JsonArchiveWriter writer;
    walk(writer);
    return DumpJson(writer.Result(), prettyPrint);
}

bool ReadJsonText(std::string_view text, const std::function<void(Archive&)>& walk) {
    Json root;
    std::string error;
    if (!ParseJson(text, root, &error)) {
        Log::Error("cannot read JSON record: " + error);
        return false;
    }
    return ReadValue(root, walk);
}

bool ReadJsonNode(const JsonNode& node, const std::function<void(Archive&)>& walk) {
    const Json* value = JsonValueOf(node);
    if (!value) {
        Log::Error("cannot read JSON record: the node is absent");
        return false;
    }
    return ReadValue(*value, walk);
}

}  // namespace engine::detail
