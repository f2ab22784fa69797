/*
 * Shows one message on a reusable box and reports when it has gone. showToast resets the position,
 * text and font, then starts RiseRoutine, which waits, fits the box to the text and starts the
 * tween. The tween ends in OnComplete, which hides the object, returns it to the cache and runs
 * the caller's callback. The object may be shown again after that, so whatever an earlier showing
 * left behind must be reset or kept out of the way.
 */
#include "menus/Toast.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/tween/TransformTweens.h"
#include "menus/TextTranslator.h"

namespace starcue {

void Toast::showToast(IToastCache* toastCache, const std::string& text, std::function<void()> onDone) {
    cache = toastCache;
    infoText = text;
    onComplete = std::move(onDone);
    if (!textComponent) textComponent = gameObject()->GetComponentInChildren<engine::Text>(true);
    rectTransform = gameObject()->rectTransform();
    // A reused toast still stands where its last rise ended: from -400 that is -350.
    if (rectTransform) rectTransform->anchoredPosition = {0, startPosition};
    if (textComponent) {
        // Taken on the first showing only; later the label may hold the font of another language,
        // which must not be mistaken for its own.
        if (!fontTaken) {
            ownFont = textComponent->font;
            fontTaken = true;
        }
        textComponent->text = text;
        textComponent->font = TextTranslator::GetFontByCurrentLanguage(ownFont);
    } else engine::Log::Error("Toast: the toast has no text to show \"" + text + "\" in");
    // Started even without a text, so that the toast still goes back and the callback still runs.
    StartCoroutine(RiseRoutine());
}

engine::Routine Toast::RiseRoutine() {
    // Two fixed steps let the label lay out before the box is fitted around it.
    co_await engine::WaitForSecondsRealtime(2.f * engine::Time::fixedDeltaTime());
    if (rectTransform && textComponent) {
        rectTransform->sizeDelta = {textComponent->preferredWidth() + 10.f, textComponent->preferredHeight() + 10.f};
    }
    transform()->SetAsLastSibling();
    // Stops any tween left on this object under the same id that SetId gives below, as its end
    // would hide the new message early.
    engine::Tween::Kill(gameObject());
    // With nothing to move, the toast finishes at once instead of staying on the screen.
    if (!rectTransform) {
        OnComplete();
        co_return;
    }
    engine::Ref<Toast> self(this);
    engine::TweenAnchoredPositionY(rectTransform.get(), rectTransform->anchoredPosition.y + kRise, kRiseSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetId(gameObject())
        .SetUpdate(true)
        .OnComplete([self] {
            if (self) self->OnComplete();
        });
}

void Toast::OnComplete() {
    gameObject()->SetActive(false);
    if (cache) cache->backToCache(gameObject());
    if (onComplete) {
        // Emptied before the call, because the callback may show a new toast on this same object
        // and store its own onComplete there; clearing it afterwards would lose that one.
        auto done = std::move(onComplete);
        onComplete = nullptr;
        done();
    }
}

void Toast::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("textComponent", textComponent);
    r.Field("infoText", infoText);
    r.Field("startPosition", startPosition);
    r.Method("OnComplete", &Toast::OnComplete, this);
}

}  // namespace starcue
