/*
 * Takes a song from chart loading to its reported end. Init copies the song, reads the chart and
 * picks the player; it must run before LoadMusic, which relies on that player and on the vocal
 * flag settled with the chart. The player's completion event then fits the time range and starts
 * the play, while its error event reports the failure. After that, Update derives beats, voice
 * notes and tempo from the player's time, and the note and end queries share the chart index and
 * flags that resetData rewinds.
 */
#include "songs/MusicController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayOptions.h"
#include "foundation/SceneObjectUtil.h"
#include "songs/BoxBaseData.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicPlayer.h"
#include "songs/VoicePlayer.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

// Defined here because the header only forward-declares the types held by its Ref members.
MusicController::MusicController() = default;
MusicController::~MusicController() = default;

MapData* MusicController::Stage() const {
    // Asked of the play on each call instead of cached; the result is null without a play, so
    // callers test it.
    IRunningPlay* gc = gameController.get();
    return gc ? gc->GetMapData() : nullptr;
}

void MusicController::Init(const Song& song, IRunningPlay* gc) {
    song.LogInfo();
    gameController = gc;
    // The clock's own record: the practice range and the vocal flag are applied here only.
    currentSong = Song::Copy(song);
    // Needs the copy made above: it overwrites that copy's start and end, which assigning the song
    // later would undo.
    ApplyCustomTimeRange(song);
    resetData();
    LoadLevelData(currentSong);
    bpm = levelData ? levelData->bpm : SAFE_BPM;
    timePerBeat = TimePerBeatFor(bpm);

    MapData* stage = Stage();
    if (stage && stage->videoPlayer) {
        // A video streamed from the video site brings its own player; a video file plays along.
        auto* online = stage->videoPlayer->GetComponent<YoutubeVideoPlayer>();
        musicPlayer = online ? static_cast<MusicPlayer*>(online) : SceneObjectUtil::GetOrAddComponent<MusicVideoPlayer>(gameObject());
    } else if (!musicPlayer) {
        // Without a stage video, a player that is already set is kept; otherwise one found in the
        // scene is used, and a new one is added only as the last resort.
        MusicPlayer* found = engine::FindObjectOfType<MusicPlayer>();
        musicPlayer = found ? found : gameObject()->AddComponent<MusicPlayer>();
    }
}

void MusicController::ApplyCustomTimeRange(const Song& song) {
    const PlayOptions* options = PlayOptions::Current();
    const int startCustom = options ? options->startTimeCustom : 0;
    const int endCustom = options ? options->endTimeCustom : 0;
    // Custom limits are whole seconds, and values below 1 mean "not set". Start 30 with end 60
    // gives 30 to 60; start 30 with end 20 keeps the song's own end, because the end must lie
    // after the start.
    currentSong.startTime = startCustom >= 1 ? static_cast<float>(startCustom) : song.startTime;
    currentSong.endTime = endCustom >= 1 && currentSong.startTime < static_cast<float>(endCustom)
                              ? static_cast<float>(endCustom)
                              : song.endTime;
}

// Leaves the beat counters and the chart's isGenerate marks alone; the counters restart in
// OnSongAudioLoaded.
void MusicController::resetData() {
    currentNoteIndex = 0;
    canStartGame = false;
    canGenerateNextNote = true;
    endReported = false;
    Logger::Log("Reset music controller");
}

void MusicController::LoadLevelData(Song& song) {
    MapData* stage = Stage();
    levelData = SceneObjectUtil::GetOrAddComponent<LevelData>(gameObject());
    const PlayOptions* options = PlayOptions::Current();
    const std::string suffix = options ? options->gameDifficultyText() : PlayOptions::GetDifficultyText(GameDifficulty::normal);
    levelData->Init(song.id, song.GetFileId() + suffix, stage);

    if (stage && stage->HasVoicePlayer()) {
        // The voice chart needs a LevelData of its own, separate from the one holding the note
        // chart on the same object.
        if (!voiceData) voiceData = gameObject()->AddComponent<LevelData>();
        voiceData->Init(stage->voiceData.get());
        voiceData->PrepareVoiceData(*levelData, stage);
        if (stage->myPlayer) stage->myPlayer->InitSoundFont(*voiceData, false);
        if (stage->opPlayer) stage->opPlayer->InitSoundFont(*voiceData, false);
        IVoicePlayer::Prepare();
        // 20 / bpm is a third of a beat lasting 60 / bpm seconds, about 0.167 at 120 BPM. SAFE_BPM
        // replaces a chart tempo of 0 or less before the division.
        IVoicePlayer::SetShortestNote(20.f / static_cast<float>(levelData->bpm > 0 ? levelData->bpm : SAFE_BPM));
    } else {
        voiceData.Reset();
    }
    // Both singers singing through sound fonts: no recorded voice track. A stage with its own
    // clips decides by its voice clip; otherwise the files are read and the catalogue decides.
    const bool bothSoundFonts = stage && stage->HasBothVoicePlayer();
    const bool stageClips = stage && stage->musicInst;
    song.hasVocal = !bothSoundFonts && (stageClips ? static_cast<bool>(stage->musicVoice) : song.hasVocal);
}

void MusicController::Subscribe() {
    // Dropping earlier listeners first keeps a repeated load from handling one completion twice.
    Unsubscribe();
    if (!musicPlayer) return;
    // Remembered separately because Init may put another player in musicPlayer before the
    // listeners are removed.
    subscribedPlayer = musicPlayer;
    engine::Ref<MusicController> self(this);
    completedListener = musicPlayer->onLoadMusicCompleted.AddListener([self] {
        if (MusicController* clock = self.get()) clock->OnSongAudioLoaded();
    });
    errorListener = musicPlayer->onLoadMusicError.AddListener([self] {
        if (MusicController* clock = self.get()) clock->OnSongAudioLoadError();
    });
}

void MusicController::Unsubscribe() {
    if (MusicPlayer* player = subscribedPlayer.get()) {
        player->onLoadMusicCompleted.RemoveListener(completedListener);
        player->onLoadMusicError.RemoveListener(errorListener);
    }
    // Listener ids belong to this one player, so they are cleared together with it.
    subscribedPlayer.Reset();
    completedListener = errorListener = -1;
}

void MusicController::LoadMusic(const Song& song) {
    Logger::Log("StartLoadMusic :: " + std::to_string(engine::Time::time()));
    if (!musicPlayer) {
        engine::Log::Error("MusicController: no music player to load \"" + song.id + "\" with");
        // With no player no event would come, so the handler is called directly and level loading
        // still ends.
        OnSongAudioLoadError();
        return;
    }
    // Must precede LoadSongAudio, so that a completion raised during that call is heard too.
    Subscribe();
    Song toLoad = song;
    toLoad.hasVocal = currentSong.hasVocal;
    const PlayOptions* options = PlayOptions::Current();
    if (options && options->customAudioClip) {
        musicPlayer->LoadSongAudio(toLoad, options->customAudioClip.get());
    } else {
        musicPlayer->LoadSongAudio(toLoad, Stage());
    }
}

void MusicController::OnSongAudioLoaded() {
    canStartGame = true;
    canGenerateNextNote = true;
    totalTime = musicPlayer ? musicPlayer->GetLength() : 0.f;
    // Fits the range to the real length: with 100 s of audio, a start of 120 becomes 0 and an end
    // of 150 becomes 100. An end of 0 stays 0, which CheckEndSong reads as the full length.
    if (totalTime <= currentSong.startTime) currentSong.startTime = 0.f;
    if (totalTime < currentSong.endTime) currentSong.endTime = totalTime;
    // Uses the start corrected above, and skips before the play is started.
    if (currentSong.startTime > 0.f && gameController) gameController->SkipTime(currentSong.startTime);
    Logger::Log("SongAudioLoadFinished");
    if (gameController) gameController->startGame(1);
    beatIndex = 0;
    idleBeatIndex = 0;
}

void MusicController::OnSongAudioLoadError() {
    engine::Log::Error("SongAudioLoadError: the audio of \"" + currentSong.id + "\" could not be loaded");
    // Keeps music beats off and IsPlaying false before the play hears of the failure.
    canStartGame = false;
    if (IRunningPlay* gc = gameController.get()) gc->OnMapDownloadFailed(currentSong);
}

void MusicController::Dispose() {
    // Listeners go first, so nothing the player raises while disposing reaches this clock.
    Unsubscribe();
    if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::OnDestroy() { Unsubscribe(); }

float MusicController::GetCurrentTimePlay() const { return musicPlayer ? musicPlayer->GetTime() : 0.f; }
float MusicController::GetTotalTimePlay() const { return totalTime; }
void MusicController::SetTimePlayMusic(float time) {
    endReported = false;  // a jump (a revival, a seek) may play the end again
    if (musicPlayer) musicPlayer->ChangeTime(time);
}
void MusicController::PlayMusic() {
    if (musicPlayer) musicPlayer->Play();
}
void MusicController::PauseMusic() {
    if (musicPlayer) musicPlayer->Pause();
}

void MusicController::Update() {
    MusicPlayer* player = musicPlayer.get();
    if (!player) return;
    const float t = player->GetTime();
    currentTime = t;
    const float lead = GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT;
    // The first 0.1 s and the closing DELAY_TIME_PLAY_MUSIC seconds count as outside the music and
    // take the idle branch.
    if (t >= 0.1f && t < player->GetLength() - GameConfig::DELAY_TIME_PLAY_MUSIC) {
        if (canStartGame) {
            const float tpb = TimePerBeatFor(bpm);
            if (t - lead > tpb * static_cast<float>(beatIndex)) {
                // Computed from t instead of incremented, so a long frame or a forward jump gives
                // one tick, not one per missed beat. With tpb 0.5 and t 3.2 the index becomes 6 +
                // 1 = 7, and the next tick waits until t passes 3.5 plus the lead.
                beatIndex = static_cast<int>(t / tpb) + 1;
                TickAll(bpm > 0 ? bpm : SAFE_BPM);
            }
            MapData* stage = Stage();
            if (stage && voiceData && stage->HasVoicePlayer()) {
                // One frame may feed several voice notes, unlike this class's own GetNextNote,
                // which gives one per call.
                for (BoxBaseData* note : voiceData->GetNextNote(t)) FeedVoice(*note, tpb);
            }
        }
    } else {
        // The same beat arithmetic on the scene clock; it keeps its own index because the two
        // clocks run from different origins.
        const float s = engine::Time::timeSinceLevelLoad();
        const float tpb = TimePerBeatFor(bpm);
        if (s - lead > tpb * static_cast<float>(idleBeatIndex)) {
            idleBeatIndex = static_cast<int>(s / tpb) + 1;
            TickAll(bpm > 0 ? bpm : SAFE_BPM);
        }
    }
    // Runs after the ticks, so a tempo change found here takes effect on the next frame's beat
    // test.
    UpdateBpmByTime(t);
}

void MusicController::FeedVoice(BoxBaseData& note, float tpb) {
    // Set before the checks below, so the note counts as taken even when nobody sings it.
    note.isGenerate = true;
    MapData* stage = Stage();
    if (!stage) return;
    const float longest = tpb * stage->voiceBpmMaxTime;
    auto sing = [&](CharacterBase* singer, bool mine, bool other) {
        if (!singer || !singer->IsVoiceEnabled() || !mine) return;
        // Skipped when the note is flagged for both singers.
        if (!other && musicPlayer) musicPlayer->SetVolume(1, 0.f);
        // Shortens the chart's note itself: with tpb 0.5 and voiceBpmMaxTime 4, a 3 s note becomes
        // 2 s. The inner max keeps the upper bound from dropping below 0, since std::clamp
        // requires the lower bound not to exceed the upper.
        note.length = std::clamp(note.length, 0.f, std::max(0.f, longest));
        singer->Sing(note);
    };
    sing(stage->myPlayer.get(), note.isBfVoice, note.isOpVoice);
    sing(stage->opPlayer.get(), note.isOpVoice, note.isBfVoice);
}

BoxBaseData* MusicController::GetNextNote(float time) {
    if (!levelData) return nullptr;
    auto& boxes = levelData->boxes;
    if (currentNoteIndex < 0 || currentNoteIndex >= static_cast<int>(boxes.size())) return nullptr;
    BoxBaseData& note = boxes[currentNoteIndex];
    // Only the note at the index is tested, so the chart must be ordered by start_time; an earlier
    // note placed further on would wait behind this one.
    if (note.isGenerate || note.start_time > time) return nullptr;
    note.isGenerate = true;
    ++currentNoteIndex;
    return &note;
}

void MusicController::SkipNoteToTime(float time) {
    if (!levelData) return;
    auto& boxes = levelData->boxes;
    // Moves forward only and stops at the first later note; marks already set are never cleared,
    // in contrast to DebugSeekNoteToTime.
    while (currentNoteIndex >= 0 && currentNoteIndex < static_cast<int>(boxes.size()) &&
           boxes[currentNoteIndex].start_time <= time) {
        boxes[currentNoteIndex].isGenerate = true;
        ++currentNoteIndex;
    }
}

void MusicController::DebugSeekNoteToTime(float time) {
    currentNoteIndex = 0;
    if (!levelData) return;
    for (BoxBaseData& note : levelData->boxes) {
        // Rewrites every mark, so seeking backward works too. The index ends as the number of
        // notes taken: starts 1, 2 and 4 with time 2 give index 2, the note at 4, provided the
        // chart is in time order.
        note.isGenerate = note.start_time <= time;
        if (note.isGenerate) ++currentNoteIndex;
    }
}

BoxBaseData* MusicController::GetNoteByTime(float time, int side) {
    if (!levelData || side < 0 || side > 2) return nullptr;
    for (BoxBaseData& note : levelData->boxes) {
        if (note.start_time <= time) continue;
        if (side == 0 || (side == 1 && !note.mustHitSection) || (side == 2 && note.mustHitSection)) return &note;
    }
    return nullptr;
}

BoxBaseData* MusicController::GetNextNoteSwap(float time, int side) {
    BoxBaseData* first = GetNoteByTime(time, side);
    if (!first) return nullptr;
    // Searches the opposite side of the first note found. Since GetNoteByTime compares strictly,
    // notes starting at the same moment as the first are passed over.
    return GetNoteByTime(first->start_time, first->mustHitSection ? 1 : 2);
}

int MusicController::GetMaxNoteByTag(const std::string& tag, int lengthKind, float window) {
    std::vector<const BoxBaseData*> selected;
    if (levelData) {
        for (const BoxBaseData& note : levelData->boxes) {
            if (note.note_tag != tag) continue;
            const bool match = lengthKind == -1 || (lengthKind == 1 && note.IsLongNote()) || (lengthKind == 0 && !note.IsLongNote());
            if (match) selected.push_back(&note);
        }
    }
    if (selected.empty()) return 2;
    int best = 1;
    for (size_t i = 0; i < selected.size(); ++i) {
        int k = 0;
        for (size_t j = i + 1; j < selected.size(); ++j) {
            // The gap runs from the end of note i to the start of note j. With window 2 and
            // zero-length notes at 0, 1, 1.5 and 4, the first note counts two followers, so best
            // is 3 and the result 4. Stopping at the first miss relies on time order.
            if (selected[j]->start_time - selected[i]->start_time - selected[i]->length < window) ++k;
            else break;
        }
        best = std::max(best, k + 1);
    }
    // One spare is added, so a single note gives 2, the same as an empty selection.
    return best + 1;
}

int MusicController::GetGameStarByNotePass(int /*ignored*/) {
    if (totalTime <= 0.f) return 0;  // nothing loaded: no share to speak of
    // p = (time + 1) / total x 100 compared as (time + 1) x 100 against the bound x total, in
    // double: a division in float puts 59 s of 100 s a hair above 60 %.
    const double played = (static_cast<double>(GetCurrentTimePlay()) + 1.0) * 100.0;
    const double total = totalTime;
    // The bounds are strict: of 100 s, exactly 59 s played gives 6000 against 6000 and so one
    // star, while anything beyond it gives two. Three stars need more than 98 s.
    if (played > 99.0 * total) return 3;
    if (played > 60.0 * total) return 2;
    if (played > 30.0 * total) return 1;
    return 0;
}

void MusicController::ChangeBPM(int newBpm) {
    if (newBpm > 0 && newBpm != bpm) {
        bpm = newBpm;
        // The old index counted beats of the former length; from 0, the next tick in Update works
        // it out again from the music time.
        beatIndex = 0;
    }
}

void MusicController::UpdateBpmByTime(float time) {
    if (!levelData) return;
    for (const BPMInfo& interval : levelData->listBPMChanged) {
        // Both ends are inclusive and the first matching interval wins, even when its tempo is
        // unusable. Between intervals the last tempo stays. The cast drops fractions, so 127.9
        // becomes 127.
        if (interval.startTime <= time && time <= interval.endTime) {
            const int to = static_cast<int>(interval.toBpm);
            if (to > 0 && to != bpm) {
                bpm = to;
                beatIndex = 0;
            }
            return;
        }
    }
}

bool MusicController::CheckEndSong() {
    const float end = currentSong.endTime > 0.f ? currentSong.endTime : (musicPlayer ? musicPlayer->GetLength() : 0.f);
    // The limit lies two frames and 0.1 s before the end: an end of 100 with 0.02 s frames gives
    // 99.86, and note generation stops once t passes 98.86.
    const float limit = end - 2.f * engine::Time::deltaTime() - 0.1f;
    const float t = GetCurrentTimePlay();
    if (canGenerateNextNote && t > limit - 1.f) canGenerateNextNote = false;
    if (t >= limit) {
        // Repeated on each call past the limit, not just on the one that reports the end.
        PauseMusic();
        // Reported once per play: the end sequence must not start again on the next frame.
        const bool first = !endReported;
        endReported = true;
        return first;
    }
    return false;
}

bool MusicController::IsPlaying() const {
    // Only a playing play fires chart events: not while it is paused, counting in or over.
    const IRunningPlay* play = gameController.get();
    return play && canStartGame && play->GetGameState() == GameState::PLAYING;
}

std::span<const BPMInfo> MusicController::ChartTempoIntervals() const {
    if (!levelData) return {};
    // A view of the chart's own list, not a copy: it must not be kept across a new chart load.
    return levelData->listBPMChanged;
}

void MusicController::Reflect(engine::Reflector& r) {
    BPMTick::Reflect(r);
    r.Field("gameController", gameController);
    r.Field("levelData", levelData);
    r.Field("voiceData", voiceData);
    r.Field("currentNoteIndex", currentNoteIndex);
    r.Field("canStartGame", canStartGame);
    r.Field("canGenerateNextNote", canGenerateNextNote);
    r.Field("totalTime", totalTime);
    r.Field("musicPlayer", musicPlayer);
    r.Field("idleBeatIndex", idleBeatIndex);
    r.Field("currentTime", currentTime);
}

}  // namespace starcue
