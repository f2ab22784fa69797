/*
 * Writes a line of text into a text component, either at once or letter by letter through a tween.
 * Both ways end in AutoHide, which clears the line at once, after a delay in a coroutine, or not
 * at all.
 */
#include "songs/TextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/tween/Typewriter.h"
#include "foundation/DelayedAction.h"

namespace starcue {

void TextAnimation::Play(const std::string& text) {
    gameObject()->SetActive(true);
    // The pending clear and the running typing stop before anything new is written; otherwise the
    // old clear could wipe the new text.
    if (hideRoutine) StopCoroutine(hideRoutine);
    hideRoutine = {};
    typing.Kill();
    if (!textUI) return;
    if (!isPlayAnimation) {
        textUI->text = text;
        AutoHide();
        return;
    }
    textUI->text.clear();
    const engine::Ref<engine::Text> target = textUI;
    // Twenty visible characters take 1 s.
    const float duration = static_cast<float>(engine::CountVisibleCharacters(text)) * 0.05f;
    typing = engine::TweenText([target](const std::string& shown) {
                 if (target) target->text = shown;
             },
                               text, duration)
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(textUI.get())
                 .OnComplete([this] { AutoHide(); });
}

void TextAnimation::AutoHide() {
    if (!autoHideWhenFinish) return;
    if (timeDisplayBeforeHide <= 0.f) {
        if (textUI) textUI->text.clear();
        return;
    }
    const engine::Ref<engine::Text> target = textUI;
    hideRoutine = StartCoroutine(DelayedAction::WaitAndInvoke(timeDisplayBeforeHide, [target] {
        if (target) target->text.clear();
    }));
}

// The typing tween's completion callback captures `this`, so the tween must not outlive the
// component.
void TextAnimation::OnDestroy() { typing.Kill(); }

void TextAnimation::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("textUI", textUI);
    r.Field("isPlayAnimation", isPlayAnimation);
    r.Field("autoHideWhenFinish", autoHideWhenFinish);
    r.Field("timeDisplayBeforeHide", timeDisplayBeforeHide);
    r.Method("Play", &TextAnimation::Play, this);
}

}  // namespace starcue
