/*
 * Compares the stored quality setting with the listed levels once, at start, and fires the trigger
 * on a match; an empty list matches nothing, so nothing fires.
 */
#include "songs/QualityTrigger.h"

#include <algorithm>

#include "foundation/PlayerSettings.h"

namespace starcue {

void QualityTrigger::Start() {
    const int quality = PlayerSettings::Quality();
    const bool listed = std::any_of(qualityLevels.begin(), qualityLevels.end(),
                                    [quality](QualityLevel level) { return static_cast<int>(level) == quality; });
    if (listed) Trigger();
}

void QualityTrigger::Reflect(engine::Reflector& r) {
    LogicTrigger::Reflect(r);
    r.Field("qualityLevels", qualityLevels);
}

}  // namespace starcue
