#include "play/GameController.h"

#include "play/HealthBar.h"

namespace starcue {

void GameController::UpdateHealthBar(bool isAnimate) {
    if (healthBar) healthBar->UpdateBar(isAnimate);
}

}  // namespace starcue
