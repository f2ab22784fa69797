/*
 * Leaves a fading trail behind a moving sprite by reusing a small set of sprite objects. Update
 * counts time and calls SpawnEcho, which gets an object from GetEcho, copies the subject's place
 * and look, and starts a fade. When the fade completes the object goes back to the cache for a
 * later echo. With the default 0.1 s between spawns and 0.3 s of fading, about three objects are
 * enough.
 */
#include "stage/EchoFX.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"

namespace starcue {

void EchoFX::Update() {
    spawnTimer += engine::Time::deltaTime();
    if (spawnTimer > timeBtwSpawns) {
        SpawnEcho();
        // Time beyond the interval is dropped, so a long frame yields one echo and not a burst in
        // the same place.
        spawnTimer = 0.f;
    }
}

engine::GameObject* EchoFX::GetEcho() {
    if (engine::GameObject* free = echoCache.Get(true)) return free;
    auto* original = subject ? subject->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Without a sprite renderer on the subject there is no drawing order to build from, so nothing
    // is made and SpawnEcho gives up.
    if (!original) return nullptr;
    // An echo is only the subject's look: a sprite drawn just under it, beside it in the tree.
    engine::GameObject* echo = engine::GameObject::Create(subject->name + " echo", subject->transform()->parent());
    echo->AddComponent<engine::SpriteRenderer>()->sortingOrder = original->sortingOrder - 1;
    echoCache.AddInUse(echo);
    return echo;
}

void EchoFX::SpawnEcho() {
    if (!subject) return;
    auto* original = subject->GetComponent<engine::SpriteRenderer>();
    engine::GameObject* echo = GetEcho();
    auto* look = echo ? echo->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!original || !look) return;
    echo->transform()->SetPosition(subject->transform()->position());
    echo->transform()->SetLocalScale(subject->transform()->localScale());
    look->sprite = original->sprite;
    look->color = colorChange;
    // The fade ends frames later, when the echo or this component may be gone. The cache is a
    // member of this component, so its bare pointer may be used only while self is still alive.
    engine::Ref<engine::GameObject> held(echo);
    ObjectCache* cache = &echoCache;
    engine::Ref<EchoFX> self(this);
    engine::TweenAlpha(look, 0.f, timeExist).OnComplete([held, cache, self] {
        if (held && self) cache->ReleaseAndSetActive(held.get(), false);
    });
}

void EchoFX::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("timeBtwSpawns", timeBtwSpawns);
    r.Field("timeExist", timeExist);
    r.Field("colorChange", colorChange);
    r.Field("subject", subject);
}

}  // namespace starcue
