/*
 * Turns a chart text into two note lists that share their indices: `boxesOriginal`, the sorted
 * notes of the chart, and `boxes`, the copies the play works on. Init finds the text,
 * ReadChartText picks the reader for its format, SortAndCopyNotes orders and copies the notes, and
 * ProcessData then remaps and thins the copies. A voice chart is loaded the same way and
 * afterwards matched to the main chart by PrepareVoiceData. A text that cannot be found or read
 * ends in ResetToEmptyChart.
 */
#include "songs/LevelData.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Resources.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SceneNames.h"
#include "songs/ContentId.h"
#include "songs/DataFiles.h"
#include "songs/DuelChartReader.h"
#include "songs/RunningPlay.h"
#include "songs/ShortKeyChartReader.h"

namespace starcue {

namespace {

bool IsExtraLane(int32_t id) { return id >= 4 && id <= 7; }

bool ByStartTime(const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; }

bool SortedByStartTime(const std::vector<BoxBaseData>& notes) {
    return std::is_sorted(notes.begin(), notes.end(), ByStartTime);
}

// The positions of the notes in the order of their start times, ties in chart order; none when
// they are in that order already. Each note
// is sorted as one integer, its time's bits above its position, so that ties fall in chart order
// by themselves. Charts come nearly in order (section after section), so an insertion sort
// mostly finishes the job in one pass; one that has to move too much gives way to a radix sort on
// the times, which keeps the order of ties it is handed. The charts' times are finite (0 and -0
// count as one); a list with a time that is not a number is ordered by comparison, as before.
std::vector<uint32_t> StableOrderByStartTime(const std::vector<BoxBaseData>& notes) {
    const size_t count = notes.size();
    std::vector<uint64_t> items(count);
    for (size_t i = 0; i < count; ++i) {
        const float time = notes[i].start_time;
        if (std::isnan(time)) {
            if (SortedByStartTime(notes)) return {};
            std::vector<std::pair<float, size_t>> pairs(count);
            for (size_t k = 0; k < count; ++k) pairs[k] = {notes[k].start_time, k};
            std::sort(pairs.begin(), pairs.end());
            std::vector<uint32_t> order(count);
            for (size_t k = 0; k < count; ++k) order[k] = static_cast<uint32_t>(pairs[k].second);
            return order;
        }
        // Ordered as unsigned integers: negative times with all bits flipped, the others with the sign set.
        const uint32_t bits = std::bit_cast<uint32_t>(time == 0 ? 0.f : time);
        // Makes unsigned order equal to time order: -2 becomes 0x3FFFFFFF, -1 becomes 0x407FFFFF,
        // 0 becomes 0x80000000 and 1 becomes 0xBF800000.
        const uint32_t key = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
        items[i] = uint64_t{key} << 32 | i;
    }

    size_t moves = 0;
    // Allows about four moves per note, plus 64 so that short charts rarely reach the limit; 1000
    // notes may take 4064. The limit is tested only between notes, so `items` is a complete
    // permutation when the loop gives up.
    const size_t budget = 4 * count + 64;
    size_t i = 1;
    for (; i < count && moves <= budget; ++i) {
        const uint64_t item = items[i];
        size_t j = i;
        for (; j > 0 && items[j - 1] > item; --j) items[j] = items[j - 1];
        items[j] = item;
        moves += i - j;
    }
    // Nothing moved, so the notes were in order already; the caller takes an empty result as
    // "leave them". An empty chart does not stop here, since `i` starts at 1, but ends in an empty
    // order as well.
    if (i == count && moves == 0) return {};
    // True only when the budget ran out. The partial insertion sort compared whole items, so equal
    // times still stand in chart order, and the passes below need to look at the time bits alone.
    if (i < count) {
        // Three stable passes of 11 bits each over the times, lowest first.
        std::vector<uint64_t> next(count);
        // The shifts are 32, 43 and 54; the last pass covers the 10 bits that remain.
        for (int shift = 32; shift < 64; shift += 11) {
            std::array<uint32_t, 2049> start{};
            // Counting one slot higher makes the running sum below give, for each digit, the
            // number of items with a smaller digit, which is where its items begin. This is why
            // there are 2049 slots for 2048 digits.
            for (uint64_t item : items) ++start[((item >> shift) & 0x7FF) + 1];
            for (size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
            for (uint64_t item : items) next[start[(item >> shift) & 0x7FF]++] = item;
            items.swap(next);
        }
    }
    std::vector<uint32_t> order(count);
    // The cast drops the time in the upper half and leaves the note's position.
    for (size_t k = 0; k < count; ++k) order[k] = static_cast<uint32_t>(items[k]);
    return order;
}

// A pitch sum over its count (integer division), kept as the sum when nothing was counted.
int32_t AverageOf(int64_t sum, int32_t count) {
    // The division cuts toward zero: a sum of 247 over 4 notes gives 61.
    const int64_t value = count > 0 ? sum / count : sum;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void LevelData::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("startTime", startTime);
    r.Field("endTime", endTime);
}

// --- choosing and reading the chart ------------------------------------------------------------

void LevelData::Init(const std::string& /*levelId*/, const std::string& name, IChartStage* stage) {
    boxesOriginal.clear();
    level.reset();
    // Set before the text is read, because SortAndCopyNotes and RemapNotes take the side
    // conversion and the note mapping from this stage.
    mapData.Reset(stage);
    chartName = name;
    std::optional<std::string> text = FindChartText(name, stage);
    if (!text) {
        engine::Log::Error("no chart text for " + name + ", not even Level/tutorial: the chart is empty");
        ResetToEmptyChart();
        // Nothing to play: the running play leaves for the home scene.
        if (IRunningPlay* play = IRunningPlay::OfScene()) play->LoadScene(SceneNames::Get().SCENE_HOME);
        return;
    }
    ReadChartText(*text);
}

// The variant for a text already at hand. It leaves `mapData` as it is, so without a stage set
// there the notes are neither converted nor remapped.
void LevelData::Init(const engine::TextAsset* chartText) {
    boxesOriginal.clear();
    level.reset();
    chartName = chartText ? chartText->name : std::string("(none)");
    if (!chartText) {
        engine::Log::Error("no voice chart text: the chart is empty");
        ResetToEmptyChart();
        return;
    }
    ReadChartText(chartText->text());
}

// Tries, in this order, the stage's own chart for the difficulty, a data file, a built-in asset
// and the tutorial chart. Returns nothing only when the tutorial is missing too.
std::optional<std::string> LevelData::FindChartText(const std::string& name, const IChartStage* stage) {
    if (stage) {
        std::span<const engine::Ref<engine::TextAsset>> charts = stage->ChartTexts();
        if (!charts.empty()) {
            const PlayOptions* options = PlayOptions::Current();
            const int difficulty = static_cast<int>(options ? options->gameDifficultMode : GameDifficulty::normal);
            // A stage may carry fewer charts than there are difficulties; the last one then stands
            // in. With two charts, a difficulty value of 2 uses index 1.
            const auto index = static_cast<size_t>(std::clamp(difficulty, 0, static_cast<int>(charts.size()) - 1));
            // An empty slot is no error: the search goes on by name.
            if (const engine::TextAsset* chart = charts[index].get()) return chart->text();
        }
    }

    // The name becomes part of a file name and an asset path, so anything but a plain id skips
    // both and goes on to the tutorial.
    const bool validName = ContentId::IsValid(name);
    if (!validName) {
        engine::Log::Error("chart name \"" + name + "\" is not a plain id; it is treated as missing");
    } else {
        const std::string fileName = "/" + name + ".json";
        // A data file wins over a built-in asset of the same name.
        if (DataFiles::Exists(fileName)) return DataFiles::ReadText(fileName);

        const PlayOptions* options = PlayOptions::Current();
        const bool characterTest = options && options->gameMode == GameMode::CharacterTest;
        const std::string path = (characterTest ? "LevelCharacterTest/" : "Level/") + name;
        if (engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path)) return asset->text();
    }
    engine::Log::Error("Khong tim thay Level " + name);
    if (engine::Ref<engine::TextAsset> tutorial = engine::Resources::Load<engine::TextAsset>("Level/tutorial")) {
        return tutorial->text();
    }
    return std::nullopt;
}

void LevelData::ReadChartText(const std::string& text) {
    // The format is told by this key appearing anywhere in the text; nothing is parsed before the
    // choice.
    if (text.find("sectionNotes") != std::string::npos) LoadV2(text);
    else LoadChartV1(text);
}

void LevelData::ResetToEmptyChart() {
    boxesOriginal.clear();
    level.reset();
    minLength = 0;
    numNote = 0;
    bpm = BPMInfo::FALLBACK_BPM;
    offsetSpeed = 0;
    // With no originals left, this empties `boxes` as well.
    SortAndCopyNotes();
    listBPMChanged.clear();
}

// Returns none on success too, because this format fills no `level`; the result does not tell
// whether reading worked.
const LevelSong* LevelData::LoadChartV1(const std::string& text) {
    std::optional<ShortKeyChartContents> chart = ShortKeyChartReader::Read(text, chartName);
    if (!chart) {
        ResetToEmptyChart();
        return nullptr;
    }
    level.reset();
    minLength = chart->minLength;
    numNote = chart->numNote;
    bpm = chart->bpm;
    offsetSpeed = chart->offsetSpeed;
    boxesOriginal = std::move(chart->notes);
    SortAndCopyNotes();
    // Built after sorting, so the intervals are made from notes in time order.
    listBPMChanged = ShortKeyChartReader::BuildTempoIntervals(boxesOriginal, bpm);
    ProcessData();
    return nullptr;
}

// The returned pointer refers to the `level` member and holds only until the next load or reset.
const LevelSong* LevelData::LoadV2(const std::string& text) {
    std::optional<DuelChartContents> chart = DuelChartReader::Read(text, chartName);
    if (!chart) {
        ResetToEmptyChart();
        return nullptr;
    }
    level = std::move(chart->level);
    minLength = 0;
    bpm = chart->bpm;
    // Reads the `level` just moved in, so it must follow that line. A song speed of 1 gives no
    // offset, 1.5 gives half of DEFAULT_BOX_SPEED.
    offsetSpeed = (level->song.speed - 1) * GameConfig::DEFAULT_BOX_SPEED;
    boxesOriginal = std::move(chart->notes);
    numNote = static_cast<int32_t>(boxesOriginal.size());
    SortAndCopyNotes();
    listBPMChanged = std::move(chart->listBPMChanged);
    ProcessData();
    return &*level;
}

void LevelData::SortAndCopyNotes() {
    // Stable, so notes of equal start time keep their chart order. The notes are moved into that
    // order in place, cycle by cycle: the many that are in place already do not move at all.
    std::vector<uint32_t> order = StableOrderByStartTime(boxesOriginal);
    // `order[k]` is the old position of the note that belongs at k. For {2, 0, 1} the note at 0 is
    // set aside, 2 moves to 0, 1 moves to 2, and the one set aside lands at 1. An empty order
    // skips the loop.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        BoxBaseData first = std::move(boxesOriginal[start]);
        size_t at = start;
        while (order[at] != start) {
            const size_t from = order[at];
            boxesOriginal[at] = std::move(boxesOriginal[from]);
            // Marks the place as done, so the outer loop does not walk the same cycle again.
            order[at] = static_cast<uint32_t>(at);
            at = from;
        }
        boxesOriginal[at] = std::move(first);
        order[at] = static_cast<uint32_t>(at);
    }

    // The side conversion and the playable copies in one pass over the notes.
    const IChartStage* stage = mapData.get();
    const bool convert = stage && stage->HasNoteMapping();
    const bool bfToOp = convert && stage->IsConvertBfToOpId4_7();
    const bool opToBf = convert && stage->IsConvertOpToBfId4_7();
    const size_t count = boxesOriginal.size();
    // Copies that exist already are overwritten rather than rebuilt. Whole notes are assigned, so
    // marks from an earlier load or ProcessData, such as `isSkip`, are replaced too.
    if (boxes.size() > count) boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(count), boxes.end());
    boxes.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        BoxBaseData& note = boxesOriginal[i];
        if (convert && IsExtraLane(note.note_id)) {
            // With both conversions on, the extra lanes trade sides; the `else` keeps a note that
            // was just moved from being moved straight back. The change goes into the original, so
            // RemapNotes looks up the converted side.
            if (bfToOp && note.mustHitSection) note.mustHitSection = false;
            else if (opToBf && !note.mustHitSection) note.mustHitSection = true;
        }
        if (i < boxes.size()) boxes[i] = note;
        else boxes.push_back(note);
    }
}

// --- remapping and combining -------------------------------------------------------------------

void LevelData::ProcessData() {
    // Remapping comes first because combining groups the notes by what `boxes` holds after the
    // mapping.
    RemapNotes();
    CombineNotes();
}

void LevelData::RemapNotes() {
    const IChartStage* stage = mapData.get();
    if (!stage || !stage->HasNoteMapping()) return;
    const size_t count = std::min(boxes.size(), boxesOriginal.size());
    for (size_t i = 0; i < count; ++i) {
        // Notes already generated keep the values they were generated with.
        if (boxes[i].isGenerate) continue;
        const BoxBaseData& asRead = boxesOriginal[i];
        // The lookup uses the original's id, tag and side and writes only to the copy, so a
        // remapped id is never used as the key of another mapping.
        stage->ApplyNoteMapping(asRead.note_id, asRead.note_tag, asRead.mustHitSection, boxes[i]);
    }
}

// Thins out dense passages: where more than two notes of one tag lie within the window around a
// note, two random ones stay and the rest are marked `isSkip`. Applies only to easy and normal,
// with the setting on.
void LevelData::CombineNotes() {
    const PlayOptions* options = PlayOptions::Current();
    if (!options || !PlayerSettings::IsCombineNote()) return;
    if (options->gameDifficultMode != GameDifficulty::easy && options->gameDifficultMode != GameDifficulty::normal) return;

    // The window reaches this far to both sides of the note, so it spans twice this time.
    const float window = TimePerBeat() * GameConfig::NUM_BEAT_COMBINE_NOTE;
    const bool swapped = options->isSwapCharacter;
    const bool sorted = SortedByStartTime(boxes);
    std::vector<size_t> group;
    // In a sorted list the members lie between `first` and `last`, which only move forward as the
    // window does.
    size_t first = 0, last = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const BoxBaseData& n = boxes[i];
        if (n.mustHitSection == swapped || n.isGenerate) continue;  // not the player's side, or taken
        const float from = n.start_time - window;
        const float to = n.start_time + window;

        if (sorted) {
            while (first < boxes.size() && boxes[first].start_time < from) ++first;
            // After a gap wider than the window `first` can pass the old end; `last` then follows,
            // so the scan never starts behind it.
            last = std::max(last, first);
            while (last < boxes.size() && !(to < boxes[last].start_time)) ++last;
        } else {
            first = 0;
            last = boxes.size();
        }
        group.clear();
        for (size_t j = first; j < last; ++j) {
            const BoxBaseData& m = boxes[j];
            // Notes skipped by an earlier window no longer count, so overlapping windows do not
            // thin the same passage twice over.
            if (m.isGenerate || m.isSkip || m.note_tag != n.note_tag) continue;
            // Decides membership when the list is unsorted and the range is the whole list.
            if (m.start_time < from || m.start_time > to) continue;
            group.push_back(j);
        }
        if (group.size() <= 2) continue;

        const int size = static_cast<int>(group.size());
        // The group has at least three members here, so a second, different index exists and the
        // redraw below can end. Of five notes, three are skipped.
        const int keepA = engine::Random::Range(0, size);
        int keepB = engine::Random::Range(0, size);
        while (keepB == keepA) keepB = engine::Random::Range(0, size);
        for (int k = 0; k < size; ++k) {
            if (k != keepA && k != keepB) boxes[group[static_cast<size_t>(k)]].isSkip = true;
        }
    }
}

// --- voice chart ---------------------------------------------------------------------------------

void LevelData::PrepareVoiceData(LevelData& mainChart, const IChartStage* stage) {
    const PlayOptions* options = PlayOptions::Current();
    const bool swapped = options && options->isSwapCharacter;
    const float beat = mainChart.TimePerBeat();
    // The stage's reach, given in beats, goes before the configured one. At 120 bpm a beat is 0.5
    // s, so with 1 beat before and 2 after, a line at 10 s claims voice notes between 9.5 and 11
    // s.
    const float before = beat * (stage ? stage->VoiceBpmBefore() : GameConfig::VOICE_BPM_BEFORE);
    const float after = beat * (stage ? stage->VoiceBpmAfter() : GameConfig::VOICE_BPM_AFTER);
    const bool sorted = SortedByStartTime(boxes);

    for (BoxBaseData& line : mainChart.boxes) {
        const float from = line.start_time - before;
        const float to = line.start_time + after;
        // Own-side lines are the player's singer's unless the sides are swapped.
        const bool bfSings = line.mustHitSection != swapped;
        size_t j = 0;
        if (sorted) {
            // The window excludes its ends, so the search begins at the first note strictly later
            // than `from`.
            j = static_cast<size_t>(std::upper_bound(boxes.begin(), boxes.end(), from,
                                                     [](float t, const BoxBaseData& note) { return t < note.start_time; }) -
                                    boxes.begin());
        }
        for (; j < boxes.size(); ++j) {
            BoxBaseData& voice = boxes[j];
            if (sorted && voice.start_time >= to) break;
            if (!(from < voice.start_time && voice.start_time < to)) continue;
            // Flags are only added. A voice note within reach of lines from both sides carries
            // both and counts toward both averages.
            if (bfSings) voice.isBfVoice = true;
            else voice.isOpVoice = true;
            voice.isMapped = true;
            // Set only once a voice note was found, so a line without one keeps its flags.
            line.isBfVoice = bfSings;
            line.isOpVoice = !bfSings;
        }
    }

    int64_t bfSum = averageBfMidi, opSum = averageOpMidi;
    for (size_t i = 0; i < boxes.size(); ++i) {
        BoxBaseData& voice = boxes[i];
        // A note no line claimed goes to the singer of the note before it, which this ascending
        // loop has already settled; the first note falls to the bf side. Claims of op, none, none
        // thus become op throughout.
        if (!voice.isBfVoice && !voice.isOpVoice) {
            if (i == 0) {
                voice.isBfVoice = true;
            } else {
                voice.isBfVoice = boxes[i - 1].isBfVoice;
                voice.isOpVoice = boxes[i - 1].isOpVoice;
            }
        }
        if (voice.isBfVoice) {
            bfSum += voice.midi;
            ++bfVoiceNoteCount;
        }
        if (voice.isOpVoice) {
            opSum += voice.midi;
            ++opVoiceNoteCount;
        }
    }
    averageBfMidi = AverageOf(bfSum, bfVoiceNoteCount);
    averageOpMidi = AverageOf(opSum, opVoiceNoteCount);
}

// Hands out the notes that have come due since the last call and moves `lastNoteIndex` past them.
// With index 4 and notes 5 to 7 at 9.8, 10.0 and 10.3 s, a time of 10 returns notes 5 and 6 and
// leaves the index at 6. The pointers lead into `boxes` and hold until that list is rebuilt.
std::vector<BoxBaseData*> LevelData::GetNextNote(float time) {
    std::vector<BoxBaseData*> due;
    if (lastNoteIndex >= static_cast<int32_t>(boxes.size())) return due;
    for (size_t i = static_cast<size_t>(lastNoteIndex + 1); i < boxes.size(); ++i) {
        BoxBaseData& note = boxes[i];
        // Relies on `boxes` being sorted by start time: nothing after this note can be due.
        if (note.start_time > time) break;
        if (note.isGenerate) continue;
        due.push_back(&note);
        lastNoteIndex = static_cast<int32_t>(i);
    }
    return due;
}

// Seconds per beat, 0.5 at 120 bpm. A tempo of zero or less uses the fallback, so the result is
// always positive.
float LevelData::TimePerBeat() const { return 60.f / static_cast<float>(bpm > 0 ? bpm : BPMInfo::FALLBACK_BPM); }

// --- drawing offsets and pitch lanes -------------------------------------------------------------

void LevelData::CalculateOffsetSortingOrderForEachNote(float boxSpeed) {
    struct Lane {
        const BoxBaseData* last = nullptr;
        int32_t counter = 0;
    };
    std::array<std::array<Lane, 4>, 2> lanes{};  // [own side][lane]
    const size_t count = std::min(boxes.size(), boxesOriginal.size());
    for (size_t i = count; i-- > 1;) {  // from the last note down to the second
        BoxBaseData& n = boxesOriginal[i];
        if (n.isSkip || n.note_id == -1) continue;
        // Extra lanes 4 to 7 share the counters of 0 to 3, and the added 4 keeps a negative id
        // within the array: -3 gives lane 1.
        Lane& lane = lanes[n.mustHitSection ? 1 : 0][static_cast<size_t>(((n.note_id % 4) + 4) % 4)];
        if (lane.last && lane.last->start_time * boxSpeed - n.start_time * boxSpeed < GameConfig::DEFAULT_BOX_SIZE) {
            ++lane.counter;
        } else {
            lane.counter = 0;
        }
        n.offsetSortingOrder = lane.counter;
        // Both lists get the offset, which works because index i is the same note in each.
        boxes[i].offsetSortingOrder = lane.counter;
        lane.last = &n;
    }
}

// Splits the pitches by the note's side rather than by the voice flags, then turns each pitch into
// a lane: 62 gives lane 2, -3 gives lane 1. Only `boxes` changes; the originals keep their ids.
void LevelData::CaculateMidi() {
    int64_t bfSum = averageBfMidi, opSum = averageOpMidi;
    for (BoxBaseData& note : boxes) {
        if (note.mustHitSection) {
            bfSum += note.midi;
            ++bfVoiceNoteCount;
        } else {
            opSum += note.midi;
            ++opVoiceNoteCount;
        }
        note.note_id = ((note.midi % 4) + 4) % 4;  // a lane, also for a negative pitch
    }
    averageBfMidi = AverageOf(bfSum, bfVoiceNoteCount);
    averageOpMidi = AverageOf(opSum, opVoiceNoteCount);
}

}  // namespace starcue
