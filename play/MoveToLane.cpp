/*
 * Works out a goal from a target object or from the number of a lane and tweens this object there.
 * The lane form only looks up the lane's object in the running play and passes it on.
 */
#include "play/MoveToLane.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"

namespace starcue {

void MoveToLane::MoveToTarget(engine::Transform* target) {
    if (!target) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 to = target->position();
    // An axis that is not above 0 keeps the object's own value: with (1, 0, 0), going from (0, 5,
    // 2) towards (3, 9, 9) gives (3, 5, 2).
    const engine::Vector3 goal{isMoved.x > 0.f ? to.x : own.x, isMoved.y > 0.f ? to.y : own.y, isMoved.z > 0.f ? to.z : own.z};
    engine::TweenPosition(transform(), goal, timeMove).SetEase(ease);
}

void MoveToLane::MoveToLaneX(int lane) {
    GameStatic* holder = GameStatic::ins();
    GameController* play = holder ? holder->gameController.get() : nullptr;
    if (!play || lane < 0 || lane >= static_cast<int>(play->defaulBoxPos.size())) return;
    MoveToTarget(play->defaulBoxPos[static_cast<size_t>(lane)].get());
}

void MoveToLane::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("timeMove", timeMove);
    r.Field("ease", ease);
    r.Field("isMoved", isMoved);
    r.Method("MoveToTarget", &MoveToLane::MoveToTarget, this);
    r.Method("MoveToLaneX", &MoveToLane::MoveToLaneX, this);
}

}  // namespace starcue
