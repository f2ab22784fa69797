// Every engine component by its type name in prefab files: each folder registers its own, and a
// file that holds them all reads back as it was written.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/video/VideoPlayer.h"

namespace engine::testing {
namespace {

// Fills the component registry from each folder on top of the UI scene, so that lookups by name
// and prefab reading find the types.
class EngineComponentsTest : public UiTest {
protected:
    // gtest calls this before each test of the fixture, so a full run makes these registration
    // calls several times.
    void SetUp() override {
        UiTest::SetUp();
        RegisterAnimationComponents();
        RegisterAudioComponents();
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterUiComponents();
        RegisterVideoComponents();
        RegisterVideoSiteComponents();
    }
};

TEST_F(EngineComponentsTest, TheComponentsContentNeedsAreKnownByName) {
    // Written out by hand instead of read from the registry, so a type that is renamed or no
    // longer registered fails here under its old name.
    const char* names[] = {"Camera", "Canvas", "CanvasScaler", "CanvasGroup", "Image", "RawImage", "Text", "Button",
                           "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect", "RecyclingList",
                           "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement",
                           "ContentSizeFitter", "Joystick", "SpriteRenderer", "SpriteMask", "ParticleSystem",
                           "LineRenderer", "SkeletonRig", "Animator", "Animation", "AudioSource", "VideoPlayer",
                           "BoxCollider2D", "CircleCollider2D", "BoxCollider", "SphereCollider", "Rigidbody2D",
                           "Mask", "RectMask2D", "SafeArea"};
    for (const char* name : names) EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
}

TEST_F(EngineComponentsTest, APrefabWithEveryRegisteredComponentRoundTrips) {
    auto root = GameObject::CreateTemplate("All", TransformKind::Rect);
    // The names come from the registry itself, so a newly registered component joins the round
    // trip without a change here. Each sits on its own child named after its type.
    for (const auto& name : ComponentRegistry::Names()) {
        auto* holder = GameObject::Create(name, root->transform(), TransformKind::Rect);
        holder->AddComponent(ComponentRegistry::Create(name));
    }
    std::string written = Prefab::ToJson(*root);
    // Opened after writing, so the count covers the read.
    LogCapture log;
    auto read = Prefab::FromJson(written, "all components");
    // Ends the test when reading fails, because read is dereferenced below.
    ASSERT_TRUE(read);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries().front().message);
    // Comparing a second write with the first catches fields lost or altered by reading. A field
    // that Reflect leaves out is absent from both texts and goes unnoticed.
    EXPECT_EQ(Prefab::ToJson(*read), written);
}

TEST_F(EngineComponentsTest, AButtonFromAFileCallsItsStoredListeners) {
    // The stored call's ref 1 points at Door through its id, and the integer 0 makes the call
    // SetActive(false).
    auto prefab = Prefab::FromJson(R"({"root": {"name": "Panel", "transform": {"rect": true}, "children": [
        {"name": "Door", "id": 1},
        {"name": "Close", "transform": {"rect": true, "sizeDelta": {"x": 200, "y": 100}},
         "components": [{"type": "Image"},
                        {"type": "Button", "fields": {"onClick": [
                            {"target": {"ref": 1}, "method": "SetActive", "argument": {"int": 0}}]}}]}]}})",
                                   "panel");
    ASSERT_TRUE(prefab);
    GameObject* panel = Instantiate(*prefab, canvas->transform());
    // Door is looked up under the clone, not the prefab, because the stored reference has to lead
    // to the copy.
    GameObject* door = panel->transform()->Find("Door")->gameObject();
    Tap(Screen({0, 0}));
    EXPECT_FALSE(door->activeSelf()) << "the tap ran the call stored in the file, on the clone";
}

}  // namespace
}  // namespace engine::testing
