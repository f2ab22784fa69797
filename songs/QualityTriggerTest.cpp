/*
 * Runs the trigger through a table of stored settings and listed levels, counting how often each
 * of its two events is raised.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/FoundationTestSupport.h"
#include "songs/QualityTrigger.h"

namespace starcue {
namespace {

class QualityTriggerTest : public testing::FoundationTest {};

TEST_F(QualityTriggerTest, FiresAtStartWhenTheStoredQualityIsListed) {
    struct Case {
        int stored;  // -1: nothing stored (default 2)
        std::vector<QualityLevel> listed;
        int fired;
    };
    // Levels match exactly, not as a minimum: 3 stored with Normal (2) and Low (1) listed fires
    // nothing.
    const Case cases[] = {
        {2, {QualityLevel::Normal}, 1},
        {-1, {QualityLevel::Normal}, 1},
        {3, {QualityLevel::Normal, QualityLevel::Low}, 0},
        {0, {}, 0},
    };
    for (const Case& c : cases) {
        if (c.stored >= 0) Store().SetInt("setting_quality", c.stored);
        else Store().DeleteKey("setting_quality");
        auto* go = engine::GameObject::Create("quality");
        // The object stays inactive until the list and both listeners are in place; otherwise
        // Start could run before there is anything to match or count.
        go->SetActive(false);
        auto* trigger = go->AddComponent<QualityTrigger>();
        trigger->qualityLevels = c.listed;
        int fired = 0, started = 0;
        trigger->OnTrigger.AddListener([&fired] { ++fired; });
        trigger->OnStart.AddListener([&started] { ++started; });
        go->SetActive(true);
        engine::Engine::RunFrames(2);
        EXPECT_EQ(fired, c.fired) << c.stored;
        EXPECT_EQ(started, 0);
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace starcue
