#pragma once
// The intro video of the home screen: the first intro of the authored list that the player has
// not seen is prepared while the app starts and played once; it counts as seen as soon as it
// starts, so a skipped intro never comes back. Leaving the app pauses a playing intro and coming
// back plays it on; one that has ended stays ended. `ins()` is the home screen's controller, none elsewhere.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefab/DataAsset.h"
#include "engine/routine/Routine.h"
#include "foundation/GameIntroStore.h"

namespace starcue {

class YoutubeVideoPlayer;

// The authored intros, in priority order.
class GameIntroDataConfig final : public engine::DataAsset {
    ENGINE_DATA_ASSET(GameIntroDataConfig)

public:
    std::vector<GameIntroData> listGameIntroData;
    void Reflect(engine::Reflector& r) override { r.Field("listGameIntroData", listGameIntroData); }
};

class GameIntroController : public engine::Component {
    ENGINE_COMPONENT(GameIntroController)

public:
    static GameIntroController* ins();

    // Chooses the first unseen intro and prepares its video (hiding what it would cover).
    void PreloadGameIntro();
    bool HasGameIntroAvailable() const { return currentIntro.has_value(); }
    // True without an intro or a player, else once the video is ready and seeked.
    bool IsPreloaded() const;
    void PlayGameIntro();
    void SkipGameIntro();
    bool IsPlaying() const { return isPlaying; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<GameIntroDataConfig> gameIntroDataConfig;
    engine::Ref<YoutubeVideoPlayer> youtubeVideoPlayer;
    engine::Ref<engine::GameObject> gameIntroContainer;
    std::vector<engine::Ref<engine::GameObject>> objectsDisableWhenPlay;
    std::optional<GameIntroData> currentIntro;
    bool isPlaying = false;
    bool isFinished = false;  // it played to its end or was skipped
    engine::RoutineHandle finishRoutine;

private:
    engine::Routine FinishGameIntro();
    void EndIntro();
    bool IsPlayerReady() const;
};

}  // namespace starcue
