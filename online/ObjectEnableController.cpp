/*
 * Decides visibility from the remote value first and the extra conditions second, then applies it
 * to the switch's own object. Start settles DEFAULT, decides once and subscribes to later
 * configuration passes; OnDestroy ends the subscription.
 */
#include "online/ObjectEnableController.h"

#include "engine/core/GameObject.h"
#include "foundation/GameConfig.h"
#include "online/RemoteConfig.h"

namespace starcue {

bool ObjectEnableSwitch::IsEnabledByConfig() const {
    bool result = Accepts(RemoteConfig::GetRemoteInt(CommonUtils::EnumDescription(name), DEFAULT));
    for (const auto& condition : othersObjectEnableCondition) {
        // Once something has failed, the remaining conditions are not asked.
        if (!result) break;
        // A condition whose object is gone cannot hold.
        result = condition && condition->IsEnabled();
    }
    return result;
}

void ObjectEnableSwitch::Refresh() { gameObject()->SetActive(IsEnabledByConfig()); }

void ObjectEnableSwitch::Start() {
    // DEFAULT must be replaced before Refresh, which falls back on it; a name that yields no value
    // leaves it as set.
    if (!defaultVariableName.empty()) {
        if (std::optional<int> value = GameConfig::GetIntField(defaultVariableName)) DEFAULT = *value;
    }
    Refresh();
    // Without a RemoteConfig instance at this moment, the switch does not subscribe and the first
    // decision stands until Refresh is called.
    if (RemoteConfig::ins()) {
        engine::Ref<ObjectEnableSwitch> self(this);
        listener = RemoteConfig::onRemoteConfigLoad().AddListener([self] {
            if (self) self->Refresh();
        });
    }
}

void ObjectEnableSwitch::OnDestroy() {
    if (listener) RemoteConfig::onRemoteConfigLoad().RemoveListener(listener);
    listener = 0;
}

void ObjectEnableSwitch::ReflectSwitch(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("DEFAULT", DEFAULT);
    r.Field("name", name);
    r.Field("defaultVariableName", defaultVariableName);
    r.Field("othersObjectEnableCondition", othersObjectEnableCondition);
}

}  // namespace starcue
