// The demo content generator: writes the game's built-in songs (catalogues, charts, audio), the
// demo stage with its three singers (sprite sheets and animator controllers) into a folder.
// Everything is made here from numbers; the same program always writes the same bytes.
//
//   starcue-content <output folder>      (the repository's resources/ is its committed output)
//   starcue-content --server <folder> <base address>
//                                        a demo content server folder: catalogues naming the
//                                        base address, a song that is not built in (a stage
//                                        bundle per difficulty), its week pack, a character
//                                        bundle and a picture; serve it with any static web
//                                        server (python3 -m http.server) at that address
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/BundleWriter.h"
#include "tools/content/AudioSynth.h"
#include "tools/content/Cosmetics.h"
#include "tools/content/PlayLook.h"
#include "tools/content/PngWriter.h"
#include "tools/content/StageSequences.h"
#include "tools/content/TutorialCanvases.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace starcue::content {
namespace {

// --- files -------------------------------------------------------------------------------------

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // Creates the missing parent folders on each write, so callers can name nested paths such as
    // "Level" or "chars" without preparing them.
    fs::create_directories(file.parent_path());
    // Binary mode stops the runtime from translating line ends. Text files pass through here too,
    // so their newlines stay single bytes on every platform.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays in its failed state through write, so this one check
    // reports a bad path as well as a failed write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteText(const fs::path& file, const std::string& text) {
    WriteBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// Json is the ordered variant, so keys come out in the order the code inserted them; moving an
// assignment changes the bytes of the file. The closing newline is added here, not by the callers.
void WriteJson(const fs::path& file, const Json& json, int indent) { WriteText(file, json.dump(indent) + "\n"); }

// Milliseconds with at most three decimals, so the charts stay short and exact.
double Ms(double seconds) { return std::round(seconds * 1000.0 * 1000.0) / 1000.0; }

// --- songs -------------------------------------------------------------------------------------

enum class ChartFormat { Duel, ShortKey };

// A tempo that starts at the given zero-based section and lasts until the next change. Echo Lane's
// {4, 150}, {8, 100} with a base of 120 gives 120 for sections 0 to 3, 150 for 4 to 7 and 100 for
// 8 to 11.
struct TempoChange {
    int section;
    int bpm;
};

// One row of the song table. The rows are filled by position, so a field that is added, removed or
// moved here needs the same change in every row, and in DownloadableSong.
struct SongSpec {
    std::string id;
    std::string title;
    std::string singer;
    int week;
    int bpm;
    // An even count gives every opponent phrase its answer: 12 sections leave 1 to 10 for content,
    // which is five phrases sung twice.
    int sections;  // of four beats; the first is a count-in, the last an outro
    bool hasVocal;
    ChartFormat format;
    // Each section index must be below the section count, because DuelChart uses it to index the
    // finished chart without a check.
    std::vector<TempoChange> tempoChanges;
    bool longNotes;
    // Read by DuelChart alone; the short-key form writes no events.
    bool events;
    int root;  // midi note of the key
    uint32_t seed;
    // Written to the duel charts. The short-key form stores a fixed segment speed of 1 instead.
    float speed;
};

// The order of this table matters: Generate picks songs 0, 1 and 4 by index for the extra
// catalogues, and Catalogue names two ids of this table as new and hot.
const std::vector<SongSpec>& Songs() {
    // A function-local static is built once and never moves, which lets callers keep pointers to
    // its songs and compare songs by address.
    static const std::vector<SongSpec> songs = {
        {"tutorial", "Tutorial", "Vox", 1, 100, 10, true, ChartFormat::Duel, {}, false, false, 60, 11, 1.f},
        {"neon-ride", "Neon Ride", "Vox", 1, 120, 12, true, ChartFormat::Duel, {}, true, false, 62, 23, 1.1f},
        {"echo-lane", "Echo Lane", "Vox", 1, 120, 12, true, ChartFormat::Duel, {{4, 150}, {8, 100}}, false, true, 57, 37, 1.2f},
        {"pocket-bell", "Pocket Bell", "Lumi", 2, 110, 11, false, ChartFormat::ShortKey, {}, false, false, 64, 41, 1.f},
        {"star-crossing", "Star Crossing", "Vox", 2, 140, 14, false, ChartFormat::Duel, {}, true, false, 59, 53, 1.3f},
    };
    return songs;
}

// A note exists in two states: inside a stored phrase it has a slot but no time yet, and MakeChart
// fills in the time when it copies the note into a section.
struct Note {
    double seconds;
    int lane;
    // In seconds; zero marks an ordinary note that is not held.
    double lengthSeconds;
    int midi;
    int slot;  // eighth of its section, 0 to 7
};

// Four beats at one tempo. MakeChart makes these in playing order, each starting where the one
// before it ends.
struct Section {
    double startSeconds;
    int bpm;
    // True just in the section where a tempo change begins; later sections at the same new tempo
    // have it false.
    bool changeBpm;
    // True for the player's answers; false for the opponent's phrases and also for the empty
    // count-in and outro.
    bool mustHit;
    std::vector<Note> notes;  // the hard chart's notes
};

struct Chart {
    std::vector<Section> sections;
    // The end of the last section, outro included. Sound adds its ring-out on top of this.
    double seconds = 0;
};

// Deterministic choices for melodies.
struct Dice {
    uint32_t state;
    uint32_t Next() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed yields the same sequence
        // on every platform.
        state = state * 1664525u + 1013904223u;
        // Drops the weakest bits. With an odd multiplier and an odd increment the lowest bit of
        // the state just alternates, so Below(2) without this shift would give a strict 0, 1, 0, 1
        // pattern.
        return state >> 8;
    }
    // Gives 0 to n - 1. n must be positive, since zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// Semitones above the key note for scale degrees 0 to 6. Higher degrees wrap around and add an
// octave: degree 8 is entry 1 plus 12, so 14 semitones up.
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// The hard chart: the opponent sings a phrase, the player answers with the same phrase. Every
// beat has a note, some off-beats too; easier charts keep only some beats.
Chart MakeChart(const SongSpec& song) {
    Chart chart;
    // The generator is local and starts from the song's seed, so the result depends on the spec
    // alone. An added or removed draw anywhere below changes every later note of the song, and
    // with it the charts and the audio.
    Dice dice{song.seed};
    int bpm = song.bpm;
    double t = 0;
    std::vector<std::vector<Note>> phrases;
    for (int s = 0; s < song.sections; ++s) {
        Section section{t, bpm, false, false, {}};
        // The change is applied before the eighth length is computed, so the new tempo already
        // governs the section it is attached to.
        for (const auto& change : song.tempoChanges) {
            if (change.section == s) {
                bpm = change.bpm;
                section.bpm = bpm;
                section.changeBpm = true;
            }
        }
        bool content = s > 0 && s < song.sections - 1;
        // Sections 1 and 2 share phrase 0, sections 3 and 4 share phrase 1, and so on. The value
        // has no meaning in the count-in and the outro, where it is not used.
        int phrase = (s - 1) / 2;
        section.mustHit = content && (s - 1) % 2 == 1;
        // Half a beat in seconds: 60 / bpm / 2. At 120 this is 0.25.
        double eighth = 30.0 / bpm;
        if (content && !section.mustHit) {
            std::vector<Note> notes;
            // The melody starts on degree 2, 3 or 4, near the middle of the range it may wander
            // in.
            int degree = 2 + dice.Below(3);
            for (int slot = 0; slot < 8; ++slot) {
                bool onBeat = slot % 2 == 0;
                // Slots on the beat skip this test and spend no draw on it, so each phrase has at
                // least its four beat notes. Off-beats are dropped about half the time. In
                // long-note songs slot 7 is dropped as well, because the held note of slot 6 runs
                // into it.
                if (!onBeat && (dice.Below(2) == 0 || (song.longNotes && slot == 7))) continue;
                // Moves the melody by -2 to +2 degrees. The clamp to 0 to 9 keeps the table index
                // valid and the highest note at 16 semitones above the root (degree 9 is entry 2,
                // so 4, plus 12).
                degree = std::clamp(degree + dice.Below(5) - 2, 0, 9);
                int midi = song.root + kMajor[degree % 7] + 12 * (degree / 7);
                // One and a half eighths, so the hold ends halfway through slot 7: at 120 it lasts
                // 0.375 seconds and still leaves a gap before the next section.
                double length = song.longNotes && slot == 6 ? eighth * 1.5 : 0.0;
                // The lane follows the pitch: degree modulo 4, so equal pitches share a lane and
                // neighbouring degrees fall in different ones. The time stays 0 until the phrase
                // is placed.
                notes.push_back({0, degree % 4, length, midi, slot});
            }
            // Phrases are appended in the order they are sung, so the index computed above finds
            // this one now and again in the next section.
            phrases.push_back(notes);
        }
        if (content) {
            // Copies each note, because the stored phrase is placed twice, at two different times.
            for (Note n : phrases[static_cast<size_t>(phrase)]) {
                // Times come from the slot, not from the opponent's seconds, so an answer keeps
                // its rhythm across a tempo change. In Echo Lane slot 2 of section 3 falls 0.5
                // seconds into it at 120, and the same note in section 4 falls 0.4 seconds into it
                // at 150.
                n.seconds = t + n.slot * eighth;
                section.notes.push_back(n);
            }
        }
        chart.sections.push_back(section);
        // Four beats at this section's tempo. Echo Lane adds up to 4 x 2.0 + 4 x 1.6 + 4 x 2.4 =
        // 24 seconds.
        t += 4 * 60.0 / bpm;
    }
    chart.seconds = t;
    return chart;
}

// Each difficulty keeps a subset of the next harder one. As MakeChart never skips a beat, a
// content section has exactly two notes on easy and four on normal.
bool KeptAt(int difficulty, int slot) {
    if (difficulty == 0) return slot == 0 || slot == 4;  // easy: two beats a section
    if (difficulty == 1) return slot % 2 == 0;           // normal: every beat
    return true;                                         // hard: every note
}

// Normal has no suffix, so its chart file carries the plain song id, such as "neon-ride.json"
// beside "neon-ride-easy.json" and "neon-ride-hard.json".
const char* Suffix(int difficulty) { return difficulty == 0 ? "-easy" : difficulty == 1 ? "" : "-hard"; }

// Turns the hard chart into one difficulty's file by filtering its notes; timing and sections are
// the same for all three, which is why one recording fits them all.
Json DuelChart(const SongSpec& song, const Chart& chart, int difficulty) {
    Json sections = Json::array();
    for (const Section& s : chart.sections) {
        // Sections left without notes are still written, so positions in the array match the
        // chart's section numbers and the count-in keeps its place in time.
        Json notes = Json::array();
        for (const Note& n : s.notes) {
            if (!KeptAt(difficulty, n.slot)) continue;
            double length = difficulty == 0 ? 0.0 : n.lengthSeconds;  // easy has no long notes
            // The entry is read by position: time and hold length in milliseconds around the lane,
            // then a text field and the pitch.
            notes.push_back(Json::array({Ms(n.seconds), n.lane, Ms(length), "", n.midi}));
        }
        Json section;
        section["sectionBeats"] = 4;
        section["typeOfSection"] = 0;
        section["mustHitSection"] = s.mustHit;
        section["gfSection"] = false;
        section["altAnim"] = false;
        section["changeBPM"] = s.changeBpm;
        section["bpm"] = s.bpm;
        section["sectionNotes"] = std::move(notes);
        sections.push_back(std::move(section));
    }
    Json level;
    level["song"] = song.title;
    // The tempo the song starts with; later tempos are found in the sections.
    level["bpm"] = song.bpm;
    level["speed"] = song.speed;
    // These names are ids from Singers(), the same three that Stage places.
    level["player1"] = "bf";
    level["player2"] = "dad";
    level["gfVersion"] = "gf";
    level["stage"] = song.id;
    level["notes"] = std::move(sections);
    if (song.events) {
        // Version-2 chart events: a zoom at each tempo change, a "hey" before the outro.
        Json events = Json::array();
        for (const auto& change : song.tempoChanges) {
            double at = chart.sections[static_cast<size_t>(change.section)].startSeconds;
            // An event is a time followed by a list of actions, hence the nested arrays, and the
            // amounts are strings. Echo Lane gets its two zooms at 8000 and 14400 ms.
            events.push_back(Json::array({Ms(at), Json::array({Json::array({"Add Camera Zoom", "0.05", "0.03"})})}));
        }
        // The last section is the outro, so its start is where the last answer ends: 21.6 seconds
        // in Echo Lane.
        double outro = chart.sections.back().startSeconds;
        // "hey" matches the named animation of "bf" in Singers() and the state that Controller
        // builds from it; the words must stay equal.
        events.push_back(Json::array({Ms(outro), Json::array({Json::array({"Play Animation", "hey", "bf"})})}));
        level["events"] = std::move(events);
    }
    Json root;
    root["song"] = std::move(level);
    return root;
}

// The older chart form: tracks of note groups, times in seconds, keys abbreviated.
std::string ShortKeyChart(const SongSpec& song, const Chart& chart, int difficulty) {
    // One group per section that still has notes after filtering.
    Json groups = Json::array();
    int count = 0;
    for (const Section& s : chart.sections) {
        Json group = Json::array();
        for (const Note& n : s.notes) {
            if (!KeptAt(difficulty, n.slot)) continue;
            Json note;
            note["h1"] = n.lane;
            note["f1"] = s.mustHit;
            // Rounded to microseconds, so the text holds no long floating-point tails.
            note["n1"] = std::round((difficulty == 0 ? 0.0 : n.lengthSeconds) * 1e6) / 1e6;
            note["b1"] = std::round(n.seconds * 1e6) / 1e6;
            note["midi"] = n.midi;
            note["o1"] = Json::array();
            note["l1"] = Json::array();
            group.push_back(std::move(note));
            ++count;
        }
        // Unlike the duel form, empty sections are left out here. Nothing is lost, since each note
        // carries its absolute time and its side.
        if (!group.empty()) groups.push_back(std::move(group));
    }
    // A single segment spans the whole song.
    Json segment;
    segment["start_time"] = 0;
    // Rounded up to whole seconds, so the segment does not end before the music does.
    segment["end_time"] = static_cast<int>(std::ceil(chart.seconds));
    segment["offset_time"] = 0;
    segment["speed"] = 1;
    segment["segment_name"] = "main";
    segment["o1"] = std::move(groups);
    Json root;
    root["c1"] = 0;
    // The notes written for this difficulty, not those of the hard chart.
    root["e1"] = count;
    root["bpm"] = song.bpm;
    root["speed_offset"] = 0;
    root["g1"] = Json::array({std::move(segment)});
    return root.dump() + "\n";
}

// Builds the score for the synthesizer from the unfiltered hard chart, so every difficulty plays
// against the same melody.
SongSound Sound(const SongSpec& song, const Chart& chart) {
    static const int progression[4] = {0, 7, 9, 5};  // I V vi IV
    SongSound sound;
    sound.seconds = chart.seconds + 1.0;  // a second of ring-out
    for (size_t i = 0; i < chart.sections.size(); ++i) {
        const Section& s = chart.sections[i];
        sound.sections.push_back({s.startSeconds, 4, static_cast<double>(s.bpm)});
        // The chord root lies an octave below the key and moves one step through the progression
        // per section, count-in and outro included. With root 62 the sections start 50, 57, 59, 55
        // and then repeat.
        sound.chordRoots.push_back(song.root - 12 + progression[i % 4]);
        for (size_t k = 0; k < s.notes.size(); ++k) {
            const Note& n = s.notes[k];
            // The last note of a section has no successor, so it is measured against the section's
            // end.
            double next = k + 1 < s.notes.size() ? s.notes[k + 1].seconds : s.startSeconds + 4 * 60.0 / s.bpm;
            // A note sounds until the next one but at most one beat, unless its hold is longer;
            // the factor leaves a small gap so repeated pitches stay apart. At 120, a gap of one
            // eighth gives 0.25 x 0.85 = 0.2125 seconds, and a gap of a beat or more gives 0.425.
            double length = std::max(n.lengthSeconds, std::min(next - n.seconds, 60.0 / s.bpm)) * 0.85;
            // The opponent sings an octave below the player, so the two turns of one phrase can be
            // told apart by ear.
            sound.melody.push_back({n.seconds, length, n.midi + (s.mustHit ? 0 : -12), s.mustHit});
        }
    }
    return sound;
}

// One entry of a catalogue, described as built in. DownloadableCatalogueSong starts from the same
// entry and overwrites what differs.
Json CatalogueSong(const SongSpec& song, bool ads) {
    Json s;
    std::string week = "week" + std::to_string(song.week);
    // A display name packed from several parts with " - " between them; the unused parts stay as
    // separators. Neon Ride begins with the check mark and "1 - Neon Ride - Vox - week1".
    s["name"] = std::string("\u2611") + std::to_string(song.week) + " - " + song.title + " - " + song.singer + " - " + week +
                " -  - " + " - ";
    s["songName"] = song.title;
    s["singer"] = song.singer;
    s["id"] = song.id;
    s["fileId"] = "";
    s["speedMultipleEasy"] = 0.8;
    s["speedMultiple"] = 1;
    s["speedMultipleHard"] = 1.2;
    s["speedMultipleHell"] = 1.4;
    s["hasVocal"] = song.hasVocal;
    s["week"] = song.week;
    s["weekId"] = week;
    s["isIncludeInBuild"] = true;
    s["unlockType"] = song.id == "tutorial" ? 0 : 1;
    // The ads flag sets both the type and the cost, so the same song can be listed free in one
    // catalogue and for an ad in another.
    s["songType"] = ads ? 1 : 0;
    s["unlock"] = song.id == "tutorial" || song.id == "neon-ride";
    s["hasSongData"] = true;
    s["costAds"] = ads ? 1 : 0;
    s["songNameUnicode"] = song.title;
    s["singerUnicode"] = song.singer;
    return s;
}

// Takes pointers so that songs are not copied; they must not be null and point into the static
// song tables.
Json Catalogue(const std::vector<const SongSpec*>& songs, bool ads, bool withWeeks) {
    Json list = Json::array();
    for (const SongSpec* song : songs) list.push_back(CatalogueSong(*song, ads));
    Json data;
    data["listSong"] = std::move(list);
    // The new and hot lists are the same in every catalogue, whichever songs are passed in.
    data["listNewSongsID"] = Json::array({"star-crossing"});
    data["listHotSongsID"] = Json::array({"neon-ride"});
    Json weeks = Json::array();
    // The entries are appended in week order. GenerateServer extends week 2 through index 1, so a
    // week inserted before it would shift that edit to the wrong entry.
    if (withWeeks) {
        weeks.push_back({{"weekId", "week1"}, {"nextWeeksId", {"week2"}}, {"previousWeeksId", Json::array()},
                         {"nextWeeksIdCanUnlock", {"week2"}}});
        weeks.push_back({{"weekId", "week2"}, {"nextWeeksId", Json::array()}, {"previousWeeksId", {"week1"}},
                         {"nextWeeksIdCanUnlock", Json::array()}});
    }
    data["weeksRelationships"] = std::move(weeks);
    // Left empty for the built-in catalogues; GenerateServer fills it in for its own.
    data["cloudSongDataUrl"] = "";
    return data;
}

// --- singers -----------------------------------------------------------------------------------

struct Palette {
    // Filled by position in the singer table. The accent colours the microphone and the direction
    // arrow.
    Rgba body, head, limbs, accent;
};

// Also filled by position: Frames lists the arms, bob and lean first and leaves the rest at these
// defaults.
struct Pose {
    float leftArm = 200, rightArm = -20;  // degrees, 0 pointing right, counter-clockwise
    // Moves the hips and all above them while the feet stay put, so the legs shorten or stretch
    // with it.
    float bob = 0;                        // pixels down
    float lean = 0;                       // pixels sideways at the head
    // -1 shows none; 0 to 3 are left, down, up and right, in the order of kDirectionWords.
    int arrow = -1;                       // direction shown above the head
    bool miss = false;
    bool mouthOpen = false;
};

constexpr int kFrameW = 120, kFrameH = 160;

// Halves each channel and adds a bluish offset. The largest result is 255 / 2 + 70 = 197, so the
// narrowing to a byte cannot overflow. The colour 60, 140, 230 becomes 70, 90, 185.
Rgba Dim(Rgba c) { return {static_cast<uint8_t>(c.r / 2 + 40), static_cast<uint8_t>(c.g / 2 + 20), static_cast<uint8_t>(c.b / 2 + 70), c.a}; }

// Paints one pose into the cell whose top left corner is (ox, oy). Later shapes cover earlier
// ones, so the order is legs, body, arms, head, face and arrow.
void DrawSinger(Canvas& canvas, int ox, int oy, Palette p, const Pose& pose) {
    // The palette is passed by value, so the dimming stays within this one frame.
    if (pose.miss) p = {Dim(p.body), Dim(p.head), Dim(p.limbs), Dim(p.accent)};
    float cx = ox + kFrameW / 2.f, base = static_cast<float>(oy + kFrameH - 4);
    // y grows downwards, so subtracting goes up the figure. Without bob the hips are at oy + 112,
    // the shoulders at oy + 72 and the head's centre at oy + 52.
    float hipY = base - 44 + pose.bob, shoulderY = hipY - 40;
    float headX = cx + pose.lean, headY = shoulderY - 20;
    canvas.Line(cx - 10, hipY, cx - 14, base, 9, p.limbs);
    canvas.Line(cx + 10, hipY, cx + 14, base, 9, p.limbs);
    canvas.FillEllipse(cx + pose.lean / 2, hipY - 20, 22, 28, p.body);
    auto arm = [&](float sx, float degrees, bool mic) {
        float rad = degrees * 3.14159265f / 180.f;
        // The sine is subtracted because y points down; positive angles therefore raise the hand,
        // and 90 degrees puts it 30 pixels straight above the shoulder.
        float hx = sx + std::cos(rad) * 30, hy = shoulderY - std::sin(rad) * 30;
        canvas.Line(sx, shoulderY, hx, hy, 8, p.limbs);
        if (mic) canvas.FillEllipse(hx, hy, 6, 6, p.accent);
    };
    arm(cx - 16, pose.leftArm, false);
    arm(cx + 16, pose.rightArm, true);
    canvas.FillEllipse(headX, headY, 19, 18, p.head);
    Rgba eye{30, 30, 40, 255};
    // A miss has its own face, crossed eyes and a slanted mouth, and ignores mouthOpen.
    if (pose.miss) {
        for (float ex : {headX - 7, headX + 7}) {
            canvas.Line(ex - 3, headY - 6, ex + 3, headY, 2, eye);
            canvas.Line(ex - 3, headY, ex + 3, headY - 6, 2, eye);
        }
        canvas.Line(headX - 6, headY + 10, headX + 6, headY + 7, 2, eye);
    } else {
        canvas.FillEllipse(headX - 7, headY - 3, 2.5f, 3.5f, eye);
        canvas.FillEllipse(headX + 7, headY - 3, 2.5f, 3.5f, eye);
        if (pose.mouthOpen) canvas.FillEllipse(headX, headY + 8, 5, 4, eye);
        else canvas.Line(headX - 5, headY + 8, headX + 5, headY + 8, 2, eye);
    }
    if (pose.arrow >= 0) {
        Rgba a = pose.miss ? Rgba{120, 110, 140, 255} : p.accent;
        // The arrow follows the head sideways but keeps a fixed height, from oy + 6 to oy + 30, so
        // it does not jump with the bob.
        float ax = headX, ay = static_cast<float>(oy + 18), r = 12;
        switch (pose.arrow) {
            case 0: canvas.FillTriangle(ax - r, ay, ax + r, ay - r, ax + r, ay + r, a); break;
            case 1: canvas.FillTriangle(ax, ay + r, ax - r, ay - r, ax + r, ay - r, a); break;
            case 2: canvas.FillTriangle(ax, ay - r, ax - r, ay + r, ax + r, ay + r, a); break;
            default: canvas.FillTriangle(ax + r, ay, ax - r, ay - r, ax - r, ay + r, a); break;
        }
    }
}

struct Frame {
    std::string name;
    Pose pose;
};

struct SingerSpec {
    std::string id;
    Palette palette;
    // Selects a left and a right dance instead of the single idle. SingerEntity tells dancers by
    // an id that begins with "gf", so the flag and the id have to agree.
    bool dancer;
    std::string special;  // the named animation
};

// Indexed by direction. The words become frame names in the sheet and sprite references in the
// clips, so both sides take them from here.
const char* kDirectionWords[4] = {"left", "down", "up", "right"};

// Lists the cells of a singer's sheet in drawing order: 12 for an ordinary singer, 14 for a
// dancer. Controller refers to them by name, so a frame renamed here must be renamed there.
std::vector<Frame> Frames(const SingerSpec& singer) {
    std::vector<Frame> frames;
    if (singer.dancer) {
        frames.push_back({"danceLeft0", {200, -20, 0, -6}});
        frames.push_back({"danceLeft1", {210, -10, 4, -9}});
        frames.push_back({"danceRight0", {200, -20, 0, 6}});
        frames.push_back({"danceRight1", {190, -30, 4, 9}});
    } else {
        frames.push_back({"idle0", {200, -20, 0, 0}});
        frames.push_back({"idle1", {205, -25, 3, 0}});
    }
    // One row per direction, with the arrow number equal to the row. Arms and body move towards
    // the sung direction: left and right lean by 8 pixels, down sinks by 8 and up rises by 4.
    const Pose sing[4] = {{170, 190, 0, -8, 0, false, true}, {230, -60, 8, 0, 1, false, true},
                          {200, 80, -4, 0, 2, false, true}, {200, 10, 0, 8, 3, false, true}};
    for (int d = 0; d < 4; ++d) frames.push_back({kDirectionWords[d], sing[d]});
    for (int d = 0; d < 4; ++d) {
        // The miss frames reuse the sing poses, so a change to a pose above carries over to its
        // miss.
        Pose miss = sing[d];
        miss.miss = true;
        miss.mouthOpen = false;
        frames.push_back({std::string("miss ") + kDirectionWords[d], miss});
    }
    frames.push_back({singer.special + "0", {120, 60, 0, 0, -1, false, true}});
    frames.push_back({singer.special + "1", {140, 40, -3, 0, -1, false, true}});
    return frames;
}

// The first three are the singers that stand on every stage; WriteCharacters looks up entries by
// id and fails if one is gone.
const std::vector<SingerSpec>& Singers() {
    static const std::vector<SingerSpec> singers = {
        {"bf", {{60, 140, 230, 255}, {250, 220, 190, 255}, {40, 60, 120, 255}, {90, 220, 255, 255}}, false, "hey"},
        {"dad", {{150, 70, 190, 255}, {235, 205, 185, 255}, {70, 30, 90, 255}, {255, 120, 200, 255}}, false, "taunt"},
        {"gf", {{225, 70, 90, 255}, {250, 225, 200, 255}, {110, 40, 50, 255}, {255, 210, 90, 255}}, true, "cheer"},
        // The selectable singers of each role besides the stage's own.
        {"bf-neon", {{40, 200, 190, 255}, {250, 220, 190, 255}, {20, 90, 100, 255}, {255, 90, 220, 255}}, false, "hey"},
        {"bf-sun", {{250, 160, 40, 255}, {245, 210, 170, 255}, {130, 70, 20, 255}, {255, 240, 120, 255}}, false, "hey"},
        {"bf-star", {{250, 230, 90, 255}, {240, 200, 160, 255}, {90, 60, 150, 255}, {120, 200, 255, 255}}, false, "hey"},
        {"gf-mint", {{110, 220, 160, 255}, {250, 225, 200, 255}, {40, 110, 80, 255}, {250, 250, 250, 255}}, true, "cheer"},
        {"gf-rose", {{240, 120, 170, 255}, {245, 215, 195, 255}, {120, 40, 80, 255}, {255, 230, 120, 255}}, true, "cheer"},
        {"op-storm", {{90, 110, 200, 255}, {220, 210, 220, 255}, {40, 40, 90, 255}, {240, 250, 120, 255}}, false, "taunt"},
        {"op-ember", {{200, 60, 40, 255}, {235, 195, 170, 255}, {80, 20, 20, 255}, {255, 170, 60, 255}}, false, "taunt"},
    };
    return singers;
}

// Escapes text for an attribute in double quotes, where these three characters are the ones that
// matter. Working character by character keeps the ampersands it adds from being escaped again.
std::string Xml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else if (c == '<') out += "&lt;";
        else out += c;
    }
    return out;
}

// Writes the picture and its atlas together, from the same coordinates, so the named rectangles
// match what was drawn.
void WriteSheet(const fs::path& out, const SingerSpec& singer) {
    auto frames = Frames(singer);
    const int columns = 4;
    // Division rounded up: 12 frames need 3 rows, and 14 need (14 + 3) / 4 = 4, the last one
    // partly empty.
    int rows = static_cast<int>((frames.size() + columns - 1) / columns);
    Canvas canvas(columns * kFrameW, rows * kFrameH);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + singer.id + ".png\">\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        // Cells fill row by row: frame 5 is column 1 of row 1, so x = 120 and y = 160.
        int x = static_cast<int>(i % columns) * kFrameW, y = static_cast<int>(i / columns) * kFrameH;
        DrawSinger(canvas, x, y, singer.palette, frames[i].pose);
        xml += "  <SubTexture name=\"" + Xml(frames[i].name) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(kFrameW) + "\" height=\"" + std::to_string(kFrameH) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    WriteBytes(out / "chars" / (singer.id + ".png"), canvas.EncodePng());
    WriteText(out / "chars" / (singer.id + ".xml"), xml);
}

// Keys name a frame as sheet, "#" and frame name, for example "chars/bf#idle0". The part after "#"
// has to be a name in the sheet's atlas.
Json SpriteKeys(const std::string& sheet, const std::vector<std::pair<float, std::string>>& keys) {
    Json list = Json::array();
    for (const auto& [time, frame] : keys) list.push_back({{"time", time}, {"sprite", sheet + "#" + frame}});
    return Json::array({{{"path", ""}, {"keys", std::move(list)}}});
}

// The length may go beyond the last key, which leaves that frame time to be seen: the 0.5 second
// dance shows its second frame from 0.25 on.
Json ClipJson(const std::string& sheet, const std::string& name, float length, bool loop,
              const std::vector<std::pair<float, std::string>>& keys) {
    return {{"name", name}, {"length", length}, {"loop", loop}, {"frameRate", 24}, {"sprites", SpriteKeys(sheet, keys)}};
}

Json Transition(const std::string& to, const std::string& parameter) {
    return {{"to", to}, {"conditions", Json::array({{{"parameter", parameter}, {"mode", "if"}}})}};
}

// The singer's state machine: an idle (or a left-right dance), a pose per sing direction that
// holds until the next idle beat, a looping hold pose per direction, a miss pose per direction
// and one named animation that returns to the idle.
Json Controller(const SingerSpec& singer) {
    std::string sheet = "chars/" + singer.id;
    Json parameters = Json::array({{{"name", "Idle"}, {"type", "trigger"}}, {{"name", "IdleSpeed"}, {"type", "float"}, {"default", 1}}});
    // Sixteen triggers, each kind followed by the direction digit, such as "SingLongStart2" for
    // holding up.
    for (const char* kind : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
        for (int d = 0; d < 4; ++d) parameters.push_back({{"name", kind + std::to_string(d)}, {"type", "trigger"}});

    Json clips = Json::array();
    Json states = Json::array();
    Json any = Json::array();
    // The state the singer starts in, which the "Idle" trigger and the end of the named animation
    // also lead to.
    std::string idleState = singer.dancer ? "danceRight" : "idle";
    if (singer.dancer) {
        // The left dance has to come first: Generate exports clip 0 as the stand-alone idle clip
        // and names it after the left dance.
        for (const char* side : {"danceLeft", "danceRight"}) {
            std::string s = side;
            clips.push_back(ClipJson(sheet, s, 0.5f, false, {{0.f, s + "0"}, {0.25f, s + "1"}}));
            // Just the idle and dance states are tied to IdleSpeed, so changing it does not alter
            // sing, hold or miss poses.
            states.push_back({{"name", s}, {"clip", s}, {"speedParameter", "IdleSpeed"}});
        }
    } else {
        clips.push_back(ClipJson(sheet, "idle", 1.f, true, {{0.f, "idle0"}, {0.5f, "idle1"}}));
        states.push_back({{"name", "idle"}, {"clip", "idle"}, {"speedParameter", "IdleSpeed"}});
    }
    any.push_back(Transition(idleState, "Idle"));
    for (int d = 0; d < 4; ++d) {
        // States and triggers use the digit, clips and frames the word.
        std::string word = kDirectionWords[d], digit = std::to_string(d);
        clips.push_back(ClipJson(sheet, "sing " + word, 0.4f, false, {{0.f, word}}));
        // Both keys show the same frame; the clip differs from the sing clip by looping, so it can
        // last as long as the note is held.
        clips.push_back(ClipJson(sheet, "hold " + word, 0.2f, true, {{0.f, word}, {0.1f, word}}));
        clips.push_back(ClipJson(sheet, "miss " + word, 0.4f, false, {{0.f, "miss " + word}}));
        states.push_back({{"name", "sing" + digit}, {"clip", "sing " + word}});
        states.push_back({{"name", "hold" + digit}, {"clip", "hold " + word}});
        states.push_back({{"name", "miss" + digit}, {"clip", "miss " + word}});
        any.push_back(Transition("sing" + digit, "Sing" + digit));
        any.push_back(Transition("hold" + digit, "SingLongStart" + digit));
        // The end of a hold goes back to the plain sing pose, not to the idle, so the pose stays
        // until the next "Idle" trigger.
        any.push_back(Transition("sing" + digit, "SingLongEnd" + digit));
        any.push_back(Transition("miss" + digit, "MissNote" + digit));
    }
    std::string special = singer.special;
    clips.push_back(ClipJson(sheet, singer.id + "-" + special, 0.8f, false, {{0.f, special + "0"}, {0.4f, special + "1"}}));
    // No trigger leads into this state. It leaves by itself, with no condition, once its clip has
    // played through.
    states.push_back({{"name", special},
                      {"clip", singer.id + "-" + special},
                      {"transitions", Json::array({{{"to", idleState}, {"exitTime", 1}, {"conditions", Json::array()}}})}});
    Json layer = {{"name", "Base Layer"}, {"defaultState", idleState}, {"states", std::move(states)}, {"anyState", std::move(any)}};
    return {{"name", singer.id}, {"parameters", std::move(parameters)}, {"clips", std::move(clips)}, {"layers", Json::array({std::move(layer)})}};
}

// --- the stage ---------------------------------------------------------------------------------

Json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
// Points to an object of the same file by its id.
Json Ref(int id) { return {{"ref", id}}; }
// Points to another file by its path below the output folder, without the extension.
Json Resource(const std::string& path) { return {{"resource", path}}; }

// Hands out the ids of one file, starting from 1. Each file uses its own counter, as references do
// not cross files.
struct StageIds {
    int next = 1;
    int Take() { return next++; }
};

struct PlacedSinger {
    std::string entityName;
    std::string sheet;
    float x, y;
    int order;
    bool boyfriendTemplate;
    Rgba healthColour;
};

// Builds one singer and reports the ids of its entity and its Character component, so the caller
// can refer to them. Both pointers are written unconditionally and must not be null.
Json SingerEntity(StageIds& ids, const PlacedSinger& s, int* entityId, int* characterId) {
    // All nine ids are taken before anything is built, because the Character's fields refer to the
    // foot and focus transforms that are added later as children. On a stage the first singer gets
    // 4 to 12, after the root's three ids.
    int entity = ids.Take(), transform = ids.Take(), renderer = ids.Take(), animator = ids.Take(), character = ids.Take();
    int foot = ids.Take(), footTransform = ids.Take(), focus = ids.Take(), focusTransform = ids.Take();
    *entityId = entity;
    *characterId = character;
    auto colour = [](Rgba c) { return Json{{"r", c.r / 255.0}, {"g", c.g / 255.0}, {"b", c.b / 255.0}, {"a", 1}}; };
    Json components = Json::array();
    // The order of these components is relied on: GenerateServer reaches the Character as
    // component 2.
    components.push_back({{"type", "SpriteRenderer"}, {"id", renderer}, {"fields", {{"sortingOrder", s.order}}}});
    components.push_back({{"type", "Animator"}, {"id", animator}, {"fields", {{"runtimeAnimatorController", Resource("chars/" + s.sheet)}}}});
    Json fields;
    fields["animator"] = Ref(animator);
    // With a start position of 0 this search tests for the prefix and nothing else, so "gf-mint"
    // counts as a dancer too.
    const bool dancer = s.sheet.rfind("gf", 0) == 0;
    // Has to match the ".anim" name Generate builds from the dancer flag, for example "bf_idle" or
    // "gf_danceLeft".
    fields["idleClip"] = Resource("chars/" + s.sheet + (dancer ? "_danceLeft" : "_idle"));
    fields["danceEveryNumBeats"] = 2;
    fields["offsetShowCam"] = 1;
    fields["footTranform"] = Ref(footTransform);
    fields["focusCameraTranform"] = Ref(focusTransform);
    fields["isBoyfriendTemplate"] = s.boyfriendTemplate;
    fields["characterSelectionScale"] = 1;
    fields["tag"] = s.sheet;
    fields["icon"] = Resource("chars/" + s.sheet + "_icon");
    fields["iconDie"] = Resource("chars/" + s.sheet + "_icon_die");
    fields["iconFull"] = Resource("chars/" + s.sheet + "_icon_full");
    fields["isCustomHealthBarColor"] = true;
    fields["healthBarColor"] = colour(s.healthColour);
    components.push_back({{"type", "Character"}, {"id", character}, {"fields", std::move(fields)}});
    Json children = Json::array();
    children.push_back({{"name", "foot"}, {"id", foot}, {"transform", {{"id", footTransform}, {"localPosition", Vec(0, 0)}}}});
    children.push_back({{"name", "focus"}, {"id", focus}, {"transform", {{"id", focusTransform}, {"localPosition", Vec(0, 0.8f)}}}});
    return {{"name", s.entityName},
            {"id", entity},
            {"transform", {{"id", transform}, {"localPosition", Vec(s.x, s.y)}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// Builds the stage file of a song: the same three singers every time, with the song's own music.
Json Stage(const SongSpec& song) {
    StageIds ids;
    int root = ids.Take(), rootTransform = ids.Take(), mapData = ids.Take();
    const PlacedSinger placed[3] = {
        {"Boyfriend", "bf", 2.3f, -1.3f, 20, true, {60, 140, 230, 255}},
        {"Opponent", "dad", -2.3f, -1.3f, 20, false, {150, 70, 190, 255}},
        {"Girlfriend", "gf", 0.f, -0.7f, 10, false, {225, 70, 90, 255}},
    };
    int entities[3], characters[3];
    Json children = Json::array();
    // The ids are stored by position, so 0, 1 and 2 below mean the player, the opponent and the
    // girlfriend in the order of the table above.
    for (int i = 0; i < 3; ++i) children.push_back(SingerEntity(ids, placed[i], &entities[i], &characters[i]));
    std::string file = song.id;
    Json fields;
    fields["myPlayer"] = Ref(characters[0]);
    fields["opPlayer"] = Ref(characters[1]);
    fields["girlFriendPlayer"] = Ref(characters[2]);
    // Holds the entities, while the three player fields above refer to the Character components.
    fields["listTick"] = Json::array({Ref(entities[0]), Ref(entities[1]), Ref(entities[2])});
    // A song without vocals has one mixed file under its plain id, which is how Generate names it;
    // otherwise the instrumental and the voices are separate files.
    fields["musicInst"] = Resource("MusicData/" + file + (song.hasVocal ? "_Inst" : ""));
    if (song.hasVocal) fields["musicVoice"] = Resource("MusicData/" + file + "_Voices");
    fields["isUseGfSection"] = false;
    fields["cameraWidth"] = 6.4;
    // Called once all singers have their ids, so the number passed, 31 here, is the first one not
    // yet used.
    StageSequenceObjects sequences = MakeStageSequenceObjects(ids.next);
    fields["listStartAnimation"] = std::move(sequences.listStartAnimation);
    fields["listEndAnimation"] = std::move(sequences.listEndAnimation);
    for (Json& child : sequences.children) children.push_back(std::move(child));
    // The stage's first component; WriteSongFiles adds the charts to its fields by that index.
    Json components = Json::array({{{"type", "MapData"}, {"id", mapData}, {"fields", std::move(fields)}}});
    Json stage = {{"name", "Stage " + song.id},
                  {"id", root},
                  {"transform", {{"id", rootTransform}}},
                  {"components", std::move(components)},
                  {"children", std::move(children)}};
    return {{"root", std::move(stage)}};
}

// --- selectable singers ------------------------------------------------------------------------

// Every selectable singer's template ("chars/" + id, the records' template folder), its record,
// icon and collection entry; the stage's own singers are the "default-" ones of their role.
void WriteCharacters(const fs::path& out) {
    // The id names the template file and the sheet names the artwork, so a "default-" entry can
    // reuse the art of a stage singer.
    struct Selectable {
        std::string id, sheet, role;
        bool eventOnly;
    };
    const Selectable selectable[] = {
        {"default-bf", "bf", "boyfriends", false}, {"bf-neon", "bf-neon", "boyfriends", false},
        {"bf-sun", "bf-sun", "boyfriends", false},   {"bf-star", "bf-star", "boyfriends", false},
        {"default-gf", "gf", "girlfriends", false}, {"gf-mint", "gf-mint", "girlfriends", false},
        {"gf-rose", "gf-rose", "girlfriends", false}, {"default-op", "dad", "opponents", false},
        {"op-storm", "op-storm", "opponents", false},    {"op-ember", "op-ember", "opponents", true},
    };
    std::vector<CosmeticSinger> singers;
    for (const Selectable& s : selectable) {
        const std::string& sheet = s.sheet;
        auto spec = std::find_if(Singers().begin(), Singers().end(), [&](const SingerSpec& known) { return known.id == sheet; });
        // A sheet name missing from Singers() stops the run here, before the end iterator would be
        // dereferenced below.
        if (spec == Singers().end()) throw std::runtime_error("no singer sheet " + sheet);
        // A new counter per singer, as each template is a file of its own.
        StageIds ids;
        int entity = 0, character = 0;
        const bool player = s.role == "boyfriends";
        Json singer = SingerEntity(ids, {s.id, sheet, 0.f, 0.f, 20, player, spec->palette.body}, &entity, &character);
        WriteJson(out / "chars" / (s.id + ".json"), {{"root", std::move(singer)}}, 1);
        singers.push_back({s.id, s.role, spec->palette.body, spec->palette.head, spec->palette.accent, s.eventOnly});
    }
    // Runs once after the loop, since the cosmetics are written from the complete list.
    WriteCosmetics(out, singers);
}

// --- everything --------------------------------------------------------------------------------

void Generate(const fs::path& out) {
    // A working folder for the audio encoder inside the output, removed as the last step so that
    // it is not part of the result.
    fs::path scratch = out / ".scratch";
    fs::create_directories(scratch);

    std::vector<const SongSpec*> all;
    for (const auto& song : Songs()) all.push_back(&song);
    WriteJson(out / "SongData.json", Catalogue(all, false, true), 2);
    // Index 4 is Star Crossing, listed here at the cost of an ad. The week relations are left out
    // of both smaller catalogues.
    WriteJson(out / "SongDataAds.json", Catalogue({&Songs()[4]}, true, false), 2);
    WriteJson(out / "SongDataCharacterTest.json", Catalogue({&Songs()[0], &Songs()[1]}, false, false), 2);

    for (const auto& song : Songs()) {
        // Made once per song and shared by the three charts and the audio, which keeps them in
        // time with each other.
        Chart chart = MakeChart(song);
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            std::string name = song.id + Suffix(difficulty) + ".json";
            // ShortKeyChart returns finished text with its newline, whereas DuelChart returns
            // Json, so the newline is added here for that case alone.
            std::string text = song.format == ChartFormat::Duel ? DuelChart(song, chart, difficulty).dump() + "\n"
                                                                : ShortKeyChart(song, chart, difficulty);
            WriteText(out / "Level" / name, text);
            // The first two songs are the ones in the character test catalogue, so their charts
            // are also written to its folder. Comparing addresses works because both sides refer
            // to the same static table.
            if (&song == &Songs()[0] || &song == &Songs()[1]) WriteText(out / "LevelCharacterTest" / name, text);
        }
        SongSound sound = Sound(song, chart);
        auto inst = RenderInstrumental(sound);
        auto voices = RenderVoices(sound);
        if (song.hasVocal) {
            EncodeMp3(inst, out / "MusicData" / (song.id + "_Inst.mp3"), scratch);
            EncodeMp3(voices, out / "MusicData" / (song.id + "_Voices.mp3"), scratch);
        } else {
            // Without separate vocals the melody is mixed into the one file, so it is still heard.
            EncodeMp3(Mix(inst, voices), out / "MusicData" / (song.id + ".mp3"), scratch);
        }
        WriteJson(out / "maps" / (song.id + ".json"), Stage(song), 1);
    }

    fs::create_directories(out / "Audio");
    for (const auto& [name, pcm] : RenderEffects()) WriteWav(pcm, out / "Audio" / (name + ".wav"));

    for (const auto& singer : Singers()) {
        WriteSheet(out, singer);
        WriteSingerIcons(out, singer.id, singer.palette.body, singer.palette.head, singer.palette.accent);
        Json controller = Controller(singer);
        WriteJson(out / "chars" / (singer.id + ".controller"), controller, 1);
        // The clip whose length sets the idle speed, as a stand-alone asset for the stage file.
        const Json& idle = controller["clips"][0];
        std::string idleName = singer.id + (singer.dancer ? "_danceLeft" : "_idle");
        WriteJson(out / "chars" / (idleName + ".anim"), idle, 1);
    }
    WriteCharacters(out);
    WritePlayLook(out);
    WriteStageSequences(out);
    WriteTutorialCanvases(out);
    fs::remove_all(scratch);
}

// --- the demo content server ------------------------------------------------------------------

// A song that is not built in: the server holds its stage bundles.
const SongSpec& DownloadableSong() {
    // Kept out of Songs() so that Generate does not write it and the built-in catalogues do not
    // list it. DownloadableCatalogueSong spells out bundle names made from this id, so a new id
    // must be changed there too.
    static const SongSpec song{"night-signal", "Night Signal", "Lumi", 3, 128, 12, true, ChartFormat::Duel, {}, true, false, 65, 71, 1.1f};
    return song;
}

// Every file below `folder` as a bundle entry named by its path there, in name order.
std::vector<engine::BundleEntry> EntriesBelow(const fs::path& folder) {
    std::vector<engine::BundleEntry> entries;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being parsed as a
        // function declaration.
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Uses forward slashes on every platform, so entry names do not depend on where the bundle
        // was made.
        entries.push_back({fs::relative(file.path(), folder).generic_string(), std::move(data)});
    }
    // Directory iteration has no defined order; sorting gives the same bundle for the same files.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

void WriteBundle(const fs::path& file, const std::vector<engine::BundleEntry>& entries) {
    fs::create_directories(file.parent_path());
    // Turns the writer's false into an exception, so a failed bundle ends the run like any other
    // failed write.
    if (!engine::BundleWriter::Write(file, entries)) throw std::runtime_error("cannot write " + file.string());
}

// The song's stage under the template name, with its charts and audio in the same bundle.
void WriteSongFiles(const fs::path& staging, const SongSpec& song, const std::string& templateName, const fs::path& scratch) {
    // Expects a duel song with vocals: the charts are written in the duel form whatever the format
    // says, and the audio goes out under the two names that Stage uses when hasVocal is set.
    Chart chart = MakeChart(song);
    Json stage = Stage(song);
    stage["root"]["name"] = templateName;
    Json charts = Json::array();
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        // Charts and audio are named after the song, not the template, so the hard bundle differs
        // from the normal one in the stage's file name and root name.
        std::string name = song.id + Suffix(difficulty);
        WriteText(staging / "Level" / (name + ".json"), DuelChart(song, chart, difficulty).dump() + "\n");
        charts.push_back(Resource("Level/" + name));
    }
    // Component 0 is the stage's MapData. The list runs easy, normal, hard, and its paths lead to
    // files in the same bundle.
    stage["root"]["components"][0]["fields"]["noteDatas"] = std::move(charts);
    WriteJson(staging / (templateName + ".json"), stage, 1);
    SongSound sound = Sound(song, chart);
    EncodeMp3(RenderInstrumental(sound), staging / "MusicData" / (song.id + "_Inst.mp3"), scratch);
    EncodeMp3(RenderVoices(sound), staging / "MusicData" / (song.id + "_Voices.mp3"), scratch);
}

Json DownloadableCatalogueSong(const SongSpec& song, const std::string& base, double megabytes) {
    // Starts from the built-in entry; assigning an existing key replaces its value and keeps its
    // place in the file.
    Json s = CatalogueSong(song, false);
    s["isIncludeInBuild"] = false;
    s["unlockType"] = 0;
    s["unlock"] = true;
    s["bundleFileSize"] = std::round(megabytes * 100) / 100;
    Json urls = Json::array();
    // Indexed by difficulty: easy, normal, hard, hell. An empty entry gives an empty address,
    // without the base in front of it.
    const char* bundles[4] = {"", "/songs/" "night-signal.bundle", "/songs/" "night-signal-hard.bundle", ""};
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        std::string address = bundles[difficulty][0] ? base + bundles[difficulty] : "";
        urls.push_back({{"difficultMode", difficulty}, {"assetUrl", address}});
    }
    s["songUrlCollection"] = {{"songUrls", std::move(urls)}};
    return s;
}

void GenerateServer(const fs::path& out, const std::string& base) {
    fs::path scratch = out / ".scratch";
    // Clears what an interrupted run may have left. Everything found in a staging folder is
    // packed, so a stale file would end up in a bundle.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const SongSpec& song = DownloadableSong();

    // A stage bundle per difficulty: normal serves easy and hell too, hard has its own.
    for (const std::string& templateName : {song.id, song.id + "-hard"}) {
        // One folder per bundle, so none picks up another's files. The encoder works in the parent
        // folder, outside of what is packed.
        fs::path staging = scratch / templateName;
        WriteSongFiles(staging, song, templateName, scratch);
        WriteBundle(out / "songs" / (templateName + ".bundle"), EntriesBelow(staging));
    }
    // The week's install-time pack holds the same stages.
    {
        fs::path staging = scratch / "week";
        WriteSongFiles(staging, song, song.id, scratch);
        WriteBundle(out / "weeks" / ("week" + std::to_string(song.week) + ".bundle"), EntriesBelow(staging));
    }
    // Measured from the finished file, so it has to come after the loop that writes the normal
    // bundle.
    const double megabytes = static_cast<double>(fs::file_size(out / "songs" / (song.id + ".bundle"))) / (1024.0 * 1024.0);

    std::vector<const SongSpec*> builtIn;
    for (const auto& s : Songs()) builtIn.push_back(&s);
    // The week relations are needed here, because the next lines extend week 2 by index and append
    // week 3 after it.
    Json main = Catalogue(builtIn, false, true);
    main["listSong"].push_back(DownloadableCatalogueSong(song, base, megabytes));
    main["weeksRelationships"][1]["nextWeeksId"] = Json::array({"week3"});
    main["weeksRelationships"][1]["nextWeeksIdCanUnlock"] = Json::array({"week3"});
    main["weeksRelationships"].push_back({{"weekId", "week3"}, {"nextWeeksId", Json::array()}, {"previousWeeksId", {"week2"}},
                                         {"nextWeeksIdCanUnlock", Json::array()}});
    main["cloudSongDataUrl"] = base + "/catalogues/SongData.bundle";
    WriteBundle(out / "catalogues" / "SongData.bundle", {{"SongData.asset", main.dump(2) + "\n"}});
    Json ads = Catalogue({&Songs()[4]}, true, false);
    ads["cloudSongDataUrl"] = base + "/catalogues/SongDataAds.bundle";
    WriteBundle(out / "catalogues" / "SongDataAds.bundle", {{"SongDataAds.asset", ads.dump(2) + "\n"}});

    // A singer with its own bundle: its sheet, controller and template.
    {
        fs::path staging = scratch / "character";
        // Defined here and not in Singers(), so its art exists in this bundle alone.
        const SingerSpec pico{"pico", {{240, 150, 60, 255}, {250, 220, 190, 255}, {120, 70, 30, 255}, {120, 255, 140, 255}}, false, "shoot"};
        WriteSheet(staging, pico);
        WriteJson(staging / "chars" / "pico.controller", Controller(pico), 1);
        StageIds ids;
        int entity = 0, character = 0;
        Json singer = SingerEntity(ids, {"pico", "pico", 0.f, 0.f, 20, true, {240, 150, 60, 255}}, &entity, &character);
        // Component 2 is the Character. Its idle clip reference is removed because no ".anim" file
        // is put into this bundle.
        singer["components"][2]["fields"].erase("idleClip");
        WriteJson(staging / "Chars" / "pico.json", {{"root", std::move(singer)}}, 1);
        WriteBundle(out / "characters" / "pico.bundle", EntriesBelow(staging));
    }

    // A banner picture.
    Canvas banner(320, 100);
    // One rectangle per row makes a vertical gradient. At y = 99 the channels reach 139 and 219,
    // still within a byte.
    for (int y = 0; y < 100; ++y) banner.FillRect(0, y, 320, 1, Rgba{static_cast<uint8_t>(40 + y), 30, static_cast<uint8_t>(120 + y), 255});
    banner.FillEllipse(160, 50, 60, 30, Rgba{255, 210, 90, 255});
    WriteBytes(out / "images" / "banner.png", banner.EncodePng());
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace starcue::content

// Exit codes: 0 for success or help, 1 for a failure while generating, 2 for wrong arguments.
int main(int argc, char** argv) {
    const char* usage = "usage: starcue-content <output folder>\n"
                        "       starcue-content --server <folder> <base address, e.g. http://127.0.0.1:8000>\n";
    // Help that was asked for goes to standard output; the same text after a wrong call goes to
    // the error stream.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    // Needs all three arguments, so "--server" with a missing address falls through to the usage
    // message.
    const bool server = argc == 4 && std::string(argv[1]) == "--server";
    // A folder that looks like an option is a mistyped option, not a place to write into.
    const bool folderLooksLikeOption = argc >= 2 && argv[server ? 2 : 1][0] == '-';
    if ((argc != 2 && !server) || folderLooksLikeOption) {
        std::cerr << usage;
        return 2;
    }
    try {
        fs::path out = argv[server ? 2 : 1];
        fs::create_directories(out);
        if (server) {
            // Trailing slashes are removed because every path added to the base begins with one.
            std::string base = argv[3];
            while (!base.empty() && base.back() == '/') base.pop_back();
            starcue::content::GenerateServer(out, base);
        } else {
            starcue::content::Generate(out);
        }
    } catch (const std::exception& e) {
        std::cerr << "starcue-content: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
