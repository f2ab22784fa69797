#pragma once
// The tap calibration: the player taps along with the song "tutorial" while its chart notes
// scroll along a time line and fall onto it. Each tap is matched to the nearest untouched note
// within `maxOffsetTime`, and the mean offset of the taps can be copied onto the slider. What is
// saved for the selected output is the slider's value, in whole milliseconds rounded down.
// The song and its chart are loaded once, when the screen first starts; without them the
// screen shows a failure toast and builds no notes. Notes fall only while the song plays, so
// those of the first seconds wait at their start height until the start button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

class LevelData;
class MusicNoteUI;
class MusicPlayer;

enum class DelayTestState : int32_t { PREPARING = 0, PLAYING = 1, PAUSE = 2, GAME_OVER = 3 };

class SettingMusicDelayController : public engine::Component {
    ENGINE_COMPONENT(SettingMusicDelayController)

public:
    static constexpr float kNoteStartHeight = 500.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void StartChecking();
    // A tap while playing; ignored when no untouched note starts within maxOffsetTime of it.
    void HandleTouchInput();
    void OnReplay();
    void SaveOffsetTime();
    void ApplyOffsetTimeToSlider();
    void OnOffsetTimeSliderChanged();
    void OnClose();

    float PlayerTime() const;  // s of the song played; 0 without a player
    bool IsMusicPlaying() const;
    // floor(milliseconds) + "ms": "-13ms" for -12.3.
    static std::string WholeMsText(float milliseconds);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<LevelData> levelData;
    engine::Ref<MusicPlayer> musicPlayer;
    engine::Ref<MusicNoteUI> musicNoteUITemplate;
    engine::Ref<engine::GameObject> dotObjectTemplate;
    engine::Ref<engine::Transform> listNoteContainer;
    engine::Ref<engine::Transform> defaultNotePosition;
    engine::Ref<engine::Text> offsetText;
    engine::Ref<engine::GameObject> btnStart;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnSave;
    engine::Ref<engine::GameObject> btnTouch;
    engine::Ref<engine::RectTransform> timeLineRect;
    engine::Ref<engine::Slider> offsetTimeSlider;
    engine::Ref<engine::Text> currentOffsetTimeSliderText;
    engine::Ref<engine::Text> minOffsetTimeSliderText;
    engine::Ref<engine::Text> maxOffsetTimeSliderText;
    engine::Ref<engine::ScrollRect> listNoteScrollRect;
    engine::Ref<engine::RectTransform> listNoteViewPortRect;

    float timeLineSpeed = 150.f;   // units per second
    float maxOffsetTime = 1000.f;  // ms

    float offsetTime = 0;  // ms, the slider's value
    float timeMoving = 0;  // s a note falls before its time
    bool isSongLoaded = false;
    DelayTestState state = DelayTestState::PREPARING;
    std::vector<engine::Ref<MusicNoteUI>> noteUIs;
    std::vector<float> touchOffsets;  // ms, tap time less note time
    bool wasMenuMusicPlaying = false;

private:
    void LoadSong();
    void OnSongLoaded();
    void OnSongLoadFailed();
    void StopListening();
    void BuildTimeLine();
    void SetUpSlider();
    void SetSliderValue(float milliseconds);
    float SliderValue() const;
    float MeanTouchOffset() const;
    void SetHorizontalScrolling(bool on);
    void PlaceFallingNotes();

    int loadedListener = 0;
    int failedListener = 0;
};

}  // namespace starcue
