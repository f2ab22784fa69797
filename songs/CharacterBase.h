#pragma once
// A singer on the stage as the song layer and the play see it: the authored fields the stage
// record reads and writes, and the singer operations they call. stage/Character is the singer
// and the one type stage files name; this base only lets the folders below stage/ hold, place
// and drive singers without including it.
//
// Directions 0 left, 1 down, 2 up, 3 right; 4 to 7 the same on the extra lanes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "songs/ISinger.h"
#include "songs/ITickable.h"

namespace engine {
class Sprite;
}

namespace starcue {

class LevelData;
struct BoxBaseData;

// The pictures of a singer on the health bar: the normal, losing and winning icon, each also as
// a frame list for an animated icon. Any of them may be none or empty.
struct HealthBarIcons {
    std::shared_ptr<engine::Sprite> icon, iconDie, iconFull;
    std::vector<std::shared_ptr<engine::Sprite>> iconAnimated, iconDieAnimated, iconFullAnimated;
};

enum class CharacterRole { Boyfriend = 0, Opponent = 1, Girlfriend = 2 };
using CharacterSide = CharacterRole;

class CharacterBase : public engine::Component, public ISinger, public ITickable {
public:
    // --- authored fields the stage record and the play read or write ------------------------
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> footTranform;  // marks the feet; may be none
    bool isBoyfriendTemplate = false;             // the template faces like the player's singer
    float characterSelectionScale = 1.f;
    std::string tag;  // the note tags this singer sings: `tag` and every entry of `tags`
    std::vector<std::string> tags;
    bool isCustomHealthBarColor = false;
    engine::Color healthBarColor = engine::Color::white();

    // --- voice ------------------------------------------------------------------------------
    using ISinger::Sing;
    // Sings a chart note with the singer's own voice (lane = note id mod 4).
    virtual void Sing(const BoxBaseData& note) = 0;
    // The singer has sound-font voice data and its voice is switched on.
    virtual bool IsVoiceEnabled() const = 0;
    virtual void InitSoundFont(const LevelData& levelData, bool forceVoiceOn) = 0;

    // --- animation and look -----------------------------------------------------------------
    // Plays a clip of the singer's controller by exact, else partial, name.
    virtual void PlayAnimationByName(std::string_view animationName) = 0;
    virtual float GetAlpha() = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Opponent: mirrored when the template faces like the player's; Boyfriend: the opposite.
    virtual void SetSwapDirection(CharacterRole role) = 0;

    // --- placement (world space) ------------------------------------------------------------
    virtual engine::Vector3 GetCenterPosition() = 0;
    virtual engine::Vector3 GetLeftPosition() = 0;
    virtual engine::Vector3 GetRightPosition() = 0;
    virtual engine::Transform* GetFocusTransform() = 0;  // may be none
    virtual engine::Vector3 GetFootPosition() = 0;
    virtual void SetPosition(engine::Vector3 footPoint) = 0;
    virtual void SetPosition(CharacterBase* other) = 0;  // feet where the other's are
    virtual void SetFootTransform(engine::Transform* anchor) = 0;
    virtual int GetSortingOrder() = 0;
    virtual void SetSortingOrder(int order) = 0;
    // Finds the main sprite renderer and the list of all of the singer's renderers again.
    virtual void LoadSpriteRenderer() = 0;
    virtual void ResetSpritePosition() = 0;

    // --- health bar and rewards ---------------------------------------------------------------
    // Fills in the icons a singer lacks from the ones it has (a missing winning icon is the
    // normal one), before the health bar first shows them.
    virtual void PrepareCharacterIcon() {}
    virtual HealthBarIcons GetHealthBarIcons() const { return {}; }
    // The coin multiplier of the singer's character slot; none when it has no slot.
    virtual bool HasCharacterSlot() const { return false; }
    virtual int GetCoinMultiplier() const { return 1; }

    // Takes every field of `source`, a singer of the same kind (a loaded character dressing the
    // stage's one); a singer of another kind is refused with a logged error.
    virtual void CopyFieldsFrom(CharacterBase& source) = 0;

    // "gf"/"girlfriend" 2, "dad"/"opponent" 1, an integer text its value, else 0.
    static int GetCharacterType(std::string_view text);
    // The text lower-cased and trimmed.
    static std::string GetCharacterName(std::string_view text);
};

}  // namespace starcue
