#pragma once
// What the cosmetic records and the character lists need of a character's skills, which the
// progression layer defines (skill assets referenced from a character record by path). A skill
// asset of that layer implements ISkill; the coin skill also implements ICoinSkill.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace starcue {

class ISkill {
public:
    virtual ~ISkill() = default;
    virtual std::string Name() const = 0;
    virtual std::string Information() const = 0;
    virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
};

// The skill that multiplies the coins a play earns.
class ICoinSkill {
public:
    virtual ~ICoinSkill() = default;
    virtual int xTimes() const = 0;
};

}  // namespace starcue
