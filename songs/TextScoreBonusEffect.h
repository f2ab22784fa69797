#pragma once
// Only what the stage record needs so far; the play's issue fills it in. It lives with the stage
// record because stage files carry it; the play drives it.
// The judgement text that appears at the hit line; a stage may bring its own.
#include "engine/core/Component.h"

namespace starcue {

class TextScoreBonusEffect : public engine::Component {
    ENGINE_COMPONENT(TextScoreBonusEffect)
};

}  // namespace starcue
