// Value bands of a stage: the base raises the band of every report; the accuracy and health
// handlers only the band a value enters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestSupport.h"
#include "songs/GameAccuracyHandler.h"
#include "songs/GameHealthChangeEventHandler.h"

namespace starcue {
namespace {

class GameValueChangeEventHandlerTest : public engine::testing::EngineTest {
protected:
    // Bands [0, 50), [50, 90), [90, 100), named 1, 2, 3 in what they raise.
    template <class Handler>
    Handler* WithBands() {
        auto* handler = engine::GameObject::Create("handler")->AddComponent<Handler>();
        const float bounds[][2] = {{0.f, 50.f}, {50.f, 90.f}, {90.f, 100.f}};
        for (int i = 0; i < 3; ++i) {
            GameValueChangeEventData band;
            band.min = bounds[i][0];
            band.max = bounds[i][1];
            band.trigger.AddListener([this, i] { raised += std::to_string(i + 1); });
            handler->listEvents.push_back(band);
        }
        return handler;
    }
    std::string raised;
};

TEST_F(GameValueChangeEventHandlerTest, HandlersRaiseTheBandAValueEntersTheBaseEveryReport) {
    const float reports[] = {100.f, 95.f, 85.f, 85.f, 40.f};
    struct Case {
        const char* kind;
        GameValueChangeEventHandler* handler;
        const char* raised;
    };
    const Case cases[] = {
        {"accuracy", WithBands<GameAccuracyHandler>(), "321"},  // 100 lies in no band: the upper bound is out
        {"health", WithBands<GameHealthChangeEventHandler>(), "321"},
        {"base", WithBands<GameValueChangeEventHandler>(), "3221"},
    };
    for (const Case& c : cases) {
        raised.clear();
        for (float v : reports) c.handler->OnGameValueChange(v);
        EXPECT_EQ(raised, c.raised) << c.kind;
    }
}

}  // namespace
}  // namespace starcue
