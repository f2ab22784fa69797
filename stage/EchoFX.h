#pragma once
// An after-image trail: every `timeBtwSpawns` seconds a copy of the subject's current sprite
// appears where the subject is, tinted `colorChange`, and fades out over `timeExist` seconds
// before it goes back to its cache. An echo is a plain sprite beside the subject, drawn just
// under it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/ObjectCache.h"

namespace starcue {

class EchoFX final : public engine::Component {
    ENGINE_COMPONENT(EchoFX)

public:
    void SpawnEcho();

    void Update() override;
    void Reflect(engine::Reflector& r) override;

    float timeBtwSpawns = 0.1f;
    float timeExist = 0.3f;
    engine::Color colorChange{1.f, 1.f, 1.f, 0.5f};
    engine::Ref<engine::GameObject> subject;  // has a sprite renderer
    float spawnTimer = 0.f;

private:
    engine::GameObject* GetEcho();

    ObjectCache echoCache;
};

}  // namespace starcue
