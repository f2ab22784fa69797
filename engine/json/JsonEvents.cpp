#include "engine/json/JsonEvents.h"

#include <simdjson.h>

namespace engine {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Hands a parsed document over in document order. simdjson validated the whole text first, so
// the handler sees nothing of a text that turns out to be broken.
class Replay {
public:
    explicit Replay(JsonEventHandler& h) : handler(h) {}

    bool Value(element value) {
        switch (value.type()) {
            case element_type::OBJECT: {
                simdjson::dom::object object = value.get_object().value_unsafe();
                if (!handler.start_object(object.size())) return false;
                for (auto [key, member] : object) {
                    text.assign(key);
                    if (!handler.key(text) || !Value(member)) return false;
                }
                return handler.end_object();
            }
            case element_type::ARRAY: {
                simdjson::dom::array array = value.get_array().value_unsafe();
                if (!handler.start_array(array.size())) return false;
                for (element item : array) {
                    if (!Value(item)) return false;
                }
                return handler.end_array();
            }
            case element_type::STRING:
                text.assign(value.get_string().value_unsafe());
                return handler.string(text);
            case element_type::INT64: {
                // nlohmann gives integers from 0 up as unsigned, and so do these events.
                int64_t v = value.get_int64().value_unsafe();
                return v < 0 ? handler.number_integer(v) : handler.number_unsigned(static_cast<uint64_t>(v));
            }
            case element_type::UINT64: return handler.number_unsigned(value.get_uint64().value_unsafe());
            case element_type::DOUBLE: return handler.number_float(value.get_double().value_unsafe(), empty);
            case element_type::BOOL: return handler.boolean(value.get_bool().value_unsafe());
            case element_type::NULL_VALUE: return handler.null();
        }
        return false;
    }

private:
    JsonEventHandler& handler;
    std::string text;
    const std::string empty;
};

// Whether the text may hold the integer -0, which nlohmann reads as a signed 0 and simdjson as
// a plain 0. Rare enough that such texts are left to nlohmann.
bool MayHoldMinusZero(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (next != '.' && next != 'e' && next != 'E' && (next < '0' || next > '9')) return true;
    }
    return false;
}

}  // namespace

JsonEventResult ReplayJson(std::string_view text, JsonEventHandler& handler) {
    return WalkJson(text, [&](const element& root) { return Replay(handler).Value(root); });
}

JsonEventResult WalkJson(std::string_view text, const std::function<bool(const simdjson::dom::element&)>& walk) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (MayHoldMinusZero(text)) return JsonEventResult::NotTaken;
    // One parser per thread keeps its buffers from one text to the next.
    thread_local simdjson::dom::parser parser;
    element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS) return JsonEventResult::NotTaken;
    return walk(root) ? JsonEventResult::Done : JsonEventResult::Stopped;
}

bool ReplayJsonValue(const simdjson::dom::element& value, JsonEventHandler& handler) { return Replay(handler).Value(value); }

}  // namespace engine
