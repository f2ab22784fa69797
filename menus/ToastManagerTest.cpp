/*
 * Checks toasts from the request to their return to the pool. The tests ask for messages through
 * the manager or through IToastService, run the engine for a few frames to see them rise, then for
 * 2.6 s to see them gone. They read the pool's used and free lists, the drawn frame and the
 * callbacks, so hiding, releasing and reporting are each seen on their own.
 */
#include "menus/ToastManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "menus/ScreenTestSupport.h"

namespace starcue {
namespace {

class ToastManagerTest : public testing::ScreenTest {
protected:
    // Lists the toasts that are both in use and active, leaving out empty references.
    static std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> shown;
        for (auto& toast : ToastManager::Instance()->toastCache.usedObjects()) {
            if (toast && toast->activeSelf()) shown.push_back(toast.get());
        }
        return shown;
    }
    static float Y(engine::GameObject* toast) { return toast->rectTransform()->anchoredPosition.y; }
};

TEST_F(ToastManagerTest, ToastsAskedForTogetherRiseTogetherNewestInFrontThenReturnToThePool) {
    int done = 0;
    // All three are asked for before any frame runs, so they share one start and must stay level
    // while they rise.
    for (const char* text : {"Saved", "Unlocked successfully", "Download failed"}) {
        ToastManager::Instance()->showToast(text, 0, [&] { ++done; });
    }
    // The rise begins only after a wait of two fixed steps; these frames carry the toasts past it,
    // so that both the box size and the movement can be checked.
    engine::Engine::RunFrames(10);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    for (auto* toast : shown) {
        EXPECT_GT(Y(toast), -400.f) << "rising";
        EXPECT_FLOAT_EQ(Y(toast), Y(shown[0])) << "from the same start, at the same pace";
    }
    auto* label = shown[2]->GetComponentInChildren<engine::Text>();
    // The 10 units are the margin RiseRoutine adds to the text's preferred width and height.
    EXPECT_NEAR(shown[2]->rectTransform()->sizeDelta.x, label->preferredWidth() + 10.f, 0.5f) << "the box fits its text";
    EXPECT_NEAR(shown[2]->rectTransform()->sizeDelta.y, label->preferredHeight() + 10.f, 0.5f);
    const engine::DrawList& frame = Frame();
    EXPECT_NE(frame.TextOf("Text").find("Download failed"), std::string::npos);
    // The newest toast is drawn last, over the others.
    std::vector<std::string> order;
    for (const auto& command : frame.commands) {
        if (command.kind == engine::DrawKind::Text) order.push_back(command.text);
    }
    ASSERT_FALSE(order.empty());
    // Each routine moves its own toast to the last place among its siblings, so the one asked for
    // last ends up on top.
    EXPECT_EQ(order.back(), "Download failed");

    // Longer than the rise of 2.5 s, which has already begun by now.
    engine::Engine::RunFor(2.6);
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ToastManager::Instance()->toastCache.freeObjects().size(), 3u);

    // The free objects are noted before the next request, to prove that it takes one of them and
    // makes no fourth.
    std::set<engine::GameObject*> pooled;
    for (auto& toast : ToastManager::Instance()->toastCache.freeObjects()) pooled.insert(toast.get());
    ToastManager::Instance()->showToast("Successfully");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(pooled.count(Shown()[0])) << "a pooled toast is shown again";
    EXPECT_EQ(Shown()[0]->GetComponentInChildren<engine::Text>()->text, "Successfully");
    // No frame has run since the request, so the toast still stands where showToast put it, not at
    // the -350 its last rise reached.
    EXPECT_FLOAT_EQ(Y(Shown()[0]), -400.f) << "back at the start position";
}

TEST_F(ToastManagerTest, AToastRisesOverAPausedGameAndOutlivesItsScene) {
    engine::SceneManager::Register("Next", [] {});
    engine::Time::SetTimeScale(0.f);
    bool done = false;
    ToastManager::Instance()->showToast("Successfully", 0, [&] { done = true; });
    // The load would take the toast away with the old scene if its holder were not marked to be
    // kept.
    engine::SceneManager::LoadScene("Next");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Frame().TextOf("Text"), "Successfully") << "drawn in the next scene";
    // The time scale is still 0 here, so the callback can come only if both the wait and the tween
    // run on real time.
    engine::Engine::RunFor(2.6);
    EXPECT_TRUE(done);
    engine::Time::SetTimeScale(1.f);
}

TEST_F(ToastManagerTest, LowerFoldersReachTheToastsThroughTheirPort) {
    bool done = false;
    IToastService::Show("Downloaded successfully", 0, [&] { done = true; });
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Frame().TextOf("Text"), "Downloaded successfully");
    // Two frames are far short of the 2.5 s rise, so a callback by now would have come at the
    // request, not at the end.
    EXPECT_FALSE(done) << "the callback waits for the toast to go";
    engine::Engine::RunFor(2.6);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace starcue
