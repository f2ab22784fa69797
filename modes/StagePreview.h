#pragma once
// The first scene of the game until its menus exist, a play that plays itself: the built-in
// song "tutorial" plays on its stage; both singers dance to the music's beat and sing the
// chart's notes of their side, the background singer dances along. Each beat and the end of the
// song are printed, so a headless run shows what a window would; a headless run ends with the
// song. When the song cannot be played (no catalogue, a broken stage, no music) the program
// ends with status 1.
#include <string>

#include "play/GameController.h"

namespace engine {
class Camera;
}

namespace starcue {

inline constexpr const char* kStagePreviewSceneName = "StagePreview";
inline constexpr const char* kStagePreviewSongId = "tutorial";

class StagePreview final : public GameController {
    ENGINE_COMPONENT(StagePreview)

public:
    void Start() override;
    void Update() override;
    void startGame(int mode) override;
    void OnMapDownloadFailed(const Song& song) override;

    // Ends the program once the song is over (headless runs).
    bool quitAtEnd = false;
    engine::Ref<engine::Camera> stageCamera;
    int beats = 0;
    int notesSung = 0;
    bool ended = false;

private:
    void Fail(const std::string& why);
    void FitStageWidth();
};

// Builds the scene's objects in the active scene.
void BuildStagePreviewScene(bool quitAtEnd);

}  // namespace starcue
