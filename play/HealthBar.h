#pragma once
// The shared health of a duel: the player's hits push it up, the player's misses and wrong
// presses and the opponent's hits push it down, and when it falls to zero the play goes into its
// pre-game-over sequence. The bar draws it: a fill image with the opponent's share, a slider with
// the player's share that carries both singers' icons (losing and winning icons at the ends),
// and the number. Every change tells the play controller (OnUpdateHealthBar).
//
// `onDie` is raised once per fall to zero: on the change that takes health from above zero to
// zero or below, not again on further decreases while it stays at zero.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

class ImageAnimate;
class MapData;

class HealthBar : public engine::Component {
    ENGINE_COMPONENT(HealthBar)

public:
    // The healing skill: Increase by the whole part of MAX_HEALTH x percent / 100.
    virtual void RefillHealth(float percent);
    // health + healthIncreaseRatio x steps, within 0 .. MAX_HEALTH.
    virtual void Increase(int steps);
    // health - amount; below 0 it becomes 0 and onDie is raised (without a redraw).
    virtual void Decrease(float amount);
    // health - amount, not below min(whole part of health, floor) nor above MAX_HEALTH. A
    // negative amount raises health (the long-note bonus).
    virtual void Decrease(float amount, int floor);
    // Redraws fill, slider (over 0.5 s), icons and number from the current health.
    virtual void UpdateBar(bool immediate);

    // A play starts at half of its maximum: the controller's per-difficulty maximum, else the
    // stage's, else GameConfig::MAX_HEALTH, doubled while the health boost is in force.
    void Reset(MapData* map);
    // The stand-alone start of cosmetic previews: half of GameConfig::MAX_HEALTH.
    void Init();
    void SetPlayerHealth(float value);
    void SetMaxHealth(float value);
    void RefillFull();
    void ChangeHealthIncreaseRatio(float ratio) { healthIncreaseRatio = ratio; }
    void ResetHealthIncreaseRatio();
    // Takes health and maximum from another bar (a cosmetic bar replacing the scene's).
    void Copy(const HealthBar& other);

    void Awake() override;
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    float currentHealth = 30.f;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Slider> iconSlider;
    engine::Ref<engine::Image> myIcon, opIcon;
    engine::Ref<ImageAnimate> myIconAnimate, opIconAnimate;
    engine::Ref<engine::Text> txtHealth;
    engine::SceneEvent<> onDie;
    float MAX_HEALTH = 30.f;
    engine::Ref<engine::Image> myHealthImage, opHealthImage;
    float healthIncreaseRatio = 1.f;
    engine::Ref<engine::Transform> timeBarTransformPosition;
    engine::Vector3 timeBarPosition;

protected:
    // Stores the new health; raises onDie on the crossing to zero and says whether it did.
    bool ApplyHealth(float health);
    void NotifyController();
    void FindIconAnimators();
};

}  // namespace starcue
