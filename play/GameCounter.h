#pragma once
// A counter on the stage or the display that authored events raise: it shows its value as text
// and as a progress bar between `minCount` and `maxCount`, and fires the trigger of the first
// listed band that holds the new value (only that one).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace starcue {

class DoTrigger;

struct GameCounterEvent {
    float countMin = 0.f;  // the band, both ends included
    float countMax = 0.f;
    engine::Ref<DoTrigger> trigger;

    void Reflect(engine::Reflector& r);
};

class GameCounter : public engine::Component {
    ENGINE_COMPONENT(GameCounter)

public:
    void Count(float delta);
    void SetCount(float value);

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    std::string counterID;
    engine::Ref<engine::Text> counterText;
    engine::Ref<engine::Image> progressBar;
    float minCount = 0.f;
    float maxCount = 0.f;
    float currentCount = 0.f;
    std::string prefixCounterText, afterFixCounterText;
    float offsetCountDisplay = 0.f;  // added to the value when shown
    std::vector<GameCounterEvent> listEvents;
};

}  // namespace starcue
