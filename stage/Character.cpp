/*
 * Turns notes, beats and tempo into animator triggers for one singer, and handles its tint,
 * placement, sorting and icons. Note calls build a parameter name from a prefix and a direction,
 * such as "Sing2", and fire it if the controller has it. Tick brings the singer back to idle,
 * while Update repeats a held note. A named animation sets isPlayingSpecial, which blocks singing,
 * missing and idling until its timer or OnDisable clears it. Awake has to run first: it collects
 * the renderers and decides whether the singer dances.
 */
#include "stage/Character.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SkeletonRig.h"
#include "engine/tween/Tween.h"
#include "foundation/DelayedAction.h"
#include "foundation/GameConfig.h"
#include "foundation/GameUtils.h"
#include "foundation/RoutineRunner.h"
#include "songs/SoundFontData.h"
#include "songs/VoicePlayer.h"
#include "stage/CharacterSlot.h"

namespace starcue {

using engine::Vector3;

namespace {

std::string WithDigit(std::string_view prefix, int digit) { return std::string(prefix) + std::to_string(digit); }

}  // namespace

void VynColor::Reflect(engine::Reflector& reflector) {
    reflector.Field("r", r);
    reflector.Field("g", g);
    reflector.Field("b", b);
    reflector.Field("a", a);
    reflector.Field("time", time);
}

Character::Character() = default;
Character::~Character() = default;

// --- parameters ------------------------------------------------------------------------------

bool Character::HasParameter(std::string_view parameter) const {
    // Also false without an animator or controller, so code behind this check may use animator
    // directly.
    return animator && animator->runtimeAnimatorController && animator->HasParameter(parameter);
}

// Does not check anything itself; callers test HasParameter first.
void Character::Trigger(std::string_view parameter) { animator->SetTrigger(parameter); }

// A trigger that no transition has consumed stays set and would fire later, so the start and end
// triggers of all eight directions are cleared before a new hold state is chosen.
void Character::ResetHoldTriggers() {
    for (int d = 0; d < 8; ++d) {
        for (const char* prefix : {"SingLongStart", "SingLongEnd"}) {
            std::string name = WithDigit(prefix, d);
            if (HasParameter(name)) animator->ResetTrigger(name);
        }
    }
    holdTimer = 0.f;
}

// For a swapped singer the outer directions of each group of four trade places, 0 with 3 and 4
// with 7; the others stay as they are.
int Character::MirrorDirection(int direction) {
    if (!isSwapCharacter) return direction;
    switch (direction) {
        case 0: return 3;
        case 3: return 0;
        case 4: return 7;
        case 7: return 4;
        default: return direction;
    }
}

// --- singing ---------------------------------------------------------------------------------

void Character::Sing(int direction) {
    if (isPlayingSpecial) return;
    isHolding = false;
    std::string name = WithDigit("Sing", MirrorDirection(direction));
    if (HasParameter(name)) {
        Trigger(name);
    } else if (direction > 3) {
        // Directions 4 to 7 fall back to the first four: without "Sing6", 6 & 3 gives 2 and
        // "Sing2" is tried. The unmirrored direction is passed on because the inner call mirrors
        // it again. The inner direction is at most 3, so this recurses once.
        Sing(direction & 3);
        return;  // the fallback already faded the tint in
    }
    // Brings back the stored tint, which also ends the color of an earlier miss.
    SetColor(color);
}

void Character::SingLongStart(int direction) {
    if (isPlayingSpecial) return;
    ResetHoldTriggers();
    // Kept unmirrored, since Update passes it back here to be mirrored again. In the fallback the
    // inner call overwrites it, so a hold on 6 without its own parameter repeats as 2.
    holdDirection = direction;
    holdTimer = 0.f;
    isHolding = true;
    std::string name = WithDigit("SingLongStart", MirrorDirection(direction));
    if (HasParameter(name)) {
        Trigger(name);
    } else if (direction > 3) {
        SingLongStart(direction & 3);
        return;
    }
    SetColor(color);
}

void Character::SingLongEnd(int direction) {
    if (isPlayingSpecial) return;
    // Drops a start trigger still pending, which could otherwise pull the singer back into the
    // hold after its end.
    ResetHoldTriggers();
    isHolding = false;
    std::string name = WithDigit("SingLongEnd", MirrorDirection(direction));
    if (HasParameter(name)) {
        Trigger(name);
    } else if (direction > 3) {
        SingLongEnd(direction & 3);
    }
}

void Character::MissNote(int direction) {
    if (isPlayingSpecial) return;
    isHolding = false;
    std::string name = WithDigit("MissNote", MirrorDirection(direction));
    // There is no fallback to the first four directions here: without a matching parameter, a miss
    // shows only as a color.
    if (HasParameter(name)) Trigger(name);
    // The miss color takes over the alpha of the stored tint, so a half-transparent singer stays
    // so.
    float alpha = color ? color->a : 1.f;
    // This overload leaves the stored tint alone, so the next Sing or Idle can restore it.
    SetColor(engine::Color{colorChangeWhenMiss.r, colorChangeWhenMiss.g, colorChangeWhenMiss.b, alpha});
}

void Character::Update() {
    if (!isHolding) return;
    holdTimer += engine::Time::deltaTime();
    float step = StepCrochet();
    if (step <= 0.f) return;  // no running ticker: nothing to re-trigger against
    // With a step of 0.15 and a singDuration of 4, the hold is triggered again after about 0.2
    // seconds.
    if (holdTimer > step * 0.33f * singDuration) {
        holdTimer = 0.f;
        SingLongStart(holdDirection);
    }
}

// --- beats -----------------------------------------------------------------------------------

void Character::Tick(int bpm) {
    int beatIndex = 0;
    bool playing = PlayRunning(&beatIndex);
    const int danceInterval = DanceInterval();
    // Outside a running play there is no beat to count, so every tick idles, as it does with an
    // interval of 1.
    if (danceInterval == 1 || !playing) {
        Idle(static_cast<float>(bpm));
        return;
    }
    // Catches an interval of 0 or less, which means no idling during a play and must not reach the
    // modulo below.
    if (danceInterval < 2) return;
    // An interval of 2 idles on beats 0, 2, 4 and so on.
    if (beatIndex % danceInterval == 0) Idle(static_cast<float>(bpm));
}

void Character::Idle(float bpm) {
    // Without a main renderer the tempo is not updated here either.
    if (isPlayingSpecial || !mainRenderer) return;
    bool dancing = false;
    if (danceIdle && animator && animator->runtimeAnimatorController) {
        engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        std::string left = "danceLeft" + idleSuffix, right = "danceRight" + idleSuffix;
        // The dance steps alternate only from a dance state or "idle_stop". From any other state,
        // such as singing, the idle trigger below is used.
        if (state.IsName(left) || state.IsName(right) || state.IsName("idle_stop")) {
            dancing = true;
            bool wasDanced = danced;
            danced = !danced;
            // The old value picks the side: danced starts out false in the first step's example,
            // so right is played, then left on the next.
            animator->Play(wasDanced ? left : right, 0);
        }
    }
    if (!dancing) {
        std::string name = "Idle" + idleSuffix;
        if (HasParameter(name)) Trigger(name);
    }
    // The tempo travels with each idle, so a tempo change reaches the animator speeds at the next
    // one.
    SetBpm(bpm);
    SetColor(color);
}

void Character::SetBpm(float bpm) {
    // Most calls end here, because idling repeats the same tempo; the parameters are rewritten
    // only on a change.
    if (bpm == currentBpm) return;
    // Written as a negation so that a NaN tempo is refused too.
    if (!(bpm > 0.f)) {
        // A tempo of 0 (or a broken one) has no beat length: keep the speeds in force.
        engine::Log::Warning("Character " + gameObject()->name + ": tempo " + std::to_string(bpm) + " ignored");
        return;
    }
    // Seconds per beat: 120 gives 0.5. A one-second idle clip at scale 1 then needs speed 2 to fit
    // one beat, and an interval of 2 brings that down to 1.
    float beat = 60.f / bpm;
    float speed = idleClip ? idleClip->length() * idleSpeedScale / beat : idleSpeedScale;
    // Must be set before DanceInterval is called, since that reads it. A dancer with
    // danceEveryNumBeats of 2 gets interval 1 here; with the order reversed, the first tempo would
    // give 2 and half the speed.
    currentBpm = bpm;  // the interval of a dancer is halved from the first tempo on
    const int interval = DanceInterval();
    // An authored interval of 0 (never idles in a play) would divide by zero: the speed stays whole.
    idleSpeed = interval != 0 ? speed / static_cast<float>(interval) : speed;
    if (HasParameter("IdleSpeed")) animator->SetFloat("IdleSpeed", idleSpeed);
    for (int d = 0; d < 8; ++d) {
        std::string name = WithDigit("SingLongSpeed", d);
        if (!HasParameter(name) || d >= static_cast<int>(singLongClip.size()) || !singLongClip[d]) continue;
        // Fits each hold clip into one beat: a clip of 0.25 seconds at a beat of 0.5 plays at
        // speed 0.5.
        animator->SetFloat(name, singLongClip[d]->length() / beat);
    }
}

// --- voice -----------------------------------------------------------------------------------

bool Character::HasVoiceData() const { return SoundFontClip && SoundFontTextAsset; }

bool Character::IsVoiceEnabled() const {
    if (!HasVoiceData()) return false;
    // Forcing overrides the setting of the character resource, but not the need for voice data
    // checked above.
    if (forceVoice) return true;
    return characterResource && characterResource->IsVoiceEnabled();
}

void Character::InitSoundFont(const LevelData& levelData, bool forceVoiceOn) {
    // Stored before the data check, so the choice is kept even for a singer without voice data.
    forceVoice = forceVoiceOn;
    if (!HasVoiceData()) return;
    SoundFontData = std::make_shared<starcue::SoundFontData>(SoundFontClip.get(), SoundFontTextAsset.get());
    SoundFontData->ApplySongOffset(levelData);
    IVoicePlayer::SetFontSampleRate(soundFontSampleRate);
}

// --- named animations ------------------------------------------------------------------------

void Character::PlayAnimationByName(std::string_view animationName) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (!animator || !animator->runtimeAnimatorController) return;
    std::vector<engine::AnimationClip*> clips = animator->runtimeAnimatorController->animationClips();
    const engine::AnimationClip* found = nullptr;
    // An exact name wins over a partial one, whatever the clip order; only when none is exact does
    // the second pass accept a clip whose name contains the text.
    for (auto* clip : clips) {
        if (clip && clip->name == animationName) {
            found = clip;
            break;
        }
    }
    if (!found) {
        for (auto* clip : clips) {
            if (clip && clip->name.find(animationName) != std::string::npos) {
                found = clip;
                break;
            }
        }
    }
    // An unknown name leaves the flags and triggers as they were, so singing goes on undisturbed.
    if (!found) return;

    isPlayingSpecial = true;
    isHolding = false;
    // Pending hold, sing and idle triggers are cleared before playing, or one of them could take
    // the animator out of the requested animation.
    ResetHoldTriggers();
    for (int d = 0; d < 4; ++d) {
        std::string sing = WithDigit("Sing", d);
        if (HasParameter(sing)) animator->ResetTrigger(sing);
    }
    if (HasParameter("Idle")) animator->ResetTrigger("Idle");
    animator->Play(animationName);

    // Outlives this component's own routines (a disabled singer clears the flag itself).
    int generation = ++specialGeneration;
    engine::Ref<Character> self(this);
    // Only the latest animation may clear the flag. If one of 2 seconds gets generation 1 and
    // another starts after 1 second with generation 2, the first timer finds 2 instead of 1 and
    // does nothing. The reference covers a singer destroyed in the meantime.
    RoutineRunner::Run(DelayedAction::WaitAndInvoke(found->length(), [self, generation] {
        if (self && self->specialGeneration == generation) self->isPlayingSpecial = false;
    }));
}

void Character::PlayAnimation(const engine::AnimationClip* clip) {
    if (clip) PlayAnimationByName(clip->name);
}

void Character::OnDisable() {
    isPlayingSpecial = false;
    // Makes timers still pending outdated, so they cannot end an animation started after the
    // singer is enabled again.
    ++specialGeneration;
}

void Character::SetSwapDirection(CharacterRole role) {
    // Directions are swapped when the singer stands on the side it was not made for: a boyfriend
    // template as opponent, or any other template as boyfriend. Other roles are never swapped.
    switch (role) {
        case CharacterRole::Opponent: isSwapCharacter = isBoyfriendTemplate; break;
        case CharacterRole::Boyfriend: isSwapCharacter = !isBoyfriendTemplate; break;
        default: isSwapCharacter = false; break;
    }
}

void Character::ChangeAnimator(engine::Ref<engine::AnimatorController> controller) {
    if (animator) animator->runtimeAnimatorController = controller;
}

void Character::ChangeColorWhenMiss(engine::Color missColor) { colorChangeWhenMiss = missColor; }

void Character::CopyFieldsFrom(CharacterBase& source) {
    auto* singer = dynamic_cast<Character*>(&source);
    // A source of another type is logged and this singer keeps its fields.
    if (!singer) {
        engine::Log::Error("Character " + gameObject()->name + ": cannot take the fields of " + source.ToString() +
                           ", which is not a Character");
        return;
    }
    GameUtils::CopyFields<Character>(*singer, *this);
}

// --- tint ------------------------------------------------------------------------------------

void Character::SetColor(std::shared_ptr<VynColor> tint) {
    if (!tint) return;
    // The tint is shared, not copied: Sing and Idle read it again later, so changes made to the
    // object show up at their next call.
    color = tint;
    engine::Color target = tint->ToColor();
    for (auto& renderer : spriteRenderers) {
        if (!renderer) continue;
        // An older fade on the same renderer would compete with the new color.
        engine::Tween::Kill(renderer.get());
        if (tint->time > 0.f) {
            engine::TweenColor(renderer.get(), target, tint->time);
        } else {
            renderer->color = target;
        }
    }
}

// Sets the color at once and does not store it, so it lasts only until the next call that applies
// the stored tint.
void Character::SetColor(engine::Color tint) {
    for (auto& renderer : spriteRenderers) {
        if (!renderer) continue;
        engine::Tween::Kill(renderer.get());  // a fade still running would undo the new tint
        renderer->color = tint;
    }
}

float Character::GetAlpha() { return mainRenderer ? mainRenderer->color.a : 1.f; }

void Character::SetAlpha(float alpha) {
    for (auto& renderer : spriteRenderers) {
        // Touches the renderers only; the next SetColor writes its whole color over this alpha.
        if (renderer) renderer->color.a = alpha;
    }
}

// --- positions -------------------------------------------------------------------------------

Vector3 Character::GetCenterPosition() {
    // Without a renderer there are no bounds, so the position of the object itself stands in, here
    // and in the four edge positions below.
    if (!mainRenderer) return transform()->position();
    return mainRenderer->bounds().center;
}

Vector3 Character::GetLeftPosition() {
    if (!mainRenderer) return transform()->position();
    return GetCenterPosition() - Vector3{offsetShowCam, 0.f, 0.f};
}

Vector3 Character::GetRightPosition() {
    if (!mainRenderer) return transform()->position();
    return GetCenterPosition() + Vector3{offsetShowCam, 0.f, 0.f};
}

Vector3 Character::GetTopPosition() {
    if (!mainRenderer) return transform()->position();
    // Half the height above the center: a center at y 1 with a height of 4 gives 3.
    return GetCenterPosition() + Vector3{0.f, mainRenderer->bounds().size().y / 2.f, 0.f};
}

Vector3 Character::GetBottomPosition() {
    if (!mainRenderer) return transform()->position();
    return GetCenterPosition() - Vector3{0.f, mainRenderer->bounds().size().y / 2.f, 0.f};
}

Vector3 Character::GetFootPosition() { return footTranform ? footTranform->position() : transform()->position(); }

// focusScale counts only when a focus transform is set; otherwise the scale is one.
Vector3 Character::GetFocusScale() { return focusCameraTranform ? Vector3::one() * focusScale : Vector3::one(); }

engine::Transform* Character::GetFocusTransform() { return focusCameraTranform.get(); }

void Character::SetPosition(Vector3 footPoint) {
    // Moves the whole singer by the distance its foot has to travel. With the foot at x 2, the
    // object at x 3 and a target of x 5, the object goes to x 6.
    transform()->SetPosition(transform()->position() + (footPoint - GetFootPosition()));
}

void Character::SetPosition(CharacterBase* other) {
    if (!other) return;
    // Puts foot on foot, so singers of different height or pivot share the same ground.
    transform()->SetPosition(transform()->position() + (other->GetFootPosition() - GetFootPosition()));
}

void Character::SetFootTransform(engine::Transform* anchor) {
    if (!anchor) return;
    if (footTranform && anchor->parent() == transform()->parent()) {
        footTranform->SetLocalPosition(anchor->localPosition());
        return;
    }
    // An existing child of this name is reused, so repeated calls do not pile up anchors.
    engine::Transform* foot = transform()->Find("foot");
    if (!foot) {
        engine::GameObject* copy = engine::GameObject::Create("foot", transform());
        foot = copy->transform();
    }
    // Copies the local numbers, not the world position, so the anchor's offset is now read
    // relative to this singer.
    foot->SetLocalPosition(anchor->localPosition());
    footTranform = foot;
}

void Character::SetFocusTransform(engine::Transform* focus) { focusCameraTranform = focus; }

// --- sorting and renderers -------------------------------------------------------------------

int Character::GetSortingOrder() {
    auto renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (renderers.empty()) return 0;
    int lowest = INT_MAX;
    for (auto* r : renderers) lowest = std::min(lowest, r->sortingOrder);
    // Held to 0 to 1000: a lowest order of -5 is reported as 0.
    return std::clamp(lowest, 0, 1000);
}

void Character::SetSortingOrder(int order) {
    int lowest = INT_MAX;
    for (auto& r : spriteRenderers) {
        if (r) lowest = std::min(lowest, r->sortingOrder);
    }
    // No renderer was found, and a shift computed from INT_MAX would be meaningless.
    if (lowest == INT_MAX) return;
    // One shift for all keeps the layers in relation: orders 3, 5, 4 moved to 10 become 10, 12,
    // 11.
    int shift = order - lowest;
    for (auto& r : spriteRenderers) {
        if (r) r->sortingOrder += shift;
    }
}

void Character::LoadSpriteRenderer() {
    engine::GameObject* self = gameObject();
    // The object's own renderer is preferred, then one among its children, then the child named
    // "sprite".
    engine::SpriteRenderer* main = self->GetComponent<engine::SpriteRenderer>();
    if (!main) main = self->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!main) {
        if (engine::Transform* child = transform()->Find("sprite")) main = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
    mainRenderer = main;
    // Rebuilt from scratch, so calling this again does not list a renderer twice.
    spriteRenderers.clear();
    for (auto* r : self->GetComponentsInChildren<engine::SpriteRenderer>(true)) spriteRenderers.emplace_back(r);
    if (spriteRenderers.empty() && main) spriteRenderers.emplace_back(main);
}

void Character::PrepareCharacterIcon() {
    if (!iconFull) iconFull = icon;
    // Must come before iconAnimated gets its one-frame fallback below. Otherwise a singer with
    // only still icons would show icon instead of iconFull as its full animation.
    if (iconFullAnimated.empty()) {
        if (!iconAnimated.empty()) {
            iconFullAnimated = iconAnimated;
        } else if (iconFull) {
            iconFullAnimated.push_back(iconFull);
        }
    }
    if (iconAnimated.empty() && icon) iconAnimated.push_back(icon);
    if (iconDieAnimated.empty() && iconDie) iconDieAnimated.push_back(iconDie);
}

HealthBarIcons Character::GetHealthBarIcons() const {
    return {icon, iconDie, iconFull, iconAnimated, iconDieAnimated, iconFullAnimated};
}

bool Character::HasCharacterSlot() const { return characterResource != nullptr; }

// The neutral factor 1 leaves coins unchanged for a singer without a resource.
int Character::GetCoinMultiplier() const { return characterResource ? characterResource->GetCoinMultiplier() : 1; }

std::shared_ptr<engine::Sprite> Character::Sprite() {
    // Looks the renderers up on demand, so the sprite can be read before Awake has run.
    if (!mainRenderer) LoadSpriteRenderer();
    return mainRenderer ? mainRenderer->sprite : nullptr;
}

void Character::ResetSpritePosition() {
    if (mainRenderer) mainRenderer->transform()->SetLocalPosition(Vector3::zero());
}

void Character::ResetScale(bool flip) {
    float s = characterSelectionScale;
    // A negative x scale mirrors the singer.
    transform()->SetLocalScale({flip ? -s : s, s, 0.f});
}

// --- waking ----------------------------------------------------------------------------------

void Character::Awake() {
    isSkeletonCharacter = !gameObject()->GetComponentsInChildren<engine::SkeletonRig>(true).empty();
    LoadSpriteRenderer();
    // Without a renderer, waking stops here: no default tint, no dance check and no icon lists.
    if (!mainRenderer) return;
    if (!color) color = std::make_shared<VynColor>();
    SetColor(color);
    mainRenderer->SetEnabled(GameConfig::IS_SHOW_CHARACTER > 0);
    danceIdle = false;
    if (animator && animator->runtimeAnimatorController) {
        auto* controller = animator->runtimeAnimatorController.get();
        // Both sides must exist with the current suffix; with only one of them the singer uses the
        // plain idle.
        danceIdle = controller->FindClip("danceLeft" + idleSuffix) && controller->FindClip("danceRight" + idleSuffix);
    }
    PrepareCharacterIcon();
}

int Character::DanceInterval() const {
    // Dancers step twice as often once a tempo is known: 4 becomes 2, and 1 stays 1 because of the
    // lower bound. Before the first tempo the authored value applies.
    return danceIdle && currentBpm > 0.f ? std::max(1, danceEveryNumBeats / 2) : danceEveryNumBeats;
}

// --- fields ----------------------------------------------------------------------------------

void Character::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("idleClip", idleClip);
    r.Field("singLongClip", singLongClip);
    r.Field("idleSpeedScale", idleSpeedScale);
    r.Field("danceEveryNumBeats", danceEveryNumBeats);
    r.Field("icon", icon);
    r.Field("iconDie", iconDie);
    r.Field("iconFull", iconFull);
    r.Field("iconAnimated", iconAnimated);
    r.Field("iconDieAnimated", iconDieAnimated);
    r.Field("iconFullAnimated", iconFullAnimated);
    r.Field("offsetShowCam", offsetShowCam);
    r.Field("footTranform", footTranform);
    r.Field("focusCameraTranform", focusCameraTranform);
    r.Field("isBoyfriendTemplate", isBoyfriendTemplate);
    r.Field("characterSelectionScale", characterSelectionScale);
    r.Field("focusScale", focusScale);
    r.Field("color", color);
    r.Field("colorChangeWhenMiss", colorChangeWhenMiss);
    r.Field("isSwapCharacter", isSwapCharacter);
    r.Field("tag", tag);
    r.Field("tags", tags);
    r.Field("isCustomHealthBarColor", isCustomHealthBarColor);
    r.Field("healthBarColor", healthBarColor);
    r.Field("SoundFontClip", SoundFontClip);
    r.Field("SoundFontTextAsset", SoundFontTextAsset);
    r.Field("soundFontSampleRate", soundFontSampleRate);
    // Registered under the shorter name, but bound to PlayAnimationByNameText.
    r.Method("PlayAnimationByName", &Character::PlayAnimationByNameText, this);
}

}  // namespace starcue
