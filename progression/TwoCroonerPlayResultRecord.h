#pragma once
// The record of a two-player duel: always reports the duel's mode, whatever was stored, so the
// top-percent filters can tell it apart and refuse it.
#include "play/PlayResultRecord.h"

namespace starcue {

class TwoCroonerPlayResultRecord final : public PlayResultRecord {
public:
    GameMode GetGameMode() const override { return GameMode::TwoCrooner; }
};

}  // namespace starcue
