#include "foundation/UiUtil.h"

#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"

namespace starcue {

// A refused or failed launch is logged by the opener; the button simply does nothing then.
void UiUtil::OpenStore() { engine::Services::urlOpener().OpenURL(GameConfig::GAME_URL(engine::PlatformInfo::identifier())); }

void UiUtil::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Method("OpenStore", &UiUtil::OpenStore, this);
}

}  // namespace starcue
