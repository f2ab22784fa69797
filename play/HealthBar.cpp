/*
 * Stores the health of a play and turns it into fill, slider, icons and number. Changes during
 * play take one path: a public method computes and limits the new value, ApplyHealth stores it and
 * raises onDie on a fall to zero, UpdateBar redraws, and the controller is told last. Reset, Init,
 * Copy and SetMaxHealth write the value directly, so they cannot raise onDie, and of these only
 * Reset notifies the controller.
 */
#include "play/HealthBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/ImageAnimate.h"
#include "play/PlayPorts.h"
#include "songs/CharacterBase.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

// Gives null when either the holder or its controller is missing, so callers test the result.
GameController* Play() {
    GameStatic* holder = GameStatic::ins();
    return holder ? holder->gameController.get() : nullptr;
}

// Shows one side's icon: the animated list when the icon animates and the list has frames,
// else the still picture when there is one.
void ShowIcon(engine::Image* image, ImageAnimate* animate, const std::shared_ptr<engine::Sprite>& still,
              const std::vector<std::shared_ptr<engine::Sprite>>& frames) {
    // Once an animator is present the still picture is not used: with an empty frame list the icon
    // keeps what it shows.
    if (animate) {
        if (!frames.empty()) animate->UpdateSpriteList(frames);
        return;
    }
    if (image && still) image->sprite = still;
}

}  // namespace

void HealthBar::Awake() {
    if (timeBarTransformPosition) timeBarPosition = timeBarTransformPosition->localPosition();
}

void HealthBar::Start() {
    // Overwrites the ratio, so a ChangeHealthIncreaseRatio call made before Start does not last.
    healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT);
    for (engine::Image* icon : {myIcon.get(), opIcon.get()}) {
        if (!icon) continue;
        // Keeping the aspect inside a fixed square lets icons of different shapes share one size
        // without being stretched.
        icon->preserveAspect = true;
        if (engine::RectTransform* rect = icon->rectTransform()) rect->sizeDelta = {100.f, 100.f};
    }
    FindIconAnimators();
}

void HealthBar::FindIconAnimators() {
    // Fills only empty references, so assigned ones are kept. Reset and UpdateBar call this too,
    // since they may run before Start.
    if (!myIconAnimate && myIcon) myIconAnimate = myIcon->GetComponent<ImageAnimate>();
    if (!opIconAnimate && opIcon) opIconAnimate = opIcon->GetComponent<ImageAnimate>();
}

bool HealthBar::ApplyHealth(float health) {
    // Read before the value is overwritten, because only the crossing counts: 5 to 0 raises onDie,
    // 0 to 0 does not, and a rise above 0 arms it again. Listeners already see the new health.
    const bool wasAlive = currentHealth > 0.f;
    currentHealth = health;
    if (wasAlive && currentHealth <= 0.f) {
        onDie.Invoke();
        return true;
    }
    return false;
}

void HealthBar::NotifyController() {
    if (GameController* play = Play()) play->OnUpdateHealthBar();
}

void HealthBar::RefillHealth(float percent) {
    engine::Log::Info("REFILL HEALTH");
    // The cast drops the fraction, and Increase then multiplies by the ratio: a maximum of 50 at
    // 25 percent gives 12.5, so 12 steps, or 24 health at a ratio of 2.
    Increase(static_cast<int>(MAX_HEALTH * percent / 100.f));
}

void HealthBar::Increase(int steps) {
    ApplyHealth(std::clamp(currentHealth + healthIncreaseRatio * static_cast<float>(steps), 0.f, MAX_HEALTH));
    UpdateBar(false);
    NotifyController();
}

void HealthBar::Decrease(float amount) {
    float health = currentHealth - amount;
    if (health < 0.f) {
        ApplyHealth(0.f);
    } else {
        // A negative amount raises health, so the upper limit is needed here as well: 48 minus -5
        // is 53, cut to a maximum of 50.
        health = std::min(health, MAX_HEALTH);
        if (!ApplyHealth(health) && health > 0.f) UpdateBar(false);
    }
    NotifyController();
}

void HealthBar::Decrease(float amount, int floor) {
    // The floor stops a fall but does not lift health that is already lower. With floor 10, health
    // 30 minus 25 stops at 10, while health 7.6 minus 3 stops at 7, the whole part of what was
    // left.
    const float lower = std::min(std::trunc(currentHealth), static_cast<float>(floor));
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires.
    const float health = std::clamp(currentHealth - amount, lower, std::max(lower, MAX_HEALTH));
    if (!ApplyHealth(health) && health > 0.f) UpdateBar(false);
    NotifyController();
}

void HealthBar::SetPlayerHealth(float value) {
    ApplyHealth(std::clamp(value, 0.f, MAX_HEALTH));
    UpdateBar(false);
    NotifyController();
}

void HealthBar::SetMaxHealth(float value) {
    MAX_HEALTH = value;
    // Health is cut to the new maximum, not scaled: 40 of 50 becomes 30 when the maximum drops to
    // 30. The inner max keeps the bounds in order for a negative value.
    currentHealth = std::clamp(currentHealth, 0.f, std::max(0.f, value));
    UpdateBar(true);
}

void HealthBar::RefillFull() {
    ApplyHealth(MAX_HEALTH);
    UpdateBar(true);
    NotifyController();
}

void HealthBar::ResetHealthIncreaseRatio() { healthIncreaseRatio = static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT); }

void HealthBar::Copy(const HealthBar& other) {
    // The increase ratio is not taken over; this bar keeps its own.
    currentHealth = other.currentHealth;
    MAX_HEALTH = other.MAX_HEALTH;
    UpdateBar(true);
}

void HealthBar::Reset(MapData* map) {
    FindIconAnimators();
    float base = static_cast<float>(GameConfig::MAX_HEALTH);
    const GameController* play = Play();
    if (play && play->maxHealth > 0.f) base = play->maxHealth;
    else if (map && map->maxHealth >= 1) base = static_cast<float>(map->maxHealth);
    // With a base of 50 and a rate of 2 the maximum is 100 and the play starts at 50.
    MAX_HEALTH = IActiveBoosts::HealthRate() * base;
    currentHealth = MAX_HEALTH * 0.5f;
    if (map) {
        // The icons are prepared before UpdateBar, which reads them from the singers.
        for (CharacterBase* singer : {map->CurrentMyPlayer(), map->CurrentOpPlayer(), map->CurrentGirlFriendPlayer()}) {
            if (singer) singer->PrepareCharacterIcon();
        }
    }
    UpdateBar(true);
    NotifyController();
}

void HealthBar::Init() {
    MAX_HEALTH = static_cast<float>(GameConfig::MAX_HEALTH);
    currentHealth = MAX_HEALTH * 0.5f;
    // At half health both shares are 0.5, so the targets are constants. Boosts, singer icons and
    // the controller play no part here.
    if (fillImage) engine::TweenFillAmount(fillImage.get(), 0.5f, 0.5f);
    if (iconSlider) engine::TweenSliderValue(iconSlider.get(), 0.5f, 0.5f);
    if (txtHealth) txtHealth->text = std::to_string(static_cast<int>(currentHealth));
}

void HealthBar::UpdateBar(bool /*immediate*/) {
    // With 20 of 50 left the opponent's share is 0.6 and the slider goes to 0.4. A maximum of 0
    // gives a share of 0 instead of a division by zero.
    const float opponentShare = MAX_HEALTH > 0.f ? (MAX_HEALTH - currentHealth) / MAX_HEALTH : 0.f;
    if (fillImage) {
        // A tween still running from the last change is ended first, so that two do not drive the
        // same fill at once.
        engine::Tween::Kill(fillImage.get());
        engine::TweenFillAmount(fillImage.get(), opponentShare, 0.5f);
    }
    if (iconSlider) {
        engine::Tween::Kill(iconSlider.get());
        engine::TweenSliderValue(iconSlider.get(), 1.f - opponentShare, 0.5f);
    }

    GameController* play = Play();
    MapData* map = play ? play->mapData.get() : nullptr;
    CharacterBase* mine = map ? map->CurrentMyPlayer() : nullptr;
    CharacterBase* theirs = map ? map->CurrentOpPlayer() : nullptr;
    // A missing singer yields an empty icon set, and ShowIcon then leaves the current picture in
    // place.
    const HealthBarIcons myIcons = mine ? mine->GetHealthBarIcons() : HealthBarIcons{};
    const HealthBarIcons opIcons = theirs ? theirs->GetHealthBarIcons() : HealthBarIcons{};
    FindIconAnimators();
    // Both limits are inclusive: with a maximum of 50, the player's losing icon shows up to 12.5
    // and the winning one from 37.5. The opponent's icons mirror them.
    if (currentHealth <= 0.25f * MAX_HEALTH) {
        ShowIcon(myIcon.get(), myIconAnimate.get(), myIcons.iconDie, myIcons.iconDieAnimated);
        ShowIcon(opIcon.get(), opIconAnimate.get(), opIcons.iconFull, opIcons.iconFullAnimated);
    } else if (currentHealth >= 0.75f * MAX_HEALTH) {
        ShowIcon(myIcon.get(), myIconAnimate.get(), myIcons.iconFull, myIcons.iconFullAnimated);
        ShowIcon(opIcon.get(), opIconAnimate.get(), opIcons.iconDie, opIcons.iconDieAnimated);
    } else {
        ShowIcon(myIcon.get(), myIconAnimate.get(), myIcons.icon, myIcons.iconAnimated);
        ShowIcon(opIcon.get(), opIconAnimate.get(), opIcons.icon, opIcons.iconAnimated);
    }
    // The fraction is cut off, so a health of 0.6 reads 0 although the player is still alive.
    if (txtHealth) txtHealth->text = std::to_string(static_cast<int>(currentHealth));
    // Runs at the end of each redraw, after the standard icons are set, and either singer passed
    // may be null.
    if (play) play->LoadCustomCharacterHealthBar(mine, theirs);
}

// healthIncreaseRatio is not listed, as Start sets it from GameConfig.
void HealthBar::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("currentHealth", currentHealth);
    r.Field("fillImage", fillImage);
    r.Field("iconSlider", iconSlider);
    r.Field("myIcon", myIcon);
    r.Field("opIcon", opIcon);
    r.Field("myIconAnimate", myIconAnimate);
    r.Field("opIconAnimate", opIconAnimate);
    r.Field("txtHealth", txtHealth);
    r.Field("onDie", onDie);
    r.Field("MAX_HEALTH", MAX_HEALTH);
    r.Field("myHealthImage", myHealthImage);
    r.Field("opHealthImage", opHealthImage);
    r.Field("timeBarTransformPosition", timeBarTransformPosition);
    r.Field("timeBarPosition", timeBarPosition);
}

}  // namespace starcue
