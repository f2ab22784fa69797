#pragma once
// A small whole-number health counter that stage animations drive beside the shared bar; each
// change runs the triggers of the bands it falls in and shows one less than it holds. Changes
// count only while the play is PLAYING (RecoverFull always); below 1 the play goes to game over.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {
class Text;
}

namespace starcue {

class DoTrigger;

struct PlayerHealthChange {
    int minHealth = 0;
    int maxHealth = 0;
    engine::Ref<DoTrigger> animationTrigger;
    void Reflect(engine::Reflector& r);
};

class PlayerHealth2 : public engine::Component {
    ENGINE_COMPONENT(PlayerHealth2)

public:
    static PlayerHealth2* ins();  // the instance that started last; may be none

    void Change(int delta);
    void SetHP(int value);
    void RecoverFull();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    int maxHealth = 20;
    int currentHealth = 20;
    std::vector<PlayerHealthChange> listHealthChangeTrigger;
    engine::Ref<engine::Text> txtCurrentHealth;

private:
    void Set(int value);
    void Refresh();
};

}  // namespace starcue
