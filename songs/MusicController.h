#pragma once
// The music clock of a play, one per game scene. It takes the play's song (keeping its own copy,
// with the practice range and the vocal flag applied, so the shared catalogue record is never
// changed), reads the chart and the voice chart, has the music player load the song's audio and
// then answers the play loop: the song time (the audio device's played position), the next due
// note, the end of the song. Once a frame it turns the song time into beat ticks for the
// registered tickers (replacing the stand-alone counting of BPMTick), follows tempo changes and
// feeds the voice chart to singers that sing through sound fonts.
//
// A failed audio load ends level loading through the play controller's load-fail path; the play
// never starts and no beat ticks come from the music.
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "songs/BPMTick.h"
#include "songs/ChartEventClock.h"
#include "songs/RunningPlay.h"
#include "songs/Song.h"

namespace starcue {

class LevelData;
class MapData;
class MusicPlayer;
struct BoxBaseData;

class MusicController : public BPMTick, public IChartEventClock {
    ENGINE_COMPONENT(MusicController)

public:
    MusicController();
    ~MusicController() override;

    // The per-frame step: beat ticks from the music time (idle ticks from the scene clock
    // outside the music), the voice feed and tempo changes.
    void Update() override;
    void OnDestroy() override;

    virtual float GetTotalTimePlay() const;  // length of the loaded music, seconds
    float GetCurrentTimePlay() const override;  // played position of the music, seconds
    virtual void SetTimePlayMusic(float time);
    // Every note up to `time` taken, every later one not.
    virtual void DebugSeekNoteToTime(float time);
    // 0..3 stars from the share of the music played.
    virtual int GetGameStarByNotePass(int ignored);
    // Takes every note from the current index that starts at or before `time`.
    virtual void SkipNoteToTime(float time);
    // The next note when it is due at `time` (taken and the index advanced); none otherwise. At
    // most one per call. The pointer stays valid until the chart is read again.
    virtual BoxBaseData* GetNextNote(float time);
    // The practice range of the live selection on this clock's copy of the song.
    virtual void ApplyCustomTimeRange(const Song& song);
    virtual void SetCanStartGame(bool value) { canStartGame = value; }
    virtual bool CanGenerateNextNote() const { return canGenerateNextNote; }
    // Reads the chart (and the voice chart) and decides the vocal flag of `song`, which is this
    // clock's own copy.
    virtual void LoadLevelData(Song& song);
    virtual void SetCanGenerateNextNote(bool value) { canGenerateNextNote = value; }
    // Has the music player load the audio of `song` with the vocal flag this clock decided; the
    // record passed in is not changed.
    virtual void LoadMusic(const Song& song);
    virtual bool CanStartGame() const { return canStartGame; }
    // Once a frame from the play loop: true (music paused) on the first frame the song has
    // reached its end; false again after, until a reset or a jump of the music.
    virtual bool CheckEndSong();
    virtual void resetData();
    virtual void OnSongAudioLoaded();
    virtual void PlayMusic();
    // Keeps a copy of the song, applies the practice range, reads the chart, takes the tempo and
    // picks the music player (for a stage with a video: the online-video player of its video
    // object, else one that plays the video along with the song).
    virtual void Init(const Song& song, IRunningPlay* gc);
    virtual bool IsOnlineSong() const { return false; }
    virtual void PauseMusic();

    // The load-error handler: logged, and level loading ends through the load-fail path.
    void OnSongAudioLoadError();
    // Unsubscribes from the player and releases the clips it loaded.
    void Dispose();

    // side: 0 any, 1 the opponent's, 2 the player's. The first note after `time` (strictly).
    BoxBaseData* GetNoteByTime(float time, int side);
    BoxBaseData* GetNextNoteSwap(float time, int side);
    // Pool size for notes of `tag`: lengthKind -1 any, 1 long, 0 short.
    int GetMaxNoteByTag(const std::string& tag, int lengthKind, float window);
    void ChangeBPM(int newBpm);
    void UpdateBpmByTime(float time);

    // --- chart-event clock ------------------------------------------------------------------
    bool IsPlaying() const override;
    std::span<const BPMInfo> ChartTempoIntervals() const override;
    float TickBpm() const override { return static_cast<float>(bpm); }

    void Reflect(engine::Reflector& r) override;

    engine::Ref<IRunningPlay> gameController;
    engine::Ref<LevelData> levelData;
    engine::Ref<LevelData> voiceData;
    int currentNoteIndex = 0;
    bool canStartGame = false;
    bool canGenerateNextNote = true;
    float totalTime = 0.f;
    Song currentSong;
    engine::Ref<MusicPlayer> musicPlayer;
    int idleBeatIndex = 0;
    float currentTime = 0.f;

private:
    MapData* Stage() const;
    void Subscribe();
    void Unsubscribe();
    void FeedVoice(BoxBaseData& note, float tpb);

    engine::Ref<MusicPlayer> subscribedPlayer;
    int completedListener = -1;
    int errorListener = -1;
    bool endReported = false;
};

}  // namespace starcue
