#pragma once
// The judgement pop-up at the hit line: the judgement's picture (PERFECT, GOOD, COOL or BAD), the
// combo as digit sprites and the hit's timing as a line of text, rising and fading within one
// second. It is a pooled object (the play keeps one pool per design `id`) and always goes back
// to its pool when its animation ends, in both forms. It lives with the stage record because
// stage and cosmetic files carry it; the play drives it.
//
// Without `container` a design uses the short form: the picture and "x" + combo in the
// judgement's colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/JudgementState.h"
#include "foundation/PoolItemComponent.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace starcue {

class TextScoreBonusEffect : public PoolItemComponent {
    ENGINE_COMPONENT(TextScoreBonusEffect)

public:
    // Picks the picture and colour of the judgement and plays the pop-up; any other value does
    // nothing. `comboText` is the combo after this hit, `timingText` the offset ("" when the
    // judgement comes from elsewhere), `order` the drawing order (newer pop-ups above).
    void PlayEffectByState(JudgementState judgement, const std::string& comboText, const std::string& timingText, int order);
    // The full effect (the short one without `container`). The colour is not used here.
    void PlayTextEffect(engine::GameObject* judgementObject, const std::string& comboText, const std::string& timingText,
                        engine::Color colour, int order);
    // The short effect: the picture and `text` in `colour`.
    void PlayTextEffect(engine::GameObject* judgementObject, const std::string& text, engine::Color colour, int order);
    // The still preview of a combo-text design: PERFECT and the digits 0, 1, 2(, 3) at order 200.
    void Preview();

    // A design with exactly three digit slots whose first slot's parent has a fourth child
    // gains that child as a fourth slot.
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Color colorEffectBad = engine::Color::white();
    engine::Color colorEffectCool = engine::Color::white();
    engine::Color colorEffectGood = engine::Color::white();
    engine::Color colorEffectPerfect = engine::Color::white();
    engine::Ref<engine::GameObject> gTextBad, gTextCool, gTextGood, gTextPerfect;
    engine::Ref<engine::GameObject> container;  // none: the short form
    engine::Ref<engine::GameObject> ratingContainer, comboContainer;
    engine::Ref<engine::Text> mainText;
    std::vector<engine::Ref<engine::SpriteRenderer>> numSprites;  // digit slots, left to right
    std::vector<std::shared_ptr<engine::Sprite>> numSpritesSource;  // the pictures of 0 to 9
    std::string id = "default-id";  // the key of the pool of this design

private:
    void AddFourthDigitSlot();
    void ShowDigits(const std::string& comboText, int order);
    void ReturnToPool();

    engine::Sequence sequence;
    engine::Sequence shortSequence;
    bool fourthSlotChecked = false;
};

}  // namespace starcue
