/*
 * Checks that calling the bound method by name opens exactly one address, the store page for the
 * platform's identifier. A recording opener takes the real one's place, so nothing is launched.
 */
#include "foundation/UiUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestSupport.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "foundation/GameConfig.h"

namespace starcue {
namespace {

class UiUtilTest : public engine::testing::EngineTest {};

TEST_F(UiUtilTest, AButtonOpensTheStorePageOfThisApplication) {
    // The service takes ownership; the returned reference lets the test read what was recorded.
    auto& opener = engine::Services::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    engine::PlatformInfo::SetApplication("com.example.rhythm", "2.1.0");
    engine::GameObject* button = engine::GameObject::Create("RateButton");
    button->AddComponent<UiUtil>();

    button->SendMessage("OpenStore");  // as a scene-bound click calls it, by name
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], GameConfig::GAME_URL("com.example.rhythm"));
    // The equality above would also hold if GAME_URL ignored its argument; this check rules that
    // out.
    EXPECT_NE(opener.opened[0].find("com.example.rhythm"), std::string::npos);
}

}  // namespace
}  // namespace starcue
