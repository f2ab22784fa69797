/*
 * Flips a check box between two images and steps the newly shown one through its sprites. Init and
 * Toggle set the state and call UpdateView, which swaps the images and arms or stops playback;
 * Update then advances the frames until the last one.
 */
#include "menus/CheckBoxAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace starcue {

void CheckBoxAnimation::Init(bool value) {
    isEnable = value;
    UpdateView(false);
}

void CheckBoxAnimation::Toggle() {
    isEnable = !isEnable;
    UpdateView(engine::Time::timeScale() > 0.f);
}

void CheckBoxAnimation::UpdateView(bool animate) {
    engine::Image* shown = (isEnable ? enable : disable).get();
    engine::Image* hidden = (isEnable ? disable : enable).get();
    const auto& shownFrames = isEnable ? enableSprites : disableSprites;
    const auto& hiddenFrames = isEnable ? disableSprites : enableSprites;
    frameIndex = animate ? 0 : -1;
    elapsed = 0.f;
    // For an empty list the last index is -1, which ShowFrame ignores.
    ShowFrame(shown, shownFrames, animate ? 0 : static_cast<int>(shownFrames.size()) - 1);
    if (shown) shown->gameObject()->SetActive(true);
    if (hidden) {
        hidden->gameObject()->SetActive(false);
        ShowFrame(hidden, hiddenFrames, 0);
    }
}

void CheckBoxAnimation::Update() {
    const auto& frames = isEnable ? enableSprites : disableSprites;
    // A frame time of zero or less would never use up `elapsed` in the loop below.
    if (frameIndex < 0 || timeChange <= 0.f || frames.empty()) return;
    elapsed += engine::Time::deltaTime();
    // Catches up after a slow frame: at 1/30 s per sprite, a delta of 0.08 s advances two sprites
    // and carries about 0.013 s over.
    while (elapsed > timeChange && frameIndex >= 0) {
        elapsed -= timeChange;
        ++frameIndex;
        if (frameIndex >= static_cast<int>(frames.size()) - 1) {
            ShowFrame((isEnable ? enable : disable).get(), frames, static_cast<int>(frames.size()) - 1);
            // Marks playback as finished, which also ends the loop.
            frameIndex = -1;
        } else {
            ShowFrame((isEnable ? enable : disable).get(), frames, frameIndex);
        }
    }
}

void CheckBoxAnimation::ShowFrame(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& frames, int index) {
    if (!image || frames.empty() || index < 0) return;
    image->sprite = frames[static_cast<size_t>(index) % frames.size()];
}

void CheckBoxAnimation::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("enable", enable);
    r.Field("disable", disable);
    r.Field("enableSprites", enableSprites);
    r.Field("disableSprites", disableSprites);
    r.Field("timeChange", timeChange);
    r.Field("isEnable", isEnable);
    r.Method("Toggle", &CheckBoxAnimation::Toggle, this);
}

}  // namespace starcue
