/*
 * Assigns the camera once, in Awake, so a main camera that changes later is not followed.
 */
#include "foundation/AutoSetMainCamera.h"

#include "engine/render/Camera.h"

namespace starcue {

void AutoSetMainCamera::Awake() {
    if (videoPlayer) videoPlayer->targetCamera = engine::Camera::main();
}

void AutoSetMainCamera::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("videoPlayer", videoPlayer);
}

}  // namespace starcue
