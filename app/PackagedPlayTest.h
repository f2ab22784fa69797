#pragma once
// A fixture for headless plays on the packaged resources: the game's scenes registered (a song's
// end leads to its result) and the game state object in place.
#include <gtest/gtest.h>

#include "app/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/FoundationTestSupport.h"
#include "play/LevelController.h"

namespace starcue::testing {

class PackagedPlayTest : public PackagedResourcesTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        PackagedResourcesTest::SetUp();
        RegisterEngineKinds();
        RegisterGameScenes(/*quitAtSongEnd=*/false);
        state = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    }

    // Runs frames until `done` holds, for at most `seconds` of play; whether it did.
    template <typename Done>
    static bool RunUntil(Done done, float seconds = 20.f) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            engine::Engine::RunFrames(1, kFrame);
        }
        return done();
    }

    LevelController* state = nullptr;
};

}  // namespace starcue::testing
