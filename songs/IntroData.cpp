/*
 * Plays a stage's countdown by itself as a coroutine: each step switches the pictures, plays one
 * clip, starts a fade and waits. The helpers at the top let the routine treat sprite renderers and
 * interface graphics alike.
 */
#include "songs/IntroData.h"

#include "engine/render/Graphic.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "songs/AudioManager2.h"

namespace starcue {
namespace {

// A countdown picture is a sprite renderer or an interface graphic.
void SetAlpha(engine::GameObject* picture, float alpha) {
    // Only the alpha changes, the tint stays; an object with neither component is left alone.
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
    else if (auto* graphic = picture->GetComponent<engine::Graphic>()) graphic->color.a = alpha;
}

void FadeOut(engine::GameObject* picture, float seconds) {
    if (auto* sprite = picture->GetComponent<engine::SpriteRenderer>()) {
        engine::TweenAlpha(sprite, 0.f, seconds).SetEase(engine::Ease::InOutCubic);
    } else if (auto* graphic = picture->GetComponent<engine::Graphic>()) {
        engine::TweenAlpha(graphic, 0.f, seconds).SetEase(engine::Ease::InOutCubic);
    }
}

}  // namespace

void IntroData::Awake() { originScale = transform()->localScale(); }

void IntroData::Preview() { StartCoroutine(PreviewRoutine()); }

engine::Routine IntroData::PreviewRoutine() {
    constexpr float step = 0.5f;
    const engine::Ref<engine::AudioClip> clips[] = {intro3Clip, intro2Clip, intro1Clip, introGoClip};
    for (int i = 1; i <= 4; ++i) {
        // Each step sets all three pictures, which also hides what an earlier preview left
        // showing. Pictures that are not assigned are skipped.
        if (readySprite) readySprite->SetActive(i == 2);
        if (setSprite) setSprite->SetActive(i == 3);
        if (goSprite) goSprite->SetActive(i == 4);
        AudioManager2::Instance()->PlaySFX(clips[i - 1].get());
        // None at step 1, which has only a sound, and at a step whose picture is not assigned.
        engine::GameObject* shown = i == 2 ? readySprite.get() : i == 3 ? setSprite.get() : i == 4 ? goSprite.get() : nullptr;
        if (shown) {
            // An earlier preview's fade left the alpha at 0, so it has to be put back before the
            // picture can be seen again.
            SetAlpha(shown, 1.f);
            // The fade lasts exactly one step, so it runs out as the next step hides the picture.
            if (i < 4) FadeOut(shown, step);
        }
        co_await engine::WaitForSeconds(step);
    }
}

void IntroData::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("readySprite", readySprite);
    r.Field("setSprite", setSprite);
    r.Field("goSprite", goSprite);
    r.Field("intro3Clip", intro3Clip);
    r.Field("intro2Clip", intro2Clip);
    r.Field("intro1Clip", intro1Clip);
    r.Field("introGoClip", introGoClip);
    r.Field("originScale", originScale);
}

}  // namespace starcue
