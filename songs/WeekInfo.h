/*
 * Plain data of a week row, by default expandable, collapsed and not a main week; copies of a row
 * share its icons through the shared pointers.
 */
#pragma once
// One week row of the song lists.
#include <memory>
#include <string>

#include "engine/core/Reflection.h"

namespace engine {
class Sprite;
}

namespace starcue {

struct WeekInfo {
    void Reflect(engine::Reflector& r);

    int week = 0;
    std::string weekId;
    std::string weekName;
    std::string modId;
    std::string modName;
    std::shared_ptr<engine::Sprite> iconMyPlayer;
    std::shared_ptr<engine::Sprite> iconOP;
    bool canExpand = true;
    bool isExpand = false;
    bool isMainWeek = false;
};

}  // namespace starcue
