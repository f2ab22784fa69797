#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The music clock of a play. It is the play's beat ticker: singers put on the stage during a
// play are registered with it.
#include "songs/BPMTick.h"

namespace starcue {

class MusicController : public BPMTick {
    ENGINE_COMPONENT(MusicController)
};

}  // namespace starcue
