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

#include <simdjson.h>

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
    std::string_view text;

    static Scalar FromBool(bool v) {
        Scalar s;
        s.kind = Kind::Bool;
        s.boolean = v;
        return s;
    }
    static Scalar FromInt(int64_t v) {  // the parsers hand over negative integers so
        Scalar s;
        s.kind = Kind::Int;
        s.integer = v;
        return s;
    }
    static Scalar FromUnsigned(uint64_t v) {
        Scalar s;
        s.kind = Kind::Unsigned;
        s.unsignedInteger = v;
        return s;
    }
    static Scalar FromFloat(double v) {
        Scalar s;
        s.kind = Kind::Float;
        s.floating = v;
        return s;
    }
    static Scalar FromText(std::string_view v) {
        Scalar s;
        s.kind = Kind::String;
        s.text = v;
        return s;
    }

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
        std::string_view s = text;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        if (s.empty()) return std::nullopt;
        double value = 0;
        auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
        return value;
    }
    double Double(double fallback = 0) const {
        switch (kind) {   // numbers straight, without the optional of Number()
            case Kind::Int: return static_cast<double>(integer);
            case Kind::Unsigned: return static_cast<double>(unsignedInteger);
            case Kind::Float: return floating;
            default: return Number().value_or(fallback);
        }
    }
    int32_t Int() const {
        if (kind == Kind::Int) return static_cast<int32_t>(std::clamp<int64_t>(integer, INT32_MIN, INT32_MAX));
        return ChartInt(Double());
    }
    std::optional<bool> Bool() const {
        if (kind == Kind::Bool) return boolean;
        if (kind != Kind::String) return std::nullopt;
        std::string_view s = text;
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
            case Kind::String: return std::string(text);
        }
        return nullptr;
    }
    // The value as a text field holds it: a string as it is, a number or boolean in JSON form.
    std::optional<std::string> Text() const {
        if (kind == Kind::String) return std::string(text);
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

// The keys the reader fills, told apart once when the key is read.
enum class Field : uint8_t {
    Other,
    Song,  // of the root
    Notes, Events, Name, Gf, GfVersion, Bpm, Speed, Player1, Player2, Player3, Player4, SplashSkin, ArrowSkin, Stage,
    NeedsVoices, ValidScore,  // of the song object
    SectionNotes, SectionBeats, TypeOfSection, GfSection, AltAnim, MustHitSection, ChangeBPM, SectionBpm,
    LengthInSteps,  // of a section
};

struct FieldName {
    std::string_view name;
    Field field;
};

constexpr FieldName kSongFields[] = {
    {"notes", Field::Notes},           {"events", Field::Events},         {"song", Field::Name},
    {"gf", Field::Gf},                 {"gfVersion", Field::GfVersion},   {"bpm", Field::Bpm},
    {"speed", Field::Speed},           {"player1", Field::Player1},       {"player2", Field::Player2},
    {"player3", Field::Player3},       {"player4", Field::Player4},       {"splashSkin", Field::SplashSkin},
    {"arrowSkin", Field::ArrowSkin},   {"stage", Field::Stage},           {"needsVoices", Field::NeedsVoices},
    {"validScore", Field::ValidScore},
};

constexpr FieldName kSectionFields[] = {
    {"sectionNotes", Field::SectionNotes},   {"sectionBeats", Field::SectionBeats}, {"typeOfSection", Field::TypeOfSection},
    {"gfSection", Field::GfSection},         {"altAnim", Field::AltAnim},           {"mustHitSection", Field::MustHitSection},
    {"changeBPM", Field::ChangeBPM},         {"bpm", Field::SectionBpm},            {"lengthInSteps", Field::LengthInSteps},
};

template <size_t N>
Field FieldOf(const FieldName (&table)[N], std::string_view name) {
    for (const FieldName& entry : table) {
        if (entry.name == name) return entry.field;
    }
    return Field::Other;
}

// A tag that is a plain string is its own text; other values go through TagOf.
std::string TagOf(const Scalar& value) {
    if (value.kind == Scalar::Kind::String) {
        const bool plain = std::none_of(value.text.begin(), value.text.end(), [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        });
        if (plain) return std::string(value.text);
    }
    return TagOf(value.ToJson());
}

// What a reading fills and finds, with the rule for each value where it enters: the records, the
// notes, and what the checks after parsing need. The two readings below share it, so that the
// events and the walk of a document give one result.
class ChartFill {
public:
    explicit ChartFill(DuelChartContents& out) : chart(out) {}

    bool songIsObject = false;
    bool notesIsArray = false;
    bool songKeyPresent = false, gfPresent = false, gfVersionSet = false;
    bool sawInvalidChange = false;
    int32_t invalidTempoChange = 0;  // the first change to a tempo of 0 or less
    std::string error;

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool TooDeep() { return Fail("nested more than " + std::to_string(kMaxDepth) + " levels deep"); }

    // Any value under the root's "song" starts the chart again.
    void EnterSong() {
        chart = DuelChartContents();
        songIsObject = notesIsArray = songKeyPresent = gfPresent = gfVersionSet = false;
        sawInvalidChange = false;
        invalidTempoChange = 0;
        pendingBpm = -1;
    }

    // A value of the song object, before it is read; what it becomes when it is a container.
    enum class Into { Nothing, Sections, Events };
    Into EnterSongValue(Field field, bool isContainer, bool isObject) {
        if (field == Field::Notes) {
            level().notes.clear();
            chart.notes.clear();
            pendingBpm = -1;
            notesIsArray = isContainer && !isObject;
            return notesIsArray ? Into::Sections : Into::Nothing;
        }
        if (field == Field::Events) {
            level().events.clear();
            return isContainer && !isObject ? Into::Events : Into::Nothing;
        }
        if (field == Field::GfVersion && isContainer) gfVersionSet = true;  // present, not null
        return Into::Nothing;
    }

    // Of a repeated key the last value counts, also when it is of a kind the field ignores: the
    // field goes back to its default when its key is read.
    void SongKey(Field field) { SongValue(field, Scalar{}); }

    void SongValue(Field field, const Scalar& value) {
        Level& song = level();
        auto text = [&](std::string& target) { target = value.Text().value_or(std::string()); };
        switch (field) {
            case Field::Name:
                songKeyPresent = true;
                text(song.song);
                break;
            case Field::Gf:
                gfPresent = true;
                text(song.gf);
                break;
            case Field::GfVersion:
                gfVersionSet = value.kind != Scalar::Kind::Null;
                text(song.gfVersion);
                break;
            case Field::Bpm: song.bpm = ChartFloat(value.Double()); break;
            case Field::Speed: song.speed = ChartFloat(value.Double()); break;
            case Field::Player1: text(song.player1); break;
            case Field::Player2: text(song.player2); break;
            case Field::Player3: text(song.player3); break;
            case Field::Player4: text(song.player4); break;
            case Field::SplashSkin: text(song.splashSkin); break;
            case Field::ArrowSkin: text(song.arrowSkin); break;
            case Field::Stage: text(song.stage); break;
            case Field::NeedsVoices: text(song.needsVoices); break;
            case Field::ValidScore: text(song.validScore); break;
            default: break;
        }
    }

    void SetEvents(const Json& events) { level().events = engine::DumpJson(events); }

    // Every value of "notes" is a section, whatever its kind.
    void NewSection() { level().notes.emplace_back(); }
    size_t NoteCount() const { return chart.notes.size(); }

    void SectionKey(Field field) { SectionValue(field, Scalar{}); }

    // A value of a section object, before it is read: true when it holds the section's entries.
    bool EnterSectionValue(Field field, bool isContainer, size_t firstNote, size_t elements) {
        if (field != Field::SectionNotes) return false;
        chart.notes.resize(firstNote);
        if (elements != kUnknownSize) MakeRoom(elements);
        return isContainer;
    }

    void SectionValue(Field field, const Scalar& value) {
        Note& section = level().notes.back();
        switch (field) {
            case Field::SectionBeats: section.sectionBeats = ChartInt(value.Double()); break;
            case Field::TypeOfSection: section.typeOfSection = ChartInt(value.Double()); break;
            case Field::GfSection: section.gfSection = value.Bool().value_or(false); break;
            case Field::AltAnim: section.altAnim = value.Bool().value_or(false); break;
            case Field::MustHitSection: section.mustHitSection = value.Bool().value_or(false); break;
            case Field::ChangeBPM: section.changeBPM = value.Bool().value_or(false); break;
            case Field::SectionBpm: section.bpm = ChartInt(value.Double()); break;
            case Field::LengthInSteps: section.lengthInSteps = value.Double(); break;
            default: break;
        }
    }

    // Every value of "sectionNotes" is a note: an entry, or a note of zeros. Copied from a blank
    // one, which costs less than building a note in place, zeros and all.
    BoxBaseData& NewEntry() {
        static const BoxBaseData blank;
        return chart.notes.emplace_back(blank);
    }
    // Room for the notes of the sections to come; only a hint, so that the list is not grown and
    // moved again and again.
    void ExpectNotes(size_t more) { MakeRoom(more); }
    BoxBaseData& LastEntry() { return chart.notes.back(); }

    static void EntryValue(BoxBaseData& note, size_t index, const Scalar& value) {
        switch (index) {
            case 0: note.start_time = ChartFloat(value.Double() / 1000.0); break;
            case 1: note.note_id = value.Int(); break;
            case 2: note.length = ChartFloat(value.Double() / 1000.0); break;
            case 3: SetTag(note, value); break;
            case 4: note.midi = value.Int(); break;
            default: break;
        }
    }
    // Apart, so that the numbers above stay short.
    [[gnu::noinline]] static void SetTag(BoxBaseData& note, const Scalar& value) { note.note_tag = TagOf(value); }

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

    // What nlohmann's parser hands over for a container of unknown size.
    static constexpr size_t kUnknownSize = static_cast<size_t>(-1);

private:
    // Room for `more` notes, growing as push_back grows, so that notes are not moved each time.
    void MakeRoom(size_t more) {
        const size_t needed = chart.notes.size() + more;
        if (needed > chart.notes.capacity()) chart.notes.reserve(std::max(needed, 2 * chart.notes.capacity()));
    }

    Level& level() { return chart.level.song; }

    DuelChartContents& chart;
    int32_t pendingBpm = -1;
};

// The reading from a parser's events: a stack of what each open container is to the chart.
class DuelChartEvents final : public engine::JsonEventHandler {
public:
    explicit DuelChartEvents(ChartFill& fill_) : fill(fill_) {}

    // --- parser events -------------------------------------------------------------------------
    bool null() override { return OnScalar(Scalar{}); }
    bool boolean(bool v) override { return OnScalar(Scalar::FromBool(v)); }
    bool number_integer(int64_t v) override { return OnScalar(Scalar::FromInt(v)); }
    bool number_unsigned(uint64_t v) override { return OnScalar(Scalar::FromUnsigned(v)); }
    bool number_float(double v, const std::string&) override { return OnScalar(Scalar::FromFloat(v)); }
    bool string(std::string& v) override { return OnScalar(Scalar::FromText(v)); }
    bool binary(Json::binary_t&) { return fill.Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return OnOpen(true, ChartFill::kUnknownSize); }
    bool start_array(std::size_t elements) override { return OnOpen(false, elements); }
    bool key(std::string& name) override {
        Frame& top = stack.back();
        if (IsCapturing(top.role)) {
            capture.Key(name);
            return true;
        }
        switch (top.role) {
            case Role::Root: top.field = name == "song" ? Field::Song : Field::Other; break;
            case Role::Song:
                top.field = FieldOf(kSongFields, name);
                fill.SongKey(top.field);
                break;
            case Role::Section:
                top.field = FieldOf(kSectionFields, name);
                fill.SectionKey(top.field);
                break;
            default: break;
        }
        return true;
    }
    bool end_object() override { return OnClose(); }
    bool end_array() override { return OnClose(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) { return fill.Fail(e.what()); }

private:
    enum class Role : uint8_t { Root, Other, Song, Sections, Section, Entries, Entry, Events, TagCapture, Capture, Skip };
    struct Frame {
        explicit Frame(Role r) : role(r) {}
        Role role;
        Field field = Field::Other;  // objects: the key of the value that comes next
        int skipDepth = 0;           // skipped containers inside a skipped one
        size_t elements = 0;         // values seen so far
        size_t firstNote = 0;        // sections: where their notes start
    };

    static bool IsCapturing(Role role) { return role == Role::Capture || role == Role::Events || role == Role::TagCapture; }

    // Counts a value in its parent and makes room for it; the role it takes there.
    Role EnterValue(bool isContainer, bool isObject, size_t elements = ChartFill::kUnknownSize) {
        if (stack.empty()) return isObject ? Role::Root : Role::Other;
        Frame& parent = stack.back();
        const size_t index = parent.elements++;
        switch (parent.role) {
            case Role::Root:
                if (parent.field != Field::Song) return Role::Other;
                fill.EnterSong();
                return isObject ? Role::Song : Role::Other;
            case Role::Song:
                switch (fill.EnterSongValue(parent.field, isContainer, isObject)) {
                    case ChartFill::Into::Sections: return Role::Sections;
                    case ChartFill::Into::Events: return Role::Events;
                    case ChartFill::Into::Nothing: return Role::Other;
                }
                return Role::Other;
            case Role::Sections:
                fill.NewSection();
                return isObject ? Role::Section : Role::Other;
            case Role::Section:
                return fill.EnterSectionValue(parent.field, isContainer, parent.firstNote, elements) ? Role::Entries
                                                                                                      : Role::Other;
            case Role::Entries:
                fill.NewEntry();
                return isContainer ? Role::Entry : Role::Other;
            case Role::Entry:
                return index == 3 && isContainer ? Role::TagCapture : Role::Other;
            default:
                return Role::Other;
        }
    }

    bool OnOpen(bool isObject, size_t elements) {
        if (++depth > kMaxDepth) return fill.TooDeep();
        if (!stack.empty() && stack.back().role == Role::Skip) {
            ++stack.back().skipDepth;
            return true;
        }
        if (!stack.empty() && IsCapturing(stack.back().role)) {
            capture.Open(isObject ? Json::object() : Json::array());
            stack.emplace_back(Role::Capture);
            return true;
        }
        Role role = EnterValue(true, isObject, elements);
        if (role == Role::Other) role = Role::Skip;
        if (role == Role::Events || role == Role::TagCapture) {
            capture = Capture();
            capture.Open(isObject ? Json::object() : Json::array());
        }
        Frame& frame = stack.emplace_back(role);
        if (role == Role::Song) fill.songIsObject = true;
        if (role == Role::Section) frame.firstNote = fill.NoteCount();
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
        const Frame done = top;
        stack.pop_back();
        switch (done.role) {
            case Role::Events:
                capture.Close();
                fill.SetEvents(capture.Take());
                break;
            case Role::TagCapture:
                capture.Close();
                fill.LastEntry().note_tag = TagOf(capture.Take());
                break;
            case Role::Entry: ChartFill::FinishEntry(fill.LastEntry(), done.elements); break;
            case Role::Section: fill.FinishSection(done.firstNote); break;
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
            case Role::Song: fill.SongValue(parent.field, value); break;
            case Role::Section: fill.SectionValue(parent.field, value); break;
            case Role::Entry: ChartFill::EntryValue(fill.LastEntry(), index, value); break;
            case Role::Entries: ChartFill::FinishEntry(fill.LastEntry(), 0); break;  // a bare value: a note of zeros
            default: break;
        }
        return true;
    }

    ChartFill& fill;
    std::vector<Frame> stack;
    size_t depth = 0;
    Capture capture;
};

// The reading from simdjson's document, walked straight into the records and notes: the same
// rules as the events above, without an event per value.
class DuelChartWalk {
public:
    using Element = simdjson::dom::element;
    using Type = simdjson::dom::element_type;

    explicit DuelChartWalk(ChartFill& fill_) : fill(fill_) {}

    bool Root(const Element& root) {
        if (root.type() != Type::OBJECT) return WithinDepth(root, 1);
        for (auto [key, value] : ObjectOf(root)) {
            const bool song = key == "song";
            if (song) fill.EnterSong();
            if (song && value.type() == Type::OBJECT) {
                if (!Song(value, 2)) return false;
            } else if (!WithinDepth(value, 2)) {
                return false;
            }
        }
        return true;
    }

private:
    static bool IsContainer(const Element& value) { return value.type() == Type::OBJECT || value.type() == Type::ARRAY; }
    // Copies, not references into the accessor's result, which lives only to the end of its line.
    static simdjson::dom::array ArrayOf(const Element& value) { return value.get_array().value_unsafe(); }
    static simdjson::dom::object ObjectOf(const Element& value) { return value.get_object().value_unsafe(); }

    // The scalar as the events hand it over: integers from 0 up as unsigned, as nlohmann does.
    static Scalar ScalarOf(const Element& value) { return ScalarOf(value, value.type()); }
    static Scalar ScalarOf(const Element& value, Type type) {
        switch (type) {
            case Type::INT64: {
                const int64_t v = value.get_int64().value_unsafe();
                return v < 0 ? Scalar::FromInt(v) : Scalar::FromUnsigned(static_cast<uint64_t>(v));
            }
            case Type::UINT64: return Scalar::FromUnsigned(value.get_uint64().value_unsafe());
            case Type::DOUBLE: return Scalar::FromFloat(value.get_double().value_unsafe());
            case Type::BOOL: return Scalar::FromBool(value.get_bool().value_unsafe());
            case Type::STRING: return Scalar::FromText(value.get_string().value_unsafe());
            default: return Scalar{};
        }
    }

    // A container's values in order; objects' keys play no part.
    template <class Visit>
    static bool EachValue(const Element& container, Visit&& visit) {
        if (container.type() == Type::ARRAY) {
            for (Element item : ArrayOf(container)) {
                if (!visit(item)) return false;
            }
        } else {
            for (auto [key, item] : ObjectOf(container)) {
                if (!visit(item)) return false;
            }
        }
        return true;
    }

    // The events count every container they open, skipped ones included, against the limit.
    bool WithinDepth(const Element& value, size_t depth) {
        if (!IsContainer(value)) return true;
        if (depth > kMaxDepth) return fill.TooDeep();
        return EachValue(value, [&](const Element& item) { return WithinDepth(item, depth + 1); });
    }

    // The depth was checked before: the value is within the limit of the document's reading.
    static Json Captured(const Element& value) {
        Json json;
        engine::JsonFromDocument(value, json);
        return json;
    }

    bool Song(const Element& song, size_t depth) {
        if (depth > kMaxDepth) return fill.TooDeep();
        fill.songIsObject = true;
        for (auto [key, value] : ObjectOf(song)) {
            const Field field = FieldOf(kSongFields, key);
            fill.SongKey(field);
            if (!IsContainer(value)) {
                fill.EnterSongValue(field, false, false);
                fill.SongValue(field, ScalarOf(value));
                continue;
            }
            switch (fill.EnterSongValue(field, true, value.type() == Type::OBJECT)) {
                case ChartFill::Into::Sections:
                    if (!Sections(value, depth + 1)) return false;
                    break;
                case ChartFill::Into::Events:
                    if (!WithinDepth(value, depth + 1)) return false;
                    fill.SetEvents(Captured(value));
                    break;
                case ChartFill::Into::Nothing:
                    if (!WithinDepth(value, depth + 1)) return false;
                    break;
            }
        }
        return true;
    }

    bool Sections(const Element& sections, size_t depth) {
        if (depth > kMaxDepth) return fill.TooDeep();
        size_t entries = 0;
        for (Element section : ArrayOf(sections)) {
            if (section.type() != Type::OBJECT) continue;
            for (auto [key, value] : ObjectOf(section)) {
                if (key == "sectionNotes" && value.type() == Type::ARRAY) entries += ArrayOf(value).size();
            }
        }
        fill.ExpectNotes(entries);
        for (Element section : ArrayOf(sections)) {
            fill.NewSection();
            if (section.type() == Type::OBJECT) {
                if (!Section(section, depth + 1)) return false;
            } else if (!WithinDepth(section, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool Section(const Element& section, size_t depth) {
        if (depth > kMaxDepth) return fill.TooDeep();
        const size_t firstNote = fill.NoteCount();
        for (auto [key, value] : ObjectOf(section)) {
            const Field field = FieldOf(kSectionFields, key);
            fill.SectionKey(field);
            const bool container = IsContainer(value);
            const size_t elements = field == Field::SectionNotes && value.type() == Type::ARRAY
                                        ? ArrayOf(value).size()
                                        : ChartFill::kUnknownSize;
            if (fill.EnterSectionValue(field, container, firstNote, elements)) {
                if (!Entries(value, depth + 1)) return false;
            } else if (container) {
                if (!WithinDepth(value, depth + 1)) return false;
            } else {
                fill.SectionValue(field, ScalarOf(value));
            }
        }
        fill.FinishSection(firstNote);
        return true;
    }

    // Flattened: the loop over the notes is what a chart costs, and the compiler would otherwise
    // call simdjson's small accessors for every value instead of inlining them.
    [[gnu::flatten]] bool Entries(const Element& entries, size_t depth) {
        if (depth > kMaxDepth) return fill.TooDeep();
        return EachValue(entries, [&](const Element& entry) {
            BoxBaseData& note = fill.NewEntry();
            if (IsContainer(entry)) return Entry(entry, note, depth + 1);
            ChartFill::FinishEntry(note, 0);  // a bare value: a note of zeros
            return true;
        });
    }

    // A number of an entry as EntryValue reads it from a Scalar, without making one: nearly all
    // the values of a chart are these. An integer of the int64 range is clamped, as its double
    // would be; larger integers and fractions go through their double, which saturates.
    static void EntryNumber(const Element& item, Type type, BoxBaseData& note, size_t at) {
        auto integer = [&] {
            if (type == Type::INT64) {
                return static_cast<int32_t>(std::clamp<int64_t>(item.get_int64().value_unsafe(), INT32_MIN, INT32_MAX));
            }
            return ChartInt(item.get_double().value_unsafe());
        };
        switch (at) {
            case 0: note.start_time = ChartFloat(item.get_double().value_unsafe() / 1000.0); break;
            case 1: note.note_id = integer(); break;
            case 2: note.length = ChartFloat(item.get_double().value_unsafe() / 1000.0); break;
            case 4: note.midi = integer(); break;
            default: ChartFill::EntryValue(note, at, ScalarOf(item, type)); break;
        }
    }

    bool Entry(const Element& entry, BoxBaseData& note, size_t depth) {
        if (depth > kMaxDepth) return fill.TooDeep();
        size_t index = 0;
        auto value = [&](const Element& item) {
            const size_t at = index++;
            const Type type = item.type();
            if (type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE) {
                EntryNumber(item, type, note, at);
                return true;
            }
            if (type != Type::ARRAY && type != Type::OBJECT) {
                ChartFill::EntryValue(note, at, ScalarOf(item, type));
                return true;
            }
            if (!WithinDepth(item, depth + 1)) return false;
            if (at == 3) note.note_tag = TagOf(Captured(item));
            return true;
        };
        if (entry.type() == Type::ARRAY) {   // the usual entry, looped over without a detour
            for (Element item : ArrayOf(entry)) {
                if (!value(item)) return false;
            }
        } else if (!EachValue(entry, value)) {
            return false;
        }
        ChartFill::FinishEntry(note, index);
        return true;
    }

    ChartFill& fill;
};

}  // namespace

std::string DuelChartReader::TagText(const engine::JsonNode& value) {
    if (const Json* json = engine::JsonValueOf(value)) return TagOf(*json);
    return "";
}

std::optional<DuelChartContents> DuelChartReader::Read(std::string_view text, std::string_view name) {
    return ReadChart(text, name, true);
}

std::optional<DuelChartContents> DuelChartReader::ReadThroughEvents(std::string_view text, std::string_view name) {
    return ReadChart(text, name, false);
}

std::optional<DuelChartContents> DuelChartReader::ReadChart(std::string_view text, std::string_view name, bool walk) {
    DuelChartContents chart;
    std::optional<ChartFill> fill(std::in_place, chart);
    engine::JsonEventResult result;
    if (walk) {
        result = engine::WalkJson(text, [&](const simdjson::dom::element& root) { return DuelChartWalk(*fill).Root(root); });
    } else {
        DuelChartEvents events(*fill);
        result = engine::ReplayJson(text, events);
    }
    bool parsed = false;
    switch (result) {
        case engine::JsonEventResult::Done: parsed = true; break;
        case engine::JsonEventResult::Stopped: break;   // the reading says why
        case engine::JsonEventResult::NotTaken: {
            // Comments, integers beyond 64 bits or broken text: nlohmann's parser reads it, and
            // names what is wrong as it always has.
            chart = DuelChartContents();
            fill.emplace(chart);
            DuelChartEvents events(*fill);
            try {
                parsed = Json::sax_parse(text.begin(), text.end(), &events, nlohmann::detail::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/true);
            } catch (const Json::exception& e) {
                fill->error = e.what();
            }
            break;
        }
    }
    ChartFill& events = *fill;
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
