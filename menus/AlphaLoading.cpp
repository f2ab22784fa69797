/*
 * Runs one overlay from first use to destruction. Awake claims the shared slot, StartLoading fades
 * in, and Update advances the percentage and watches the time limit. EndLoading, called from
 * outside or by that limit, fades out and starts the coroutine that destroys the object.
 */
#include "menus/AlphaLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Text.h"
#include "foundation/SingletonSlot.h"
#include "menus/SceneLoading.h"
#include "menus/ScreenTemplates.h"

namespace starcue {

AlphaLoading* AlphaLoading::Instance() { return ScreenTemplates::PersistentInstance<AlphaLoading>(ScreenTemplates::kAlphaLoading); }

void AlphaLoading::Awake() {
    engine::Ref<AlphaLoading>& instance = singleton_detail::InstanceOf<AlphaLoading>();
    // A second overlay destroys only its own object and returns before it can become the current
    // one.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    ILoadingOverlay::SetCurrent(this);
}

void AlphaLoading::Start() {
    // A text written right after the overlay was made stays.
    Reset(!isCustomText);
}

void AlphaLoading::Reset(bool writeProgress) {
    if (writeProgress) WriteProgress();
    shownTime = 0.f;
    if (bg) bg->color.a = 0.f;
}

void AlphaLoading::StartLoading(float fadeSeconds) {
    // Without this, the countdown of an earlier EndLoading would still destroy the overlay now
    // being shown again.
    if (ending.IsRunning()) StopCoroutine(ending);
    shown = true;
    Reset(true);
    if (bg) {
        engine::Tween::Kill(bg.get());
        engine::TweenAlpha(bg.get(), 1.f, fadeSeconds).SetUpdate(true);
    }
}

void AlphaLoading::Update() {
    if (progress <= 98) {
        progress = NextLoadingProgress(progress);
        if (!isCustomText) WriteProgress();
    }
    shownTime += engine::Time::deltaTime();
    // EndLoading clears shown, so the limit fires once and not on every frame of the fade out.
    if (shown && shownTime > static_cast<float>(maxTimeDestroy)) EndLoading(0.5f);
}

void AlphaLoading::EndLoading(float fadeSeconds) {
    shown = false;
    if (bg) {
        engine::Tween::Kill(bg.get());
        engine::TweenAlpha(bg.get(), 0.f, fadeSeconds).SetUpdate(true);
    }
    // At 100 the test in Update fails, which stops the count and its rewriting of the text.
    progress = 100;
    // A repeated call restarts the fade but keeps the first countdown: after EndLoading(0.5f), a
    // second call 0.2 s later leaves 0.3 s until destruction.
    if (!ending.IsRunning()) ending = StartCoroutine(DestroyAfter(fadeSeconds));
}

engine::Routine AlphaLoading::DestroyAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    engine::Object::Destroy(gameObject());
}

void AlphaLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomText = true;
    if (loadingText) loadingText->text = text;
}

void AlphaLoading::WriteProgress() {
    if (loadingText) loadingText->text = std::to_string(progress) + progressSuffix;
}

void AlphaLoading::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("loadingText", loadingText);
    r.Field("bg", bg);
    r.Field("maxTimeDestroy", maxTimeDestroy);
    r.Field("progressSuffix", progressSuffix);
}

}  // namespace starcue
