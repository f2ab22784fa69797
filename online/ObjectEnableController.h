#pragma once
// Shows or hides its own object by a remote feature switch, with no code of the object's own.
// The switch's value is the remote integer under the FeatureId member's key (stored copy, remote
// value or MULTI_CONFIG override; DEFAULT when there is none). ObjectEnableController shows the
// object when the value is above 0, GroupObjectEnableController when it is one of its values;
// every further condition must hold too. The decision is made when the component starts and
// again after every remote-configuration pass (a hidden object keeps listening). An object
// that is inactive when its scene loads never starts its switch.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/FeatureId.h"
#include "foundation/BaseObjectEnableCondition.h"

namespace starcue {

// What both switches share.
class ObjectEnableSwitch : public engine::Component {
public:
    bool IsEnabledByConfig() const;
    void Refresh();

    void Start() override;
    void OnDestroy() override;

    int DEFAULT = 1;
    FeatureId name = FeatureId::DEFAULT;
    // An int field of GameConfig whose value replaces DEFAULT when the component starts.
    std::string defaultVariableName;
    std::vector<engine::Ref<BaseObjectEnableCondition>> othersObjectEnableCondition;

protected:
    virtual bool Accepts(int value) const = 0;
    void ReflectSwitch(engine::Reflector& r);

private:
    int listener = 0;  // on the loaded event; 0 when not listening
};

class ObjectEnableController final : public ObjectEnableSwitch {
    ENGINE_COMPONENT(ObjectEnableController)

public:
    void Reflect(engine::Reflector& r) override { ReflectSwitch(r); }

protected:
    bool Accepts(int value) const override { return value > 0; }
};

}  // namespace starcue
