#pragma once
// A week's place in the week graph, which the week map and the week unlocks walk.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace starcue {

struct WeekRelationship {
    void Reflect(engine::Reflector& r) {
        r.Field("weekId", weekId);
        r.Field("nextWeeksId", nextWeeksId);
        r.Field("previousWeeksId", previousWeeksId);
        r.Field("nextWeeksIdCanUnlock", nextWeeksIdCanUnlock);
    }

    std::string weekId;
    std::vector<std::string> nextWeeksId;           // weeks that follow this one
    std::vector<std::string> previousWeeksId;       // weeks that lead to it
    std::vector<std::string> nextWeeksIdCanUnlock;  // following weeks that finishing this one unlocks
};

}  // namespace starcue
