#pragma once
// A logic trigger that fires once at start when the stored quality setting is listed; its
// OnStart is not invoked. It lives with the songs rather than the foundation because it reads
// the settings of menus/.
#include <vector>

#include "foundation/LogicTrigger.h"

namespace starcue {

enum class QualityLevel { VeryLow = 0, Low = 1, Normal = 2, High = 3 };

class QualityTrigger : public LogicTrigger {
    ENGINE_COMPONENT(QualityTrigger)

public:
    std::vector<QualityLevel> qualityLevels;

    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
