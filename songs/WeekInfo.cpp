/*
 * Names each field of a week row for the reflector; Sprite.h is included because the header only
 * forward-declares the icons' type.
 */
#include "songs/WeekInfo.h"

#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"

namespace starcue {

void WeekInfo::Reflect(engine::Reflector& r) {
    r.Field("week", week);
    r.Field("weekId", weekId);
    r.Field("weekName", weekName);
    r.Field("modId", modId);
    r.Field("modName", modName);
    r.Field("iconMyPlayer", iconMyPlayer);
    r.Field("iconOP", iconOP);
    r.Field("canExpand", canExpand);
    r.Field("isExpand", isExpand);
    r.Field("isMainWeek", isMainWeek);
}

}  // namespace starcue
