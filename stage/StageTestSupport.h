/*
 * Builds singers and their animator controllers in code, so that stage tests can check states
 * without asset files. A test makes a controller, keeps the owning pointer, and hands the plain
 * pointer to MakeSinger, which wires it to an animator and wakes the singer. Requests made to the
 * singer are then read back as state names, with time moved on by hand. A second fixture adds a
 * private resources folder, into which tests write their own templates before loading them.
 */
#pragma once
// Shared by the stage tests: a singer on a fresh world with an animator controller whose states
// show which trigger fired last ("sing3", "miss1", "hold2", "idle", "hey", ...).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "stage/Character.h"
#include "stage/StageComponents.h"

namespace starcue::testing {

// The clip has a name, a length and a loop flag but animates nothing, which is enough to test
// states and timing.
inline std::unique_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    clip->SetLength(length);
    return clip;
}

// Directions left out of a list get neither parameter nor state, which lets a test build a singer
// that lacks some animations. The hold list serves both the start and the release of a held note.
struct ControllerShape {
    std::vector<int> singDirections{0, 1, 2, 3};
    std::vector<int> missDirections{0, 1, 2, 3};
    std::vector<int> holdDirections{0, 1, 2, 3};
    bool dance = false;  // danceLeft / danceRight clips and states instead of one idle
};

inline std::unique_ptr<engine::AnimatorController> SingerController(const ControllerShape& shape = {}) {
    using engine::AnimatorConditionMode;
    using engine::AnimatorParameterType;
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->name = "singer";
    controller->AddClip(Clip("idle", 0.5f, true));
    controller->AddClip(Clip("bf-hey", 0.5f, false));
    controller->AddClip(Clip("sing", 0.4f, false));
    // The idle state plays at this parameter's value, so 1 is its normal speed. The dance shape
    // has the parameter too, but none of its states reads it.
    controller->AddParameter("IdleSpeed", AnimatorParameterType::Float).defaultFloat = 1.f;
    controller->AddParameter("Idle", AnimatorParameterType::Trigger);
    auto& layer = controller->BaseLayer();
    layer.name = "Base Layer";
    if (shape.dance) {
        controller->AddClip(Clip("danceLeft", 0.5f, false));
        controller->AddClip(Clip("danceRight", 0.5f, false));
        layer.defaultState = "danceRight";
        layer.AddState("danceLeft", "danceLeft");
        layer.AddState("danceRight", "danceRight");
        // The Idle trigger leads only to danceRight. No transition enters danceLeft, so code under
        // test has to play that state by name.
        layer.AddAnyStateTransition("danceRight").When(AnimatorConditionMode::If, "Idle");
    } else {
        layer.defaultState = "idle";
        layer.AddState("idle", "idle").speedParameter = "IdleSpeed";
        layer.AddAnyStateTransition("idle").When(AnimatorConditionMode::If, "Idle");
    }
    // No transition leads into or out of this state, so it too is reached by name. Its clip is
    // called "bf-hey" while the state is "hey", so a lookup by the wrong one of the two names
    // fails.
    layer.AddState("hey", "bf-hey");
    auto add = [&](const std::vector<int>& directions, const std::string& parameter, const std::string& state) {
        for (int d : directions) {
            // With direction 3, "Sing" and "sing" give the trigger Sing3 and the state sing3. The
            // states all play the one "sing" clip but keep separate names, since tests compare
            // names.
            std::string p = parameter + std::to_string(d), s = state + std::to_string(d);
            controller->AddParameter(p, AnimatorParameterType::Trigger);
            layer.AddState(s, "sing");
            layer.AddAnyStateTransition(s).When(AnimatorConditionMode::If, p);
        }
    };
    add(shape.singDirections, "Sing", "sing");
    add(shape.missDirections, "MissNote", "miss");
    add(shape.holdDirections, "SingLongStart", "hold");
    add(shape.holdDirections, "SingLongEnd", "release");
    return controller;
}

class StageTest : public FoundationTest {
protected:
    // A singer with a sprite renderer and an animator running `controller`, awake.
    Character* MakeSinger(engine::AnimatorController* controller, const std::string& name = "bf") {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The object stays inactive while it is put together, so its components wake only at
        // SetActive(true), when the animator, its controller and the idle clip are in place.
        go->SetActive(false);
        go->AddComponent<engine::SpriteRenderer>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        auto* singer = go->AddComponent<Character>();
        singer->animator = animator;
        // The dance shape also holds an "idle" clip, so this is null only when there is no
        // controller.
        singer->idleClip = controller ? controller->FindClip("idle") : nullptr;
        go->SetActive(true);
        return singer;
    }

    // The step of zero seconds makes the animator take pending triggers before the name is read,
    // without moving time on.
    static std::string State(Character* singer) {
        singer->animator->Step(0.f);
        return singer->animator->GetCurrentAnimatorStateInfo(0).name;
    }

    static void Frames(int count, double delta = 0.01) { engine::Engine::RunFrames(count, delta); }
};

// Packaged resources of the test's own in a temporary folder, with the stage's components and
// data assets known, and no collection address configured (nothing is asked of a server).
class CosmeticsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        engine::Prefab::RegisterAssetKind();
        engine::RegisterRenderComponents();
        RegisterStageComponents();
        RegisterStageAssets();
        engine::Resources::SetRoot(resources.path());
        // The address is saved before it is emptied, and TearDown restores it, because GameConfig
        // is shared by all tests of the process.
        savedTouchEffectUrl = GameConfig::TOUCH_EFFECT_CLOUD_URL;
        GameConfig::TOUCH_EFFECT_CLOUD_URL = "";
    }
    void TearDown() override {
        GameConfig::TOUCH_EFFECT_CLOUD_URL = savedTouchEffectUrl;
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        StageTest::TearDown();
    }

    // A packaged file, by its path below the resources folder.
    void Write(const std::string& path, const std::string& text) { engine::File::WriteText(resources.path() / path, text); }
    // A packaged template entity named `name` at `path` (".json" added).
    void WriteTemplate(const std::string& path, const std::string& name, const std::string& components = "[]") {
        // The name "box" gives {"root": {"name": "box", "components": []}}. Both texts are pasted
        // in unescaped, so the name must hold no quotes or backslashes and the components must be
        // a valid JSON array.
        Write(path + ".json", R"({"root": {"name": ")" + name + R"(", "components": )" + components + "}}");
    }

    // The folder lives as long as the fixture, so its files are still there while TearDown unloads
    // what came from them.
    engine::TemporaryFolder resources;
    std::string savedTouchEffectUrl;
};

}  // namespace starcue::testing
