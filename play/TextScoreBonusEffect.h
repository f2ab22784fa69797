#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The judgement text that appears at the hit line; a stage may bring its own.
#include "engine/core/Component.h"

namespace starcue {

class TextScoreBonusEffect : public engine::Component {
    ENGINE_COMPONENT(TextScoreBonusEffect)
};

}  // namespace starcue
