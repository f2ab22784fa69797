/*
 * Turns the text of a chart into notes and root values, and turns notes that carry a tempo into
 * intervals with running step and beat counters. Read expands the short keys, parses the result,
 * then walks tracks, segments and groups, handing each note to ReadNote. A required array that is
 * missing is thrown from any depth and caught in Read, so a half-read chart never leaves it.
 * BuildTempoIntervals is a separate step: it needs notes in order of start time, while Read
 * returns them in file order. Nothing is kept between calls.
 */
#include "songs/ShortKeyChartReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "songs/DuelChartReader.h"

namespace starcue {

namespace {

// In this order: an expansion may create text that a later pair matches, as it did in the
// files' own tools.
constexpr std::pair<std::string_view, std::string_view> Abbreviations[] = {
    {"a1", "singer"},     {"b1", "start_time"},   {"c1", "min_length"}, {"d1", "max_length"},
    {"e1", "num_note"},   {"f1", "mustHitSection"}, {"g1", "track_1"},  {"h1", "note_id"},
    {"i1", "sub_size_y"}, {"k1", "size_y"},       {"l1", "extra_notes"}, {"n1", "length"},
    {"o1", "notes"},      {"p1", "num"},          {"q1", "note_tag"},
};

// Copies the stretches between matches into a new string, so text just inserted is not searched
// again for the same pair. `from` must not be empty, or the search would never move forward.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (text.find(from) == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// Thrown by RequireArray and caught in Read, which adds the chart's name to the text and logs it.
struct MissingArray {
    std::string what;
};

// An empty array passes; an absent key or a value of another type throws. `owner` is only wording
// for the error, as in: a note has no "extra_notes" array.
engine::JsonNode RequireArray(const engine::JsonNode& parent, const char* key, const char* owner) {
    engine::JsonNode node = parent[key];
    if (!node.IsArray()) throw MissingArray{std::string(owner) + " has no \"" + key + "\" array"};
    return node;
}

SubNoteData ReadSubNote(const engine::JsonNode& node, bool extra) {
    return SubNoteData(ChartInt(node["note_id"].AsDouble(0)), ChartFloat(node["vol"].AsDouble(0)),
                       ChartFloat(node["start_time"].AsDouble(0)), ChartFloat(node["length"].AsDouble(0)),
                       extra ? ChartInt(node["offset_time"].AsDouble(0)) : 0,
                       ChartFloat(node["sub_size_y"].AsDouble(0)));
}

// Throws MissingArray when either sub note array is missing, before any field of the note is read.
// Absent numbers become 0, except the tempo.
BoxBaseData ReadNote(const engine::JsonNode& node) {
    // The sub notes are read as the format has them, then dropped.
    for (const char* key : {"notes", "extra_notes"}) {
        const engine::JsonNode subNotes = RequireArray(node, key, "a note");
        // The first letter tells the two keys apart: only "extra_notes" starts with e, and only
        // its entries have an offset_time.
        for (const engine::JsonNode sub : subNotes) (void)ReadSubNote(sub, key[0] == 'e');
    }
    BoxBaseData note;
    note.note_id = ChartInt(node["note_id"].AsDouble(0));
    note.mustHitSection = ShortKeyChartReader::ReadSideFlag(node["mustHitSection"]);
    const engine::JsonNode tag = node["note_tag"];
    note.note_tag = (tag.IsAbsent() || tag.IsNull()) ? std::string() : DuelChartReader::TagText(tag);
    note.length = ChartFloat(node["length"].AsDouble(0));
    note.start_time = ChartFloat(node["start_time"].AsDouble(0));
    const engine::JsonNode bpm = node["bpm"];
    // -1 marks a note without a tempo of its own. A stored 0 stays 0, and BuildTempoIntervals
    // skips both.
    note.bpm = (bpm.IsAbsent() || bpm.IsNull()) ? -1 : ChartInt(bpm.AsDouble(0));
    note.midi = ChartInt(node["midi"].AsDouble(0));
    return note;
}

}  // namespace

// None of the full key names contains a short form ("track_1" has an underscore before its 1), so
// keys already written in full come through unchanged.
std::string ShortKeyChartReader::ExpandAbbreviations(std::string_view text) {
    std::string expanded(text);
    for (const auto& [from, to] : Abbreviations) ReplaceAll(expanded, from, to);
    return expanded;
}

// Works on the value's text, so the number 0 becomes "0", which is neither "false" nor empty, and
// gives true.
bool ShortKeyChartReader::ReadSideFlag(const engine::JsonNode& value) {
    if (value.IsAbsent() || value.IsNull()) return false;
    std::string text = value.AsString();
    std::string lower = text;
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return !text.empty();
}

std::optional<ShortKeyChartContents> ShortKeyChartReader::Read(std::string_view text, std::string_view name) {
    const std::string expanded = ExpandAbbreviations(text);
    engine::JsonNode root = engine::JsonNode::Parse(expanded, "chart " + std::string(name));
    if (root.IsAbsent()) return std::nullopt;  // the parser logged why

    ShortKeyChartContents chart;
    try {
        // The only root value that must exist. The numbers after it fall back to 0 when absent,
        // and for the tempo that leads to the replacement further down.
        const engine::JsonNode tracks = RequireArray(root, "track_1", "the chart");
        chart.minLength = ChartInt(root["min_length"].AsDouble(0));
        chart.numNote = ChartInt(root["num_note"].AsDouble(0));
        chart.bpm = ChartInt(root["bpm"].AsDouble(0));
        chart.offsetSpeed = ChartFloat(root["speed_offset"].AsDouble(0));
        for (const engine::JsonNode segment : tracks) {
            const engine::JsonNode groups = RequireArray(segment, "notes", "a segment");
            for (const engine::JsonNode group : groups) {
                // Notes of all segments and groups end up in one flat list; which group a note
                // came from is not kept.
                for (const engine::JsonNode note : group) chart.notes.push_back(ReadNote(note));
            }
        }
    } catch (const MissingArray& missing) {
        engine::Log::Error("cannot read chart " + std::string(name) + ": " + missing.what);
        return std::nullopt;
    }

    // A bad tempo does not reject the chart, unlike a missing array: the notes are kept and only
    // the tempo is replaced.
    if (chart.bpm <= 0) {
        engine::Log::Error("chart " + std::string(name) + " has no valid tempo (\"bpm\" " + std::to_string(chart.bpm) +
                           "); using " + std::to_string(BPMInfo::FALLBACK_BPM));
        chart.bpm = BPMInfo::FALLBACK_BPM;
    }
    return chart;
}

// Each tempo note ends one interval and starts the next. A beat lasts 60 / bpm seconds and a step
// is a quarter of it, so seconds times bpm gives beats when divided by 60 and steps when divided
// by 15. Without a tempo note the result is empty.
std::vector<BPMInfo> ShortKeyChartReader::BuildTempoIntervals(std::span<const BoxBaseData> sortedNotes, int32_t bpm) {
    std::vector<BPMInfo> intervals;
    for (const BoxBaseData& note : sortedNotes) {
        if (note.bpm <= 0) continue;
        if (intervals.empty()) {
            // The stretch from 0 to the first tempo note runs at the chart's own tempo, `bpm`.
            intervals.emplace_back(0.f, note.start_time, bpm, note.bpm);
            continue;
        }
        BPMInfo& previous = intervals.back();
        BPMInfo next(previous.endTime, note.start_time, previous.toBpm, note.bpm);
        // Example: an interval from 0 to 2 seconds at 120 gives 240, so the next one starts at
        // step 16 and beat 4.
        const double elapsed = (double(previous.endTime) - previous.startTime) * previous.fromBpm;
        next.curStepAtStartTime = ChartInt(double(previous.curStepAtStartTime) + std::trunc(elapsed / 15.0));
        next.curBeatAtStartTime = ChartInt(double(previous.curBeatAtStartTime) + std::trunc(elapsed / 60.0));
        // Fractions are cut off per interval and not carried on: 1.5 seconds at 150 give 225,
        // which is 15 steps and 3 beats, not 3.75.
        const double span = (double(next.endTime) - next.startTime) * next.fromBpm;
        next.curStepAtEndTime = ChartInt(std::trunc(span / 15.0) + next.curStepAtStartTime);
        next.curBeatAtEndTime = ChartInt(std::trunc(span / 60.0) + next.curBeatAtStartTime);
        // The first interval is created without end counters, so they are filled in here from its
        // successor's start. This must happen before the push_back, which may move the elements
        // and leave `previous` dangling.
        if (previous.curBeatAtEndTime == 0) previous.curBeatAtEndTime = next.curBeatAtStartTime;
        if (previous.curStepAtEndTime == 0) previous.curStepAtEndTime = next.curStepAtStartTime;
        intervals.push_back(next);
    }
    if (!intervals.empty()) {
        const BPMInfo last = intervals.back();
        // The last tempo holds from the last tempo note onwards, so both tempos are the same and
        // the end is open.
        BPMInfo closing(last.endTime, static_cast<float>(BPMInfo::OPEN_END), last.toBpm, last.toBpm);
        closing.curStepAtStartTime = last.curStepAtEndTime;
        closing.curBeatAtStartTime = last.curBeatAtEndTime;
        closing.curStepAtEndTime = BPMInfo::OPEN_END;
        closing.curBeatAtEndTime = BPMInfo::OPEN_END;
        intervals.push_back(closing);
    }
    return intervals;
}

}  // namespace starcue
