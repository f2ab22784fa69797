#pragma once
// A badge that disappears for good after one tap: it shows only while the key-value store holds
// an integer above 0 under `key` (1 when nothing is stored; the object's name when `key` is
// empty). Click stores 0 and hides it; ResetClick deletes the key, so it shows from the next start.
#include <string>

#include "engine/core/Component.h"

namespace starcue {

class OneTimeClick final : public engine::Component {
    ENGINE_COMPONENT(OneTimeClick)

public:
    void Click();
    void ResetClick();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    std::string key;
};

}  // namespace starcue
