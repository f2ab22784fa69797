#pragma once
// Play with music from the device: a clip is analysed for its rhythm, kept as the custom music
// of the plays that follow, the player picks a character, and after a rewarded advert an
// ordinary free-play game starts whose music is that clip (the notes still come from the song's
// own chart; the analysis is only counted).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"
#include "songs/ICharacterSelect.h"
#include "songs/RhythmAnalyzer.h"

namespace engine {
class AudioClip;
}

namespace starcue {

class RhythmDataConverter : public engine::Component {
    ENGINE_COMPONENT(RhythmDataConverter)

public:
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    engine::Ref<RhythmAnalyzer> analyzer;
    std::shared_ptr<engine::AudioClip> audioClip;
    RhythmData rhythmData;
    engine::Ref<ICharacterSelect> characterSelect;

    // Nothing hands the screen a clip or an address yet.
    void StartLoadData() {}
    // Fetches a file, http or https address as audio; the callback gets the clip, or none (the
    // error logged) when it cannot be loaded. The caller starts the routine.
    engine::Routine LoadAudioClip(std::string address, ClipCallback callback);
    // Keeps the clip and starts its analysis under the loading overlay.
    void AnalyzeClip(std::shared_ptr<engine::AudioClip> clip);

    void Reflect(engine::Reflector& r) override;

private:
    engine::Routine AnalyzeRoutine();
    void OnCharacterChosen();
    engine::Routine StartGameRoutine(GameMode mode, bool isTryWeek);
    void LoadGameScene();
    engine::Routine LoadGameSceneRoutine();

    bool gameSceneRequested = false;  // the advert may report both a failure and its close
};

}  // namespace starcue
