// Feeds arbitrary bytes to the engine's JSON reading (simdjson where it takes the text, nlohmann
// where it does not) and checks it against nlohmann's own parse of the same bytes: the same texts
// are taken, into the same values of the same kinds, and a refused text gets nlohmann's error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonArchive.h"
#include "fuzz/ChartFuzzSupport.h"

namespace {

using Json = nlohmann::ordered_json;

std::string Typed(const Json& v) {
    if (v.is_object()) {
        std::string out = "{";
        for (const auto& [key, value] : v.items()) out += Json(key).dump() + ":" + Typed(value) + ",";
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (const auto& value : v) out += Typed(value) + ",";
        return out + "]";
    }
    const char* kind = v.is_number_unsigned() ? "u" : v.is_number_integer() ? "i" : v.is_number_float() ? "f" : "";
    return kind + v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int Depth(const Json& v) {
    int deepest = 0;
    if (v.is_structured()) {
        for (const auto& item : v) deepest = std::max(deepest, Depth(item));
        return deepest + 1;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    starcue::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using starcue::fuzz::Check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Json ours;
    std::string error;
    bool taken = engine::ParseJson(text, ours, &error);

    Json reference;
    std::string referenceError;
    try {
        reference = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        referenceError = e.what();
    }
    if (!referenceError.empty()) {
        Check(!taken);
        Check(error == referenceError);
        return 0;
    }
    if (Depth(reference) > 512) {
        Check(!taken);   // nesting is bounded, so that later readers cannot run out of stack
        return 0;
    }
    Check(taken);
    Check(Typed(ours) == Typed(reference));
    return 0;
}
