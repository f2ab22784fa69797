/*
 * Measures a player's latency by letting them tap along to the tutorial song. Start loads the
 * song; once its audio is ready the chart's notes are laid out on a time line, and StartChecking
 * lets them fall while Update scrolls the line sideways. Each tap is matched to a note and its
 * offset kept, and the mean can be copied to the slider. Saving stores the slider's value, not the
 * mean. The note, scroll and tap code runs on `isSongLoaded` and `state`, so a new handler has to
 * respect both.
 */
#include "menus/SettingMusicDelayController.h"

#include <cmath>
#include <numeric>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menus/LatencyCalibration.h"
#include "menus/MusicNoteUI.h"
#include "menus/SettingController.h"
#include "menus/TextTranslator.h"
#include "menus/ToastManager.h"
#include "play/LevelController.h"
#include "songs/LevelData.h"
#include "songs/MapDelivery.h"
#include "songs/MapData.h"
#include "songs/MusicPlayer.h"

namespace starcue {

namespace {

// Objects the scene leaves unset are skipped, so a layout may omit any of these buttons.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowToast(const std::string& textId, const std::string& english) {
    ToastManager::Instance()->showToast(TextTranslator::GetCurrentLanguageText(textId, english), 0, {});
}

}  // namespace

// Rounds down, not towards zero: 12.9 gives "12ms" and -12.5 gives "-13ms". SaveOffsetTime rounds
// the same way, so the slider's label shows exactly the number that would be stored.
std::string SettingMusicDelayController::WholeMsText(float milliseconds) {
    return std::to_string(static_cast<long long>(std::floor(milliseconds))) + "ms";
}

float SettingMusicDelayController::PlayerTime() const { return musicPlayer ? musicPlayer->GetTime() : 0.f; }

bool SettingMusicDelayController::IsMusicPlaying() const {
    return musicPlayer && musicPlayer->GetAudioSource() && musicPlayer->GetAudioSource()->isPlaying();
}

// Runs after the first OnEnable, which therefore finds no song and skips the replay.
void SettingMusicDelayController::Start() {
    LoadSong();
    SetHorizontalScrolling(false);
}

void SettingMusicDelayController::LoadSong() {
    LevelController* game = LevelController::ins();
    const Song* listed = game ? game->GetSong(Song::TutorialId) : nullptr;
    if (!listed || !musicPlayer || !levelData) {
        engine::Log::Error(listed ? "tap calibration: no music player or chart object to load the song with"
                           : game ? "tap calibration: the song \"tutorial\" is not in the song list"
                                  : "tap calibration: no game state to take the song list from");
        OnSongLoadFailed();
        return;
    }
    const Song song = *listed;  // the list may be replaced while the audio loads
    engine::GameObject* map = IMapDelivery::Current().GetMap(song);
    MapData* mapData = map ? map->GetComponent<MapData>() : nullptr;
    // The chart first: the player may report its audio during LoadSongAudio.
    levelData->Init(song.id, song.GetFileId() + game->gameDifficultyText(), mapData);
    // The screen may be destroyed while the audio loads, so the callbacks hold a Ref and test it
    // instead of using `this`. Both are added before LoadSongAudio, as a result reported during
    // that call would otherwise be missed.
    engine::Ref<SettingMusicDelayController> self(this);
    loadedListener = musicPlayer->onLoadMusicCompleted.AddListener([self] {
        if (self) self->OnSongLoaded();
    });
    failedListener = musicPlayer->onLoadMusicError.AddListener([self] {
        if (self) self->OnSongLoadFailed();
    });
    musicPlayer->LoadSongAudio(song, mapData);
}

// A load ends in one of two ways, so whichever callback comes first removes both listeners. The
// removal then happens while the player's event is still being raised.
void SettingMusicDelayController::StopListening() {
    if (!musicPlayer) return;
    musicPlayer->onLoadMusicCompleted.RemoveListener(loadedListener);
    musicPlayer->onLoadMusicError.RemoveListener(failedListener);
}

void SettingMusicDelayController::OnDestroy() { StopListening(); }

void SettingMusicDelayController::OnSongLoaded() {
    StopListening();
    isSongLoaded = true;
    Show(btnStart, true);
    BuildTimeLine();
}

// `isSongLoaded` stays false, so StartChecking goes on refusing.
void SettingMusicDelayController::OnSongLoadFailed() {
    StopListening();
    ShowToast("text_3008", "Failed");
}

// Runs only after a completed load, and relies on LoadSong having checked `musicPlayer` and
// `levelData`. Time 0 lies half a viewport in from the left: with a viewport 800 wide and a speed
// of 200, a note at 3 s sits at 400 + 600 = 1000. After 3 s of scrolling by 600 it is at 400, the
// middle.
void SettingMusicDelayController::BuildTimeLine() {
    const float half = listNoteViewPortRect ? listNoteViewPortRect->rect().width / 2.f : 0.f;
    if (timeLineRect) timeLineRect->sizeDelta = {half + musicPlayer->GetLength() * timeLineSpeed, 10.f};
    engine::Transform* line = timeLineRect.get();
    if (dotObjectTemplate) {
        engine::GameObject* dot = engine::Instantiate(*dotObjectTemplate, line);
        engine::Vector3 p = dot->transform()->localPosition();
        dot->transform()->SetLocalPosition({half, p.y, p.z});
        // The copy is switched on explicitly, so the template itself can stay hidden in the scene.
        dot->SetActive(true);
    }
    noteUIs.clear();
    if (!musicNoteUITemplate) {
        engine::Log::Error("tap calibration: no note template; the time line has no notes");
    } else {
        const std::vector<BoxBaseData>& notes = levelData->boxes;
        for (size_t i = 0; i < notes.size(); ++i) {
            MusicNoteUI* note = engine::Instantiate(*musicNoteUITemplate, line);
            if (!note) continue;
            note->gameObject()->SetActive(true);
            const float start = notes[i].start_time;
            note->SetInfo(this, static_cast<int>(i), start, half + start * timeLineSpeed, kNoteStartHeight, 0.f);
            noteUIs.emplace_back(note);
        }
    }
    // The seconds a note takes to fall from the start height to zero: a height of 600 at a speed
    // of 200 gives 3.
    timeMoving = kNoteStartHeight / timeLineSpeed;
}

// The slider's range is set before its value, which would otherwise be clamped to the old range. A
// stored latency beyond the range shows as the nearest end, and the stored value stays as it is
// until the player saves. What Enter returns is kept for the matching Leave in OnDisable.
void SettingMusicDelayController::OnEnable() {
    if (isSongLoaded) OnReplay();
    SetUpSlider();
    const float stored = SettingController::GetTimeNoteDelay(SettingController::CurrentAudioOutputDeviceSelected);
    SetSliderValue(engine::Mathf::Clamp(stored, -maxOffsetTime, maxOffsetTime));
    wasMenuMusicPlaying = LatencyCalibration::Enter();
}

void SettingMusicDelayController::OnDisable() { LatencyCalibration::Leave(wasMenuMusicPlaying); }

void SettingMusicDelayController::SetUpSlider() {
    // Set on every enable: the first one comes before Start, and the value is clamped to the range.
    if (offsetTimeSlider) {
        offsetTimeSlider->minValue = -maxOffsetTime;
        offsetTimeSlider->maxValue = maxOffsetTime;
    }
    if (minOffsetTimeSliderText) minOffsetTimeSliderText->text = SettingController::DelayText(-maxOffsetTime);
    if (maxOffsetTimeSliderText) maxOffsetTimeSliderText->text = SettingController::DelayText(maxOffsetTime);
}

// The sideways scroll adds up frame times, whereas PlaceFallingNotes works out heights from the
// player's clock.
void SettingMusicDelayController::Update() {
    if (!isSongLoaded || state != DelayTestState::PLAYING) return;
    if (listNoteContainer) listNoteContainer->Translate({-timeLineSpeed * engine::Time::smoothDeltaTime(), 0.f, 0.f});
    // The run ends one second before the song does, at 29 s of a 30 s song. Leaving PLAYING makes
    // this happen once, stops taps from counting and frees the line for scrolling by hand; the
    // music is not stopped here.
    if (PlayerTime() > musicPlayer->GetLength() - 1.f) {
        Show(btnSave, true);
        Show(btnTouch, false);
        state = DelayTestState::PAUSE;
        SetHorizontalScrolling(true);
    }
}

void SettingMusicDelayController::StartChecking() {
    // Past this check `musicPlayer` is known to be set, since only a completed load sets the flag.
    if (!isSongLoaded) return;
    state = DelayTestState::PLAYING;
    musicPlayer->Play();
    // Notes due in the first seconds have been waiting at the top: put them where they belong.
    PlaceFallingNotes();
    Show(btnStart, false);
    Show(btnTouch, true);
}

// Takes the nearest untouched note within `maxOffsetTime` on either side. With 500 ms and notes at
// 10.0 and 10.5 s, a tap at 10.12 s is 0.12 and 0.38 s away, so the first note gets it and +120 is
// recorded. A late tap counts as positive, an early one as negative; a tap with no note in reach
// is ignored and leaves the mean alone. The slider's offset plays no part, so taps are measured
// against the chart itself.
void SettingMusicDelayController::HandleTouchInput() {
    if (state != DelayTestState::PLAYING) return;
    const float t = PlayerTime();
    const float window = maxOffsetTime / 1000.f;
    MusicNoteUI* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::Ref<MusicNoteUI>& note : noteUIs) {
        if (!note || note->isTouched || t < note->startTime - window || t > note->startTime + window) continue;
        const float distance = std::abs(note->startTime - t);
        // Strictly nearer only: of two equally near notes the earlier in the list stays.
        if (!nearest || distance < nearestDistance) {
            nearest = note.get();
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    touchOffsets.push_back((t - nearest->startTime) * 1000.f);
    nearest->OnTouchedNote();
    if (offsetText) offsetText->text = "OffsetTime: " + WholeMsText(MeanTouchOffset());
}

// Offsets of 120, 80 and -20 ms give 60. With no taps the result is 0, which avoids a division by
// zero and means that applying it then sets the slider to 0.
float SettingMusicDelayController::MeanTouchOffset() const {
    if (touchOffsets.empty()) return 0.f;
    return std::accumulate(touchOffsets.begin(), touchOffsets.end(), 0.f) / static_cast<float>(touchOffsets.size());
}

// Without a slider in the scene, `offsetTime` itself holds the value.
float SettingMusicDelayController::SliderValue() const { return offsetTimeSlider ? offsetTimeSlider->value() : offsetTime; }

void SettingMusicDelayController::SetSliderValue(float milliseconds) {
    // The change handler runs here whether or not the scene binds it to the slider.
    if (offsetTimeSlider) {
        // Set without notifying because the handler is called below; a slider bound to it would
        // otherwise run it twice.
        offsetTimeSlider->SetValueWithoutNotify(milliseconds);
    } else {
        offsetTime = milliseconds;
    }
    OnOffsetTimeSliderChanged();
}

void SettingMusicDelayController::OnOffsetTimeSliderChanged() {
    // Read back rather than passed in, so `offsetTime` follows what the slider accepted.
    offsetTime = SliderValue();
    if (currentOffsetTimeSliderText) currentOffsetTimeSliderText->text = WholeMsText(offsetTime);
    if (isSongLoaded) PlaceFallingNotes();
}

// A note reaches height zero at its start time plus the offset. At a speed of 200, a note at 5 s
// with an offset of 100 ms is at 200 * (5 + 0.1 - 4) = 220 when the song is at 4 s, and at zero at
// 5.1 s. Only the height changes; x belongs to the time line.
void SettingMusicDelayController::PlaceFallingNotes() {
    const float t = PlayerTime();
    for (const engine::Ref<MusicNoteUI>& note : noteUIs) {
        if (!note || !note->IsMoving()) continue;
        engine::Transform* at = note->transform();
        const engine::Vector3 p = at->localPosition();
        at->SetLocalPosition({p.x, timeLineSpeed * (note->startTime + offsetTime / 1000.f - t), p.z});
    }
}

// Only moves the slider; nothing is stored until SaveOffsetTime.
void SettingMusicDelayController::ApplyOffsetTimeToSlider() {
    SetSliderValue(engine::Mathf::Clamp(MeanTouchOffset(), -maxOffsetTime, maxOffsetTime));
}

void SettingMusicDelayController::SaveOffsetTime() {
    // Goes to the output selected at this moment, so the other output's latency is untouched.
    SettingController::SetTimeNoteDelay(std::floor(SliderValue()), SettingController::CurrentAudioOutputDeviceSelected);
    ShowToast("text_3007", "Successfully");
}

// Returns to the state before a run without loading again: notes keep their id, time and x, and go
// back to the top. The slider keeps its value, so a new run shows the notes with the offset just
// chosen.
void SettingMusicDelayController::OnReplay() {
    const float startHeight = defaultNotePosition ? defaultNotePosition->localPosition().y : kNoteStartHeight;
    for (const engine::Ref<MusicNoteUI>& note : noteUIs) {
        if (!note) continue;
        const engine::Vector3 p = note->transform()->localPosition();
        note->SetInfo(this, note->id, note->startTime, p.x, startHeight, p.z);
    }
    if (listNoteContainer) {
        const engine::Vector3 p = listNoteContainer->localPosition();
        // Undoes the scrolling of Update and any dragging, so that time 0 and the song's start
        // line up again.
        listNoteContainer->SetLocalPosition({0.f, p.y, p.z});
    }
    Show(btnStart, true);
    Show(btnSave, false);
    Show(btnTouch, false);
    // Earlier taps must go, or they would weigh on the mean of the next run.
    touchOffsets.clear();
    if (offsetText) offsetText->text = "OffsetTime: 0ms";
    if (musicPlayer) {
        musicPlayer->Pause();
        musicPlayer->ChangeTime(0.f);
    }
    state = DelayTestState::PREPARING;
    SetHorizontalScrolling(false);
}

// Closes without saving. The object lives on, so the next OnEnable reuses the loaded song;
// OnDisable hands back the menu music.
void SettingMusicDelayController::OnClose() { gameObject()->SetActive(false); }

// Off while preparing and playing, so a drag cannot shift the container that Update is moving.
void SettingMusicDelayController::SetHorizontalScrolling(bool on) {
    if (listNoteScrollRect) listNoteScrollRect->horizontal = on;
}

// Scenes refer to fields and handlers by these strings, so renaming one breaks its binding even
// though the code still compiles. State that belongs to a run, such as `noteUIs` and
// `touchOffsets`, is left out.
void SettingMusicDelayController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("levelData", levelData);
    r.Field("musicPlayer", musicPlayer);
    r.Field("musicNoteUITemplate", musicNoteUITemplate);
    r.Field("dotObjectTemplate", dotObjectTemplate);
    r.Field("listNoteContainer", listNoteContainer);
    r.Field("defaultNotePosition", defaultNotePosition);
    r.Field("offsetText", offsetText);
    r.Field("btnStart", btnStart);
    r.Field("btnReplay", btnReplay);
    r.Field("btnSave", btnSave);
    r.Field("btnTouch", btnTouch);
    r.Field("timeLineRect", timeLineRect);
    r.Field("offsetTimeSlider", offsetTimeSlider);
    r.Field("currentOffsetTimeSliderText", currentOffsetTimeSliderText);
    r.Field("minOffsetTimeSliderText", minOffsetTimeSliderText);
    r.Field("maxOffsetTimeSliderText", maxOffsetTimeSliderText);
    r.Field("listNoteScrollRect", listNoteScrollRect);
    r.Field("listNoteViewPortRect", listNoteViewPortRect);
    r.Field("timeLineSpeed", timeLineSpeed);
    r.Field("maxOffsetTime", maxOffsetTime);
    r.Method("StartChecking", &SettingMusicDelayController::StartChecking, this);
    r.Method("HandleTouchInput", &SettingMusicDelayController::HandleTouchInput, this);
    r.Method("OnReplay", &SettingMusicDelayController::OnReplay, this);
    r.Method("SaveOffsetTime", &SettingMusicDelayController::SaveOffsetTime, this);
    r.Method("ApplyOffsetTimeToSlider", &SettingMusicDelayController::ApplyOffsetTimeToSlider, this);
    r.Method("OnOffsetTimeSliderChanged", &SettingMusicDelayController::OnOffsetTimeSliderChanged, this);
    r.Method("OnClose", &SettingMusicDelayController::OnClose, this);
}

}  // namespace starcue
