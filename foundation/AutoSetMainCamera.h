#pragma once
// Points a video player at the scene's main camera when the object wakes, so a video set up in
// one scene shows through whichever camera the scene has.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"

namespace starcue {

class AutoSetMainCamera : public engine::Component {
    ENGINE_COMPONENT(AutoSetMainCamera)

public:
    engine::Ref<engine::VideoPlayer> videoPlayer;

    void Awake() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
