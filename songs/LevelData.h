#pragma once
// The chart of one play. Finds the chart text for a song and difficulty, reads it with the duel
// or the short-key reader, and turns it into the note list the play consumes: sorted by start
// time (stably, so notes of equal time keep chart order), sides converted and notes remapped as
// the stage asks, crowded notes combined on easy and normal, with the tempo and its intervals.
// A second instance holds the voice chart of a stage that sings through sound-font voices.
//
// Index i of `boxes` and `boxesOriginal` is the same note. Pointers into `boxes` (GetNextNote)
// stay valid until the next Init or read.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/storage/TextAsset.h"
#include "songs/BPMInfo.h"
#include "songs/BoxBaseData.h"
#include "songs/ChartStage.h"
#include "songs/LevelSong.h"

namespace starcue {

class LevelData : public engine::Component {
    ENGINE_COMPONENT(LevelData)

    // Loads the chart for a play; `levelId` is not used. The chart comes from the stage's chart
    // for the current difficulty, else the downloaded file "/" + name + ".json" in the data
    // folder, else the packaged "Level/" + name ("LevelCharacterTest/" + name in that mode),
    // falling back to "Level/tutorial". A name that is not a plain id is refused (logged) and
    // treated as missing. Text that is not a readable chart leaves an empty chart (logged).
    void Init(const std::string& levelId, const std::string& chartName, IChartStage* stage);
    // Loads a chart from a text asset (the voice chart); the stage is left as it was.
    void Init(const engine::TextAsset* chartText);

    // The readers: short-key and duel format. Each runs the common steps and ProcessData. The
    // duel reader returns the parsed chart; both give none when they read no chart.
    virtual const LevelSong* LoadChartV1(const std::string& text);
    virtual const LevelSong* LoadV2(const std::string& text);
    // Remapping (with the stage's mapping) and combining of crowded notes; runs again when the
    // stage's mapping changes during play.
    virtual void ProcessData();

    // On the voice chart, after both charts are loaded: which singer sings each voice note and
    // the average pitch of each singer. `stage` may be none (the default voice windows apply).
    void PrepareVoiceData(LevelData& mainChart, const IChartStage* stage);
    // The voice feed: every playable note after the last one handed out that is not generated
    // and starts at or before `time`. Notes are not marked generated here.
    std::vector<BoxBaseData*> GetNextNote(float time);
    float TimePerBeat() const;  // 60 / bpm
    // Drawing offsets of overlapping notes of one side and lane at the given note speed.
    void CalculateOffsetSortingOrderForEachNote(float boxSpeed);
    // Per-side pitch averages, and each note's lane from its pitch (character-test mode).
    void CaculateMidi();

    void Reflect(engine::Reflector& r) override;

    std::vector<BoxBaseData> boxes;          // playable notes, after remapping and combining
    std::vector<BoxBaseData> boxesOriginal;  // as read (after side conversion), sorted
    float offsetSpeed = 0;                   // extra note speed, units per second
    int32_t minLength = 0;
    int32_t numNote = 0;
    int32_t bpm = BPMInfo::FALLBACK_BPM;
    float startTime = 0, endTime = 0;        // never set by the readers
    int32_t averageBfMidi = 0, averageOpMidi = 0;
    std::optional<LevelSong> level;          // the duel chart read; none after a short-key chart
    engine::Ref<IChartStage> mapData;        // the stage the chart was loaded for; may be none
    int32_t lastNoteIndex = -1;
    std::vector<BPMInfo> listBPMChanged;
    int32_t bfVoiceNoteCount = 0, opVoiceNoteCount = 0;

protected:
    // The common steps after a reader filled `boxesOriginal`: stable sort by start time, side
    // conversion, and the playable copies. The tempo intervals and ProcessData follow.
    void SortAndCopyNotes();
    // The chart name being read, for messages.
    const std::string& ChartName() const { return chartName; }

private:
    void ReadChartText(const std::string& text);
    std::optional<std::string> FindChartText(const std::string& name, const IChartStage* stage);
    void ResetToEmptyChart();
    void RemapNotes();
    void CombineNotes();

    std::string chartName;
};

}  // namespace starcue
