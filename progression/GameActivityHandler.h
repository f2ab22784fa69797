#pragma once
// A consumer of the activity bus. Each handler class declares the activity kinds it accepts,
// and the bus delivers only those, matched by exact kind: a kind derived from a listed one is
// not accepted unless it is listed itself. A class without a declaration accepts nothing.
//
//     class AchievementEventHandler : public engine::Component, public GameActivityHandler {
//         const ActivityTypesAttribute* ActivityTypes() const override {
//             static const auto types = ActivityTypesAttribute::Of<FinishedSongActivity, GameOverActivity>();
//             return &types;
//         }
//         ...
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "progression/GameActivity.h"

namespace starcue {

class ActivityTypesAttribute {
public:
    template <class... Kinds>
    static ActivityTypesAttribute Of() {
        ActivityTypesAttribute declared;
        (declared.types.emplace_back(typeid(Kinds)), ...);
        return declared;
    }

    const std::vector<std::type_index>& Types() const { return types; }
    bool Accepts(const std::type_info& kind) const {
        for (const std::type_index& listed : types) {
            if (listed == std::type_index(kind)) return true;
        }
        return false;
    }

private:
    std::vector<std::type_index> types;
};

class GameActivityHandler {
public:
    virtual ~GameActivityHandler() = default;
    // Made by every handler class as a new random GUID when it is constructed.
    virtual const std::string& Id() const = 0;
    virtual void Handle(const std::shared_ptr<IGameActivity>& activity) = 0;
    virtual const ActivityTypesAttribute* ActivityTypes() const { return nullptr; }
};

}  // namespace starcue
