#include "songs/LuaEventImporter.h"

#include <charconv>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"

namespace starcue {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsSpace(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Every piece of `text` between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A decimal number of any length divided by 4, without leading zeros.
std::string QuarterOf(std::string_view digits) {
    std::string result;
    int carry = 0;
    for (char c : digits) {
        const int value = carry * 10 + (c - '0');
        const char digit = static_cast<char>('0' + value / 4);
        carry = value % 4;
        if (!result.empty() || digit != '0') result.push_back(digit);
    }
    return result.empty() ? "0" : result;
}

// The integer at the start of `text` (an optional sign, then digits); none without digits or
// when it does not fit.
std::optional<int64_t> LeadingInteger(std::string_view text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc() || result.ptr == begin) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

// The integer right after the first `marker` of `part`.
std::optional<int64_t> IntegerAfter(std::string_view part, std::string_view marker) {
    const size_t at = part.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    return LeadingInteger(part.substr(at + marker.size()));
}

// The text of a condition line between its first "if" and its first "then", without blanks.
std::string ConditionOf(std::string_view line) {
    const size_t ifAt = line.find("if");
    size_t from = ifAt == std::string_view::npos ? 0 : ifAt + 2;
    size_t thenAt = line.find("then");
    if (thenAt == std::string_view::npos || thenAt < from) thenAt = line.size();
    std::string condition;
    for (char c : line.substr(from, thenAt - from)) {
        if (!IsSpace(c)) condition.push_back(c);
    }
    return condition;
}

// The steps or beats a block's conditions list so far: each once, in the order found.
class TickList {
public:
    explicit TickList(bool& limitLogged_) : limitLogged(limitLogged_) {}

    // False once the list is full (logged once per import).
    bool Add(int64_t tick) {
        if (ticks.size() >= LuaEventImporter::MAX_TICKS_PER_BLOCK) {
            if (!limitLogged) {
                engine::Log::Error("event script: a block lists more than " +
                                   std::to_string(LuaEventImporter::MAX_TICKS_PER_BLOCK) + " beats or steps; the rest are dropped");
                limitLogged = true;
            }
            return false;
        }
        if (seen.insert(tick).second) ticks.push_back(static_cast<int32_t>(tick));
        return true;
    }
    std::span<const int32_t> Ticks() const { return ticks; }

private:
    std::vector<int32_t> ticks;
    std::unordered_set<int64_t> seen;
    bool& limitLogged;
};

struct Importer {
    std::span<const BPMInfo> intervals;
    std::vector<NoteEventData> events;
    bool ticksLimitLogged = false;
    bool eventsLimitLogged = false;

    void Append(std::vector<NoteEventData> lineEvents) {
        for (NoteEventData& event : lineEvents) {
            if (events.size() >= LuaEventImporter::MAX_EVENTS) {
                if (!eventsLimitLogged) {
                    engine::Log::Error("event script gives more than " + std::to_string(LuaEventImporter::MAX_EVENTS) +
                                       " events; the rest are dropped");
                    eventsLimitLogged = true;
                }
                return;
            }
            events.push_back(std::move(event));
        }
    }

    // A condition line of a beat block; false when the line is an event line instead.
    bool ReadBeatCondition(std::string_view line, TickList& beats) {
        if (!Contains(line, "if curBeat")) return false;
        const std::string condition = ConditionOf(line);
        if (Contains(line, "==")) {
            for (std::string_view part : Split(condition, "or")) {
                if (auto beat = IntegerAfter(part, "==")) beats.Add(*beat);
            }
            return true;
        }
        if (Contains(line, "and") && Contains(line, ">=") && Contains(line, "<=")) {
            std::optional<int64_t> low, high;
            for (std::string_view part : Split(condition, "and")) {
                if (!low) low = IntegerAfter(part, ">=");
                if (!high) high = IntegerAfter(part, "<=");
            }
            if (low && high) {
                for (int64_t beat = *low; beat <= *high; ++beat) {
                    if (!beats.Add(beat)) break;
                }
            }
            return true;
        }
        if (!Contains(line, "%")) return false;
        for (std::string_view part : Split(condition, "or")) {
            const std::optional<int64_t> divisor = IntegerAfter(part, "%");
            if (!divisor || *divisor == 0) continue;
            const int64_t n = std::llabs(*divisor);
            for (int64_t beat = 0; beat <= 999; beat += n) {
                if (!beats.Add(beat)) break;
            }
        }
        return true;
    }

    // The region of the text from its first `own` marker up to the first `other` marker that
    // comes later, or to the end.
    static std::string_view RegionOf(std::string_view text, std::string_view own, std::string_view other) {
        const size_t from = text.find(own);
        const size_t to = text.find(other);
        if (to == std::string_view::npos || to < from) return text.substr(from);
        return text.substr(from, to - from);
    }

    void ImportBlocks(std::string_view script, bool beatBlocks) {
        const std::string text = LuaEventImporter::NormalizeWhitespace(script);
        const std::string_view own = beatBlocks ? "if curBeat" : "if curStep";
        const std::string_view other = beatBlocks ? "if curStep" : "if curBeat";
        if (!Contains(text, own)) return;

        for (std::string_view piece : Split(RegionOf(text, own, other), own)) {
            if (piece.empty()) continue;
            const std::string block = std::string(own) + std::string(piece);
            TickList ticks(ticksLimitLogged);
            for (std::string_view line : Split(block, "\n")) {
                if (line.empty()) continue;
                if (beatBlocks) {
                    if (ReadBeatCondition(line, ticks)) continue;
                    Append(LuaEventImporter::ParseEventLine(line, {}, ticks.Ticks(), intervals));
                } else if (Contains(line, own)) {
                    const std::string condition = ConditionOf(line);  // the parts below point into it
                    for (std::string_view part : Split(condition, "or")) {
                        if (auto step = IntegerAfter(part, "==")) ticks.Add(*step);
                    }
                } else {
                    Append(LuaEventImporter::ParseEventLine(line, ticks.Ticks(), {}, intervals));
                }
                if (events.size() >= LuaEventImporter::MAX_EVENTS) return;
            }
        }
    }
};

std::string ArgumentAt(const std::vector<std::string>& args, size_t index) {
    return index < args.size() ? args[index] : std::string();
}

// The argument after its first blank; the whole argument when it has none.
std::string AfterFirstBlank(const std::string& arg) {
    const size_t at = arg.find(' ');
    return at == std::string::npos ? arg : arg.substr(at + 1);
}

}  // namespace

std::string LuaEventImporter::ConvertStepConditionsToBeats(std::string_view script) {
    constexpr std::string_view word = "curStep";
    std::string out;
    out.reserve(script.size());
    size_t copied = 0;
    for (size_t at = script.find(word); at != std::string_view::npos; at = script.find(word, at + word.size())) {
        size_t p = at + word.size();
        while (p < script.size() && IsSpace(script[p])) ++p;
        if (script.substr(p, 2) != "==") continue;
        p += 2;
        while (p < script.size() && IsSpace(script[p])) ++p;
        const size_t digitsFrom = p;
        while (p < script.size() && IsDigit(script[p])) ++p;
        if (p == digitsFrom) continue;
        out.append(script.substr(copied, at - copied));
        out.append("curBeat == ").append(QuarterOf(script.substr(digitsFrom, p - digitsFrom)));
        copied = p;
        at = p - word.size();  // the search goes on after the digits
    }
    out.append(script.substr(copied));
    return out;
}

std::string LuaEventImporter::NormalizeWhitespace(std::string_view text) {
    text = Trim(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsBlank(text[i])) {
            out.push_back(text[i]);
            continue;
        }
        out.push_back(' ');
        while (i + 1 < text.size() && IsBlank(text[i + 1])) ++i;
    }
    return out;
}

std::vector<std::string> LuaEventImporter::ParseCallArguments(std::string_view line) {
    const size_t open = line.find('(');
    const size_t close = line.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    std::string inner;
    for (char c : line.substr(open + 1, close - open - 1)) {
        if (c != '"' && c != '\'') inner.push_back(c);
    }
    std::vector<std::string> args;
    for (std::string_view piece : Split(inner, ",")) args.emplace_back(piece);
    return args;
}

std::vector<NoteEventData> LuaEventImporter::ParseEventLine(std::string_view line, std::span<const int32_t> steps,
                                                           std::span<const int32_t> beats,
                                                           std::span<const BPMInfo> intervals) {
    std::vector<NoteEventData> events;
    if (line.empty()) return events;
    const std::vector<std::string> args = ParseCallArguments(line);
    auto arg = [&](size_t i) { return ArgumentAt(args, i); };
    const std::string trimmed(Trim(line));
    const std::string callName = trimmed.substr(0, std::min(trimmed.find('('), trimmed.size()));

    std::string name, tag, data1, data2, data3;
    if (Contains(line, "makeLuaText") || Contains(line, "setTextString")) {
        name = "Lyric";
        tag = "makeLuaText-" + arg(1);
        data1 = (arg(0) == "set" || arg(0) == "sung") ? arg(0) : std::string();
        data2 = arg(1);
        data3 = arg(2);
    } else if (Contains(line, "cameraShake")) {
        name = "Screen Shake";
        tag = "Screen Shake-" + arg(1) + "-" + arg(2);
        data1 = arg(1);
        data2 = arg(2);
    } else if (Contains(line, "doTweenZoom") && args.size() > 3 && Trim(args[1]) == "camGame") {
        name = "Set Cam Zoom";
        tag = "doTweenZoom-" + arg(1) + "-" + arg(2);
        data1 = arg(2);
        data2 = arg(3);
    } else if (Contains(line, "doTween")) {
        name = callName;
        tag = trimmed;
        data1 = arg(1);
        data2 = arg(2);
        data3 = arg(3);
    } else if (Contains(line, "triggerEvent")) {
        const std::string kind = arg(0);
        if (kind == "Lyric" || kind == "lyric") {
            name = "Lyric";
            tag = "makeLuaText-" + arg(1) + "-" + arg(2);
            data1 = arg(1);
            data2 = arg(2);
            data3 = arg(3);
        } else if (kind == "Change Character" || kind == "Play Animation") {
            name = kind;
            tag = kind + "-" + arg(1) + "-" + arg(2);
            data1 = AfterFirstBlank(arg(1));
            data2 = AfterFirstBlank(arg(2));
        } else {
            name = kind;
            tag = trimmed;
            data1 = arg(1);
            data2 = arg(2);
            data3 = arg(3);
        }
    } else if (Contains(line, "(") && Contains(line, ")")) {
        name = callName;
        tag = trimmed;
        data1 = arg(0);
        data2 = arg(1);
        data3 = arg(2);
    } else {
        return events;
    }

    events.reserve(steps.size() + beats.size());
    for (int32_t step : steps) events.push_back(NoteEventData::AtStepOrBeat(step, -1, intervals, -1, tag, name, data1, data2, data3, true));
    for (int32_t beat : beats) events.push_back(NoteEventData::AtStepOrBeat(-1, beat, intervals, -1, tag, name, data1, data2, data3, true));
    return events;
}

std::vector<NoteEventData> LuaEventImporter::ImportStepEvents(std::string_view script, std::span<const BPMInfo> intervals) {
    Importer importer;
    importer.intervals = intervals;
    importer.ImportBlocks(script, false);
    return std::move(importer.events);
}

std::vector<NoteEventData> LuaEventImporter::ImportBeatEvents(std::string_view script, std::span<const BPMInfo> intervals) {
    Importer importer;
    importer.intervals = intervals;
    importer.ImportBlocks(script, true);
    return std::move(importer.events);
}

std::vector<NoteEventData> LuaEventImporter::Import(std::string_view script, std::span<const BPMInfo> intervals) {
    const std::string converted = ConvertStepConditionsToBeats(script);
    std::vector<NoteEventData> events = ImportStepEvents(converted, intervals);
    std::vector<NoteEventData> beatEvents = ImportBeatEvents(converted, intervals);
    for (NoteEventData& event : beatEvents) {
        if (events.size() >= MAX_EVENTS) break;
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace starcue
