#include "songs/RunningPlay.h"

#include "foundation/GameStatic.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

IRunningPlay* IRunningPlay::OfScene() {
    GameStatic* holder = GameStatic::ins();
    // The holder names the play's class, which lives above this folder: go by the object.
    return holder ? engine::As<IRunningPlay>(holder->gameController.object()) : nullptr;
}

IRunningPlay* IRunningPlay::Latest() { return singleton_detail::InstanceOf<IRunningPlay>().get(); }

void IRunningPlay::SetLatest(IRunningPlay* play) { singleton_detail::InstanceOf<IRunningPlay>().Reset(play); }

}  // namespace starcue
