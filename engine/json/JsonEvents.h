#pragma once
// Reads JSON text as a stream of events, in document order (repeated keys included), for readers
// that fill their records straight from the text instead of from a document. The events have the
// shapes of the nlohmann SAX interface, so one handler serves both parsers: the fast one here,
// and nlohmann's own for the texts the fast one does not take (comments, integers beyond 64 bits,
// broken text), whose errors are then the ones these readers have always given.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace simdjson::dom {
class element;
}

namespace engine {

class JsonEventHandler {
public:
    virtual ~JsonEventHandler() = default;
    // Each returns false to stop the reading.
    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    virtual bool number_integer(int64_t value) = 0;    // negative integers
    virtual bool number_unsigned(uint64_t value) = 0;  // integers from 0 up
    virtual bool number_float(double value, const std::string& text) = 0;
    virtual bool string(std::string& value) = 0;
    virtual bool start_object(std::size_t elements) = 0;
    virtual bool key(std::string& name) = 0;
    virtual bool end_object() = 0;
    virtual bool start_array(std::size_t elements) = 0;
    virtual bool end_array() = 0;
};

enum class JsonEventResult {
    Done,       // every event was handed over
    Stopped,    // the handler stopped the reading
    NotTaken,   // the fast parser does not take this text: nothing was handed over
};

// A UTF-8 byte-order mark at the start is skipped, as nlohmann does.
JsonEventResult ReplayJson(std::string_view text, JsonEventHandler& handler);

// The same reading for a reader that walks the fast parser's document itself, where the events'
// own cost would count: `walk` gets the root of a text the parser took (Done when it answers
// true, Stopped when false), and is not called for a text it does not take (NotTaken).
JsonEventResult WalkJson(std::string_view text, const std::function<bool(const simdjson::dom::element&)>& walk);
// One value of such a document as events, in document order, as ReplayJson hands a whole text;
// false when the handler stopped.
bool ReplayJsonValue(const simdjson::dom::element& value, JsonEventHandler& handler);

}  // namespace engine
