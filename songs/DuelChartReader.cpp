#include "songs/DuelChartReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"
#include "engine/json/JsonEvents.h"
#include "engine/json/JsonNode.h"

namespace starcue {

// The chart is read straight from the parser's events into the records and the notes, without
// building a document first: a chart of 10,000 notes then costs little more than its lexing.
// Values are read as leniently as engine::JsonNode reads them (numbers also from numeric
// strings, booleans also from "true"/"false"), absent or mistyped keys keep the records'
// defaults, and of a repeated key the last value counts, as in a parsed document.
namespace {

using Json = nlohmann::ordered_json;
constexpr size_t kMaxDepth = 512;

// One scalar value of the text.
struct Scalar {
    enum class Kind { Null, Bool, Int, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double floating = 0;
    std::string* text = nullptr;

    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Unsigned || kind == Kind::Float; }

    // A number, or a string that is wholly one (blanks around and a leading "+" allowed).
    std::optional<double> Number() const {
        switch (kind) {
            case Kind::Int: return static_cast<double>(integer);
            case Kind::Unsigned: return static_cast<double>(unsignedInteger);
            case Kind::Float: return floating;
            case Kind::String: break;
            default: return std::nullopt;
        }
        std::string_view s = *text;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        if (s.empty()) return std::nullopt;
        double value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }
    double Double(double fallback = 0) const { return Number().value_or(fallback); }
    int32_t Int() const {
        if (kind == Kind::Int) return static_cast<int32_t>(std::clamp<int64_t>(integer, INT32_MIN, INT32_MAX));
        return ChartInt(Double());
    }
    std::optional<bool> Bool() const {
        if (kind == Kind::Bool) return boolean;
        if (kind != Kind::String) return std::nullopt;
        std::string_view s = *text;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
        return std::nullopt;
    }
    Json ToJson() const {
        switch (kind) {
            case Kind::Null: return nullptr;
            case Kind::Bool: return boolean;
            case Kind::Int: return integer;
            case Kind::Unsigned: return unsignedInteger;
            case Kind::Float: return floating;
            case Kind::String: return *text;
        }
        return nullptr;
    }
    // The value as a text field holds it: a string as it is, a number or boolean in JSON form.
    std::optional<std::string> Text() const {
        if (kind == Kind::String) return *text;
        if (IsNumber() || kind == Kind::Bool) return engine::DumpJson(ToJson());
        return std::nullopt;
    }
};

// A value's JSON text without its double quotes, as a chart tag.
std::string TagOf(const Json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
        if (plain) return text;
    }
    std::string text = engine::DumpJson(value);
    std::erase(text, '"');
    return text;
}

// Builds a document for the few values kept as JSON text (the events, a tag that is an object
// or an array).
using Capture = engine::JsonTreeBuilder;

class DuelChartEvents final : public engine::JsonEventHandler {
public:
    explicit DuelChartEvents(DuelChartContents& out) : chart(out) {}

    // What was found, for the checks after parsing.
    bool songIsObject = false;
    bool notesIsArray = false;
    bool songKeyPresent = false, gfPresent = false, gfVersionSet = false;
    bool sawInvalidChange = false;
    int32_t invalidTempoChange = 0;  // the first change to a tempo of 0 or less
    std::string error;

    // --- parser events -------------------------------------------------------------------------
    bool null() override { return OnScalar(Scalar{}); }
    bool boolean(bool v) override {
        Scalar s;
        s.kind = Scalar::Kind::Bool;
        s.boolean = v;
        return OnScalar(s);
    }
    bool number_integer(int64_t v) override {
        Scalar s;
        s.kind = Scalar::Kind::Int;
        s.integer = v;
        return OnScalar(s);
    }
    bool number_unsigned(uint64_t v) override {
        Scalar s;
        s.kind = Scalar::Kind::Unsigned;
        s.unsignedInteger = v;
        return OnScalar(s);
    }
    bool number_float(double v, const std::string&) override {
        Scalar s;
        s.kind = Scalar::Kind::Float;
        s.floating = v;
        return OnScalar(s);
    }
    bool string(std::string& v) override {
        Scalar s;
        s.kind = Scalar::Kind::String;
        s.text = &v;
        return OnScalar(s);
    }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return OnOpen(true); }
    bool start_array(std::size_t) override { return OnOpen(false); }
    bool key(std::string& name) override {
        Frame& top = stack.back();
        if (IsCapturing(top.role)) {
            capture.Key(name);
            return true;
        }
        // Of a repeated key the last value counts, also when it is of a kind the field ignores:
        // the field goes back to its default first.
        if (top.role == Role::Song) SongValue(name, Scalar{});
        if (top.role == Role::Section) SectionValue(name, Scalar{});
        if (top.role != Role::Skip) top.key = std::move(name);
        return true;
    }
    bool end_object() override { return OnClose(); }
    bool end_array() override { return OnClose(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return Fail(e.what()); }

private:
    enum class Role { Root, Other, Song, Sections, Section, Entries, Entry, Events, TagCapture, Capture, Skip };
    struct Frame {
        explicit Frame(Role r) : role(r) {}
        Role role;
        std::string key;       // objects: the key of the value that comes next
        size_t elements = 0;   // values seen so far
        size_t firstNote = 0;  // sections: where their notes start; entries: the note
        int skipDepth = 0;     // skipped containers inside a skipped one
    };

    static bool IsCapturing(Role role) { return role == Role::Capture || role == Role::Events || role == Role::TagCapture; }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Counts a value in its parent and makes room for it; the role it takes there.
    Role EnterValue(bool isContainer, bool isObject) {
        if (stack.empty()) return isObject ? Role::Root : Role::Other;
        Frame& parent = stack.back();
        const size_t index = parent.elements++;
        switch (parent.role) {
            case Role::Root:
                if (parent.key != "song") return Role::Other;
                ResetChart();
                return isObject ? Role::Song : Role::Other;
            case Role::Song:
                if (parent.key == "notes") {
                    level().notes.clear();
                    chart.notes.clear();
                    pendingBpm = -1;
                    notesIsArray = isContainer && !isObject;
                    return notesIsArray ? Role::Sections : Role::Other;
                }
                if (parent.key == "events") {
                    level().events.clear();
                    return isContainer && !isObject ? Role::Events : Role::Other;
                }
                if (parent.key == "gfVersion" && isContainer) gfVersionSet = true;  // present, not null
                return Role::Other;
            case Role::Sections:
                level().notes.emplace_back();
                return isObject ? Role::Section : Role::Other;
            case Role::Section:
                if (parent.key != "sectionNotes") return Role::Other;
                chart.notes.resize(parent.firstNote);
                return isContainer ? Role::Entries : Role::Other;
            case Role::Entries:
                chart.notes.emplace_back();
                return isContainer ? Role::Entry : Role::Other;
            case Role::Entry:
                return index == 3 && isContainer ? Role::TagCapture : Role::Other;
            default:
                return Role::Other;
        }
    }

    bool OnOpen(bool isObject) {
        if (++depth > kMaxDepth) return Fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        if (!stack.empty() && stack.back().role == Role::Skip) {
            ++stack.back().skipDepth;
            return true;
        }
        if (!stack.empty() && IsCapturing(stack.back().role)) {
            capture.Open(isObject ? Json::object() : Json::array());
            stack.emplace_back(Role::Capture);
            return true;
        }
        Role role = EnterValue(true, isObject);
        if (role == Role::Other) role = Role::Skip;
        if (role == Role::Events || role == Role::TagCapture) {
            capture = Capture();
            capture.Open(isObject ? Json::object() : Json::array());
        }
        Frame& frame = stack.emplace_back(role);
        if (role == Role::Song) songIsObject = true;
        if (role == Role::Section) frame.firstNote = chart.notes.size();
        if (role == Role::Entry) frame.firstNote = chart.notes.size() - 1;
        return true;
    }

    bool OnClose() {
        --depth;
        Frame& top = stack.back();
        if (top.role == Role::Skip && top.skipDepth > 0) {
            --top.skipDepth;
            return true;
        }
        if (top.role == Role::Capture) {
            capture.Close();
            stack.pop_back();
            return true;
        }
        const Frame done = std::move(top);
        stack.pop_back();
        switch (done.role) {
            case Role::Events:
                capture.Close();
                level().events = engine::DumpJson(capture.Take());
                break;
            case Role::TagCapture:
                capture.Close();
                chart.notes.back().note_tag = TagOf(capture.Take());
                break;
            case Role::Entry: FinishEntry(chart.notes[done.firstNote], done.elements); break;
            case Role::Section: FinishSection(done.firstNote); break;
            default: break;
        }
        return true;
    }

    bool OnScalar(const Scalar& value) {
        if (stack.empty()) return true;  // a root that is no object: no "song"
        Frame& parent = stack.back();
        if (parent.role == Role::Skip) return true;
        if (IsCapturing(parent.role)) {
            capture.Put(value.ToJson());
            return true;
        }
        const size_t index = parent.elements;
        EnterValue(false, false);
        switch (parent.role) {
            case Role::Song: SongValue(parent.key, value); break;
            case Role::Section: SectionValue(parent.key, value); break;
            case Role::Entry: EntryValue(chart.notes.back(), index, value); break;
            case Role::Entries: FinishEntry(chart.notes.back(), 0); break;  // a bare value: a note of zeros
            default: break;
        }
        return true;
    }

    void SongValue(const std::string& key, const Scalar& value) {
        Level& song = level();
        auto text = [&](std::string& field) { field = value.Text().value_or(std::string()); };
        if (key == "song") {
            songKeyPresent = true;
            text(song.song);
        } else if (key == "gf") {
            gfPresent = true;
            text(song.gf);
        } else if (key == "gfVersion") {
            gfVersionSet = value.kind != Scalar::Kind::Null;
            text(song.gfVersion);
        } else if (key == "bpm") {
            song.bpm = ChartFloat(value.Double());
        } else if (key == "speed") {
            song.speed = ChartFloat(value.Double());
        } else {
            for (auto [name, field] : {std::pair{"player1", &song.player1}, {"player2", &song.player2},
                                       {"player3", &song.player3}, {"player4", &song.player4},
                                       {"splashSkin", &song.splashSkin}, {"arrowSkin", &song.arrowSkin},
                                       {"stage", &song.stage}, {"needsVoices", &song.needsVoices},
                                       {"validScore", &song.validScore}}) {
                if (key == name) text(*field);
            }
        }
    }

    void SectionValue(const std::string& key, const Scalar& value) {
        Note& section = level().notes.back();
        if (key == "sectionBeats") section.sectionBeats = ChartInt(value.Double());
        else if (key == "typeOfSection") section.typeOfSection = ChartInt(value.Double());
        else if (key == "gfSection") section.gfSection = value.Bool().value_or(false);
        else if (key == "altAnim") section.altAnim = value.Bool().value_or(false);
        else if (key == "mustHitSection") section.mustHitSection = value.Bool().value_or(false);
        else if (key == "changeBPM") section.changeBPM = value.Bool().value_or(false);
        else if (key == "bpm") section.bpm = ChartInt(value.Double());
        else if (key == "lengthInSteps") section.lengthInSteps = value.Double();
    }

    static void EntryValue(BoxBaseData& note, size_t index, const Scalar& value) {
        switch (index) {
            case 0: note.start_time = ChartFloat(value.Double() / 1000.0); break;
            case 1: note.note_id = value.Int(); break;
            case 2: note.length = ChartFloat(value.Double() / 1000.0); break;
            case 3: note.note_tag = TagOf(value.ToJson()); break;
            case 4: note.midi = value.Int(); break;
            default: break;
        }
    }

    static void FinishEntry(BoxBaseData& note, size_t count) {
        if (count < 4) note.note_tag.clear();
        if (count < 5) note.midi = note.note_id;
    }

    void FinishSection(size_t firstNote) {
        Note& section = level().notes.back();
        if (section.changeBPM && section.bpm <= 0) {
            if (!sawInvalidChange) invalidTempoChange = section.bpm;
            sawInvalidChange = true;
            section.changeBPM = false;
        }
        if (section.changeBPM) pendingBpm = section.bpm;
        for (size_t i = firstNote; i < chart.notes.size(); ++i) {
            BoxBaseData& note = chart.notes[i];
            note.mustHitSection = section.mustHitSection;
            note.gfSection = section.gfSection && note.note_id < 4;
        }
        if (firstNote < chart.notes.size()) {
            chart.notes[firstNote].bpm = pendingBpm;
            pendingBpm = -1;
        }
    }

    void ResetChart() {
        chart = DuelChartContents();
        songIsObject = notesIsArray = songKeyPresent = gfPresent = gfVersionSet = false;
        sawInvalidChange = false;
        invalidTempoChange = 0;
        pendingBpm = -1;
    }

    Level& level() { return chart.level.song; }

    DuelChartContents& chart;
    std::vector<Frame> stack;
    size_t depth = 0;
    Capture capture;
    int32_t pendingBpm = -1;
};

}  // namespace

std::string DuelChartReader::TagText(const engine::JsonNode& value) {
    if (const Json* json = engine::JsonValueOf(value)) return TagOf(*json);
    return "";
}

std::optional<DuelChartContents> DuelChartReader::Read(std::string_view text, std::string_view name) {
    DuelChartContents chart;
    std::optional<DuelChartEvents> reading(std::in_place, chart);
    bool parsed = false;
    switch (engine::ReplayJson(text, *reading)) {
        case engine::JsonEventResult::Done: parsed = true; break;
        case engine::JsonEventResult::Stopped: break;   // the events say why
        case engine::JsonEventResult::NotTaken:
            // Comments, integers beyond 64 bits or broken text: nlohmann's parser reads it, and
            // names what is wrong as it always has.
            chart = DuelChartContents();
            reading.emplace(chart);
            try {
                parsed = Json::sax_parse(text.begin(), text.end(), &*reading, nlohmann::detail::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/true);
            } catch (const Json::exception& e) {
                reading->error = e.what();
            }
            break;
    }
    DuelChartEvents& events = *reading;
    if (!parsed) {
        engine::Log::Error("cannot parse chart " + std::string(name) + ": " +
                           (events.error.empty() ? std::string("invalid JSON") : events.error));
        return std::nullopt;
    }
    if (!events.songIsObject || !events.notesIsArray) {
        engine::Log::Error("cannot read chart " + std::string(name) +
                           (events.songIsObject ? ": \"song\" has no \"notes\" array" : ": no \"song\" object"));
        return std::nullopt;
    }

    Level& level = chart.level.song;
    if (!events.gfVersionSet && events.gfPresent) level.gfVersion = level.gf;
    if (events.songKeyPresent) {
        std::transform(level.song.begin(), level.song.end(), level.song.begin(), [](char c) {
            if (c == ' ') return '-';
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        });
    }
    chart.bpm = ChartInt(level.bpm);
    if (chart.bpm <= 0) {
        engine::Log::Error("chart " + std::string(name) + " has no valid tempo (\"bpm\" " + FloatText(level.bpm) +
                           "); using " + std::to_string(BPMInfo::FALLBACK_BPM));
        chart.bpm = BPMInfo::FALLBACK_BPM;
    }
    if (events.sawInvalidChange) {
        engine::Log::Error("chart " + std::string(name) + ": a section changes the tempo to " +
                           std::to_string(events.invalidTempoChange) + "; such changes are ignored");
    }
    chart.listBPMChanged = BuildTempoIntervals(level, chart.bpm);
    return chart;
}

std::vector<BPMInfo> DuelChartReader::BuildTempoIntervals(const Level& level, int32_t bpm) {
    std::vector<BPMInfo> intervals;
    if (bpm <= 0) return intervals;
    int32_t current = bpm;
    double t = 0;
    int64_t steps = 0, beats = 0;
    auto saturate = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };

    for (const Note& section : level.notes) {
        if (section.changeBPM && section.bpm > 0 && section.bpm != current) {
            BPMInfo& change = intervals.emplace_back(ChartFloat(t), ChartFloat(t), current, section.bpm);
            change.curStepAtStartTime = saturate(steps);
            change.curBeatAtStartTime = saturate(beats);
            current = section.bpm;
        }
        const int64_t sectionSteps = int64_t{section.sectionBeats} * 4;
        t += static_cast<double>(sectionSteps) * 15.0 / current;
        if (!intervals.empty()) intervals.back().endTime = ChartFloat(t);
        beats += section.sectionBeats;
        steps += sectionSteps;
    }

    if (!intervals.empty() && intervals.front().startTime > 0) {
        intervals.insert(intervals.begin(), BPMInfo(0, intervals.front().startTime, 0, intervals.front().fromBpm));
    }
    for (size_t i = 0; i < intervals.size(); ++i) {
        if (i + 1 < intervals.size()) {
            intervals[i].curStepAtEndTime = intervals[i + 1].curStepAtStartTime;
            intervals[i].curBeatAtEndTime = intervals[i + 1].curBeatAtStartTime;
        } else {
            intervals[i].curStepAtEndTime = BPMInfo::OPEN_END;
            intervals[i].curBeatAtEndTime = BPMInfo::OPEN_END;
        }
    }
    return intervals;
}

}  // namespace starcue
