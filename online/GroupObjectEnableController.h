#pragma once
// The object switch that shows its object when the switch value is one of a list (see
// ObjectEnableController.h).
#include <algorithm>
#include <string>
#include <vector>

#include "online/ObjectEnableController.h"

namespace starcue {

class GroupObjectEnableController final : public ObjectEnableSwitch {
    ENGINE_COMPONENT(GroupObjectEnableController)

public:
    void Reflect(engine::Reflector& r) override {
        ReflectSwitch(r);
        r.Field("objectEnableConfigValues", objectEnableConfigValues);
        r.Field("note", note);
    }

    std::vector<int> objectEnableConfigValues;
    std::string note;  // for the scene's authors; never read

protected:
    bool Accepts(int value) const override {
        return std::find(objectEnableConfigValues.begin(), objectEnableConfigValues.end(), value) !=
               objectEnableConfigValues.end();
    }
};

}  // namespace starcue
