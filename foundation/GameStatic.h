#pragma once
// Only what the stage and the music need so far; its own issue fills it in.
// A component placed on scenes: the instance that woke last is `ins()`, and on a game scene its
// `gameController` is the running play controller.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

class GameController;

class GameStatic final : public engine::Component {
    ENGINE_COMPONENT(GameStatic)

public:
    // The instance that woke last in this world; none when there is none.
    static GameStatic* ins() { return singleton_detail::InstanceOf<GameStatic>().get(); }

    engine::Ref<GameController> gameController;

    void Awake() override { singleton_detail::InstanceOf<GameStatic>() = this; }
};

}  // namespace starcue
