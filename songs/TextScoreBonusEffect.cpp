/*
 * Plays one judgement pop-up and hands its object back to the pool. PlayEffectByState picks
 * picture and colour, and the longer PlayTextEffect either builds the full animation or, without a
 * container, passes on to the short one. Each form has its own sequence, whose last callback
 * restores what the animation changed and then releases the object. Because objects are reused,
 * each play first switches off the four judgement pictures left from the one before.
 */
#include "songs/TextScoreBonusEffect.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/ObjectCache.h"
#include "foundation/PlayerSettings.h"

namespace starcue {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Changes the alpha alone and leaves the tint as it is; a missing renderer is passed over.
void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

engine::SpriteRenderer* RendererOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetLocalY(engine::Transform* transform, float y) {
    engine::Vector3 p = transform->localPosition();
    p.y = y;
    transform->SetLocalPosition(p);
}

}  // namespace

void TextScoreBonusEffect::Start() { AddFourthDigitSlot(); }

// Looks for the extra digit place once per component. The flag is set before the checks, so a
// design that fails them is not examined again. PlayTextEffect and Preview call this as well as
// Start, because a pop-up may be played before its Start has run.
void TextScoreBonusEffect::AddFourthDigitSlot() {
    if (fourthSlotChecked) return;
    fourthSlotChecked = true;
    if (numSprites.size() != 3 || !numSprites[0]) return;
    engine::Transform* parent = numSprites[0]->transform()->parent();
    // More than three children are required, which makes index 3 valid in the next step.
    if (!parent || parent->childCount() <= 3) return;
    if (auto* fourth = parent->GetChild(3)->GetComponent<engine::SpriteRenderer>()) numSprites.emplace_back(fourth);
}

void TextScoreBonusEffect::PlayEffectByState(JudgementState judgement, const std::string& comboText,
                                             const std::string& timingText, int order) {
    switch (judgement) {
        case JudgementState::PERFECT: PlayTextEffect(gTextPerfect.get(), comboText, timingText, colorEffectPerfect, order); break;
        case JudgementState::GOOD: PlayTextEffect(gTextGood.get(), comboText, timingText, colorEffectGood, order); break;
        case JudgementState::COOL: PlayTextEffect(gTextCool.get(), comboText, timingText, colorEffectCool, order); break;
        case JudgementState::BAD: PlayTextEffect(gTextBad.get(), comboText, timingText, colorEffectBad, order); break;
        default: break;
    }
}

// Spreads the combo over the digit slots from the left. An empty combo or "0" hides every slot, so
// a broken combo shows no number.
void TextScoreBonusEffect::ShowDigits(const std::string& comboText, int order) {
    if (comboText.empty() || comboText == "0") {
        for (const auto& slot : numSprites) {
            if (slot) slot->gameObject()->SetActive(false);
        }
        return;
    }
    std::string digits = comboText;
    // Short combos are padded on the left to three digits, so "7" becomes "007". Longer ones keep
    // their length: "1234" fills four slots, while a design with three shows "123".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // The index is unsigned, so the test comes before the decrement; the loop ends after slot 0
    // without wrapping and runs no step for an empty list.
    for (size_t i = numSprites.size(); i-- > 0;) {
        engine::SpriteRenderer* slot = numSprites[i].get();
        if (!slot) continue;
        // A slot beyond the text is hidden: with four slots, "007" leaves the fourth one off.
        const bool shown = i < digits.size();
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        const int digit = digits[i] - '0';
        // A character that is not a digit, or a digit without a picture in the list, leaves the
        // slot's former sprite in place.
        if (digit >= 0 && digit < static_cast<int>(numSpritesSource.size())) slot->sprite = numSpritesSource[static_cast<size_t>(digit)];
        slot->sortingOrder = order;
    }
}

void TextScoreBonusEffect::PlayTextEffect(engine::GameObject* judgementObject, const std::string& comboText,
                                          const std::string& timingText, engine::Color colour, int order) {
    if (!container) {
        PlayTextEffect(judgementObject, "x" + comboText, colour, order);
        return;
    }
    AddFourthDigitSlot();
    container->SetActive(true);
    // The player's settings are read again at each play, so a change takes effect from the next
    // pop-up on.
    SetActive(ratingContainer, PlayerSettings::IsShowRatingStatus());
    SetActive(comboContainer, PlayerSettings::IsShowComboStatus());
    if (mainText) mainText->gameObject()->SetActive(PlayerSettings::IsShowHUD());

    // All four are switched off before the wanted one goes on, since a reused object may still
    // show the picture of its last judgement.
    for (const auto* picture : {&gTextPerfect, &gTextGood, &gTextCool, &gTextBad}) SetActive(*picture, false);
    engine::SpriteRenderer* judgementRenderer = RendererOf(judgementObject);
    if (judgementObject) judgementObject->SetActive(true);
    if (judgementRenderer) judgementRenderer->sortingOrder = order;
    if (mainText) mainText->text = timingText;
    ShowDigits(comboText, order);
    if (mainText) mainText->transform()->SetLocalScale({0.5f, 0.5f, 0.f});

    // The former sequence has to go first; its closing callback would otherwise release the object
    // in the middle of the new play.
    sequence.Kill();
    sequence = engine::Sequence::Create();
    sequence.SetTarget(this);
    engine::Transform* picture = judgementObject ? judgementObject->transform() : nullptr;
    // The starting heights are noted before any tween is made, both as the base of the targets
    // below and for the closing callback to put back.
    const float y0 = picture ? picture->localPosition().y : 0.f;
    std::vector<std::pair<engine::SpriteRenderer*, float>> slots;
    for (const auto& slot : numSprites) {
        if (slot) slots.emplace_back(slot.get(), slot->transform()->localPosition().y);
    }
    // The picture rises 0.3 units in 0.5 s, while the digits cover the same height in 0.2 s and
    // then rest. From 0.5 s both sink to 0.2 above their start within 0.3 s, and everything fades
    // out by 1 s. A picture at y = 1 thus goes to 1.3, then 1.2, and is put back to 1.
    if (picture) sequence.Insert(0.f, engine::TweenLocalPositionY(picture, y0 + 0.3f, 0.5f));
    for (const auto& [slot, y] : slots) sequence.Insert(0.f, engine::TweenLocalPositionY(slot->transform(), y + 0.3f, 0.2f));
    if (picture) sequence.Insert(0.5f, engine::TweenLocalPositionY(picture, y0 + 0.2f, 0.3f));
    if (judgementRenderer) sequence.Insert(0.5f, engine::TweenAlpha(judgementRenderer, 0.f, 0.5f));
    for (const auto& [slot, y] : slots) {
        sequence.Insert(0.5f, engine::TweenLocalPositionY(slot->transform(), y + 0.2f, 0.3f));
        sequence.Insert(0.5f, engine::TweenAlpha(slot, 0.f, 0.5f));
    }
    if (mainText) sequence.Insert(0.5f, engine::TweenAlpha(mainText.get(), 0.f, 0.5f));
    // The callback runs a second later, so it holds references it can test instead of the raw
    // pointers used to build the tweens.
    const engine::Ref<engine::Transform> pictureRef(picture);
    const engine::Ref<engine::SpriteRenderer> rendererRef(judgementRenderer);
    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, float>> slotRefs(slots.begin(), slots.end());
    // Placed at 1 s, where the fades that start at 0.5 s and last 0.5 s end. Heights and alpha are
    // put back for the next use; without this a reused pop-up would start 0.2 units too high and
    // invisible. The release comes last, once the object is ready to be handed out again.
    sequence.InsertCallback(1.f, [this, pictureRef, rendererRef, y0, slotRefs] {
        SetActive(container, false);
        if (pictureRef) SetLocalY(pictureRef.get(), y0);
        SetAlpha(rendererRef.get(), 1.f);
        for (const auto& [slot, y] : slotRefs) {
            if (!slot) continue;
            SetLocalY(slot->transform(), y);
            SetAlpha(slot.get(), 1.f);
        }
        if (mainText) mainText->color.a = 1.f;
        ReturnToPool();
    });
}

// With a text the steps add up to 0.1 + 0.5 + 0.4 = 1 s: grow, hold, fade. Without one a plain
// interval of 1 s keeps the picture up equally long.
void TextScoreBonusEffect::PlayTextEffect(engine::GameObject* judgementObject, const std::string& text, engine::Color colour,
                                          int order) {
    for (const auto* picture : {&gTextPerfect, &gTextGood, &gTextCool, &gTextBad}) SetActive(*picture, false);
    if (judgementObject) judgementObject->SetActive(true);
    if (engine::SpriteRenderer* renderer = RendererOf(judgementObject)) renderer->sortingOrder = order;
    shortSequence.Kill();
    if (mainText) {
        mainText->text = text;
        mainText->color = colour;
        engine::Tween::Kill(mainText.get());
        mainText->transform()->SetLocalScale({0.5f, 0.5f, 0.f});
    }
    shortSequence = engine::Sequence::Create();
    shortSequence.SetTarget(this);
    if (mainText) {
        shortSequence.Append(engine::TweenScale(mainText->transform(), engine::Vector3{1.f, 1.f, 1.f}, 0.1f));
        shortSequence.AppendInterval(0.5f);
        shortSequence.Append(engine::TweenAlpha(mainText.get(), 0.f, 0.4f));
    } else {
        shortSequence.AppendInterval(1.f);
    }
    const engine::Ref<engine::GameObject> pictureRef(judgementObject);
    shortSequence.AppendCallback([this, pictureRef] {
        if (pictureRef) pictureRef->SetActive(false);
        // The fade left the text at alpha 0, so it is made opaque again before the object is
        // reused.
        if (mainText) mainText->color.a = 1.f;
        // The short form goes back to its pool too, so the pool never grows by one a hit.
        ReturnToPool();
    });
}

// An effect with no pool, such as one instantiated directly, is simply left where it is.
void TextScoreBonusEffect::ReturnToPool() {
    if (pool) pool->Release(gameObject());
}

// Starts no sequence and sets no text, so the picture stays still and nothing is released.
void TextScoreBonusEffect::Preview() {
    AddFourthDigitSlot();
    SetActive(container, true);
    for (const auto* picture : {&gTextPerfect, &gTextGood, &gTextCool, &gTextBad}) SetActive(*picture, false);
    SetActive(gTextPerfect, true);
    if (engine::SpriteRenderer* renderer = RendererOf(gTextPerfect.get())) renderer->sortingOrder = 200;
    for (size_t i = numSprites.size(); i-- > 0;) {
        engine::SpriteRenderer* slot = numSprites[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(true);
        if (i < numSpritesSource.size()) slot->sprite = numSpritesSource[i];
        slot->sortingOrder = 200;
    }
}

// The closing callbacks of both sequences capture `this`, so neither may run on after the
// component is gone.
void TextScoreBonusEffect::OnDestroy() {
    sequence.Kill();
    shortSequence.Kill();
}

void TextScoreBonusEffect::Reflect(engine::Reflector& r) {
    PoolItemComponent::Reflect(r);
    r.Field("colorEffectBad", colorEffectBad);
    r.Field("colorEffectCool", colorEffectCool);
    r.Field("colorEffectGood", colorEffectGood);
    r.Field("colorEffectPerfect", colorEffectPerfect);
    r.Field("gTextBad", gTextBad);
    r.Field("gTextCool", gTextCool);
    r.Field("gTextGood", gTextGood);
    r.Field("gTextPerfect", gTextPerfect);
    r.Field("container", container);
    r.Field("ratingContainer", ratingContainer);
    r.Field("comboContainer", comboContainer);
    r.Field("mainText", mainText);
    r.Field("numSprites", numSprites);
    r.Field("numSpritesSource", numSpritesSource);
    r.Field("id", id);
}

}  // namespace starcue
