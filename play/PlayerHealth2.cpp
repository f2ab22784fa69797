/*
 * Change and SetHP both go through Set, which clamps and stores the value and refreshes the
 * display before it may ask the play to end. Start puts the component in the singleton slot that
 * ins() reads, then refreshes once so the label and bands match the initial health.
 */
#include "play/PlayerHealth2.h"

#include <algorithm>
#include <string>

#include "engine/render/Text.h"
#include "foundation/DoTrigger.h"
#include "foundation/SingletonSlot.h"
#include "play/GameController.h"

namespace starcue {

void PlayerHealthChange::Reflect(engine::Reflector& r) {
    r.Field("minHealth", minHealth);
    r.Field("maxHealth", maxHealth);
    r.Field("animationTrigger", animationTrigger);
}

PlayerHealth2* PlayerHealth2::ins() { return singleton_detail::InstanceOf<PlayerHealth2>().get(); }

void PlayerHealth2::Start() {
    singleton_detail::InstanceOf<PlayerHealth2>() = this;
    Refresh();
}

void PlayerHealth2::Change(int delta) { Set(currentHealth + delta); }

void PlayerHealth2::SetHP(int value) { Set(value); }

void PlayerHealth2::Set(int value) {
    GameController* play = GameController::Held();
    if (!play || !play->isPlaying()) return;
    // The inner max keeps the upper bound from falling below 0, because std::clamp needs low <=
    // high. With maxHealth 20, 25 is stored as 20 and -3 as 0.
    currentHealth = std::clamp(value, 0, std::max(0, maxHealth));
    Refresh();
    if (currentHealth < 1) play->PreGameOver();
}

void PlayerHealth2::RecoverFull() {
    currentHealth = maxHealth;
    Refresh();
}

void PlayerHealth2::Refresh() {
    for (const PlayerHealthChange& band : listHealthChangeTrigger) {
        // Both ends count and the loop goes on after a match: bands 0-5 and 5-10 both fire at 5.
        if (band.minHealth <= currentHealth && currentHealth <= band.maxHealth && band.animationTrigger) band.animationTrigger->Trigger();
    }
    if (txtCurrentHealth) txtCurrentHealth->text = std::to_string(currentHealth - 1);
}

void PlayerHealth2::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("maxHealth", maxHealth);
    r.Field("currentHealth", currentHealth);
    r.Field("listHealthChangeTrigger", listHealthChangeTrigger);
    r.Field("txtCurrentHealth", txtCurrentHealth);
    r.Method("Change", &PlayerHealth2::Change, this);
    r.Method("SetHP", &PlayerHealth2::SetHP, this);
}

}  // namespace starcue
