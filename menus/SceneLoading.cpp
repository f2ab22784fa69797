/*
 * Keeps one loading overlay whose percentage is advanced by Update and whose two visible parts, bg
 * and content, are switched on by StartLoading and off by a coroutine. Only those parts are
 * hidden, so the component's own object stays active and can run the coroutine and be shown again.
 * A custom text stops Update from writing the label, while the number underneath goes on rising.
 */
#include "menus/SceneLoading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "foundation/SingletonSlot.h"
#include "menus/ScreenTemplates.h"
#include "menus/TextTranslator.h"

namespace starcue {

int NextLoadingProgress(int progress) {
    // Returning early also keeps a finished 100 from being pulled back to 99 by the min below.
    if (progress > 98) return progress;
    const int step = kLoadingProgressSteps[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kLoadingProgressSteps.size())))];
    // From 97 a step of 4 gives 101, which is cut to 99. The 18 steps add up to 15, or about 0.83
    // a frame, so reaching 99 takes roughly 120 frames.
    return std::min(99, progress + step);
}

SceneLoading* SceneLoading::Instance() { return ScreenTemplates::PersistentInstance<SceneLoading>(ScreenTemplates::kSceneLoading); }

void SceneLoading::Awake() {
    engine::Ref<SceneLoading>& instance = singleton_detail::InstanceOf<SceneLoading>();
    if (!instance) instance = this;
    // Remembered before any custom text changes the label's font, so each later language lookup
    // starts from the original one.
    if (loadingText) ownFont = loadingText->font;
}

void SceneLoading::Start() {
    // A text written right after the overlay was made stays.
    if (!isCustomText) WriteProgress();
}

void SceneLoading::StartLoading() {
    progress = 0;
    WriteProgress();
    if (bg) bg->SetActive(true);
    if (content) content->SetActive(true);
    if (loadingImage && !loadingSprites.empty()) {
        loadingImage->sprite = loadingSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(loadingSprites.size())))];
    }
}

void SceneLoading::Update() {
    if (progress > 98) return;
    progress = NextLoadingProgress(progress);
    if (!isCustomText) WriteProgress();
}

void SceneLoading::EndLoading() {
    // Above 98 Update returns at once, so the creep rests until StartLoading sets 0 again.
    progress = 100;
    StartCoroutine(HideRoutine());
}

engine::Routine SceneLoading::HideRoutine() {
    // Runs inside the EndLoading call itself, since the coroutine does not pause before the wait
    // below; listeners are called while the overlay still covers the screen.
    onHide.Invoke();
    engine::Log::Info("On hide sceneloading");
    // Real time: a scene left from a paused game must not keep the overlay up.
    co_await engine::WaitForSecondsRealtime(animTime);
    if (bg) bg->SetActive(false);
    if (content) content->SetActive(false);
}

void SceneLoading::ShowCustomLoadingText(const std::string& text) {
    isCustomText = true;
    if (!loadingText) return;
    loadingText->text = text;
    loadingText->font = TextTranslator::GetFontByCurrentLanguage(ownFont);
}

bool SceneLoading::isShown() const { return (bg && bg->activeSelf()) || (content && content->activeSelf()); }

void SceneLoading::WriteProgress() {
    if (loadingText) loadingText->text = std::to_string(progress) + progressSuffix;
}

void SceneLoading::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("loadingText", loadingText);
    r.Field("bg", bg);
    r.Field("content", content);
    r.Field("loadingImage", loadingImage);
    r.Field("loadingSprites", loadingSprites);
    r.Field("onHide", onHide);
    r.Field("animTime", animTime);
    r.Field("progressSuffix", progressSuffix);
    r.Method("StartLoading", &SceneLoading::StartLoading, this);
    r.Method("EndLoading", &SceneLoading::EndLoading, this);
}

}  // namespace starcue
