#pragma once
// Turns a video player's start and end into scene events, for stage effects bound in scene files.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class VideoPlayer;
}

namespace starcue {

class VideoPlayerListener : public engine::Component {
    ENGINE_COMPONENT(VideoPlayerListener)

public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::SceneEvent<> OnVideoStart;
    engine::SceneEvent<> OnVideoStop;  // the end of the video

private:
    engine::Ref<engine::VideoPlayer> listened;
    int startListener = -1;
    int endListener = -1;
};

// Marks a stage's video object; it has no data or behaviour.
class VideoPlayerController : public engine::Component {
    ENGINE_COMPONENT(VideoPlayerController)
};

}  // namespace starcue
