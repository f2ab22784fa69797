#pragma once
// Fixture of the menu screen tests: the game state's fixture (fresh world and store, a resources
// folder of the test's own with catalogues written from records) plus the menus' components,
// services and scenes on a 1080 x 1920 screen, shells for the scenes the menus do not build,
// scripted adverts, recorded toasts, a counting loading screen, and scripted taps on what is
// drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "menus/MenusComponents.h"
#include "menus/MenusScenes.h"
#include "play/PlayComponents.h"
#include "play/PlayTestSupport.h"
#include "play/SceneController.h"
#include "play/SceneShell.h"

namespace starcue::testing {

// Adverts as a test scripts them: every request is counted; rewarded adverts succeed, fail or
// are skipped as set; interstitials show (until Close) or are not there.
class ScriptedAdverts final : public IAdvertService {
public:
    enum class Rewarded { Watched, Fails, Skipped };

    void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onFailure) override {
        ShowRewardedAdWithSkip(std::move(onReward), std::move(onFailure), {});
    }
    void ShowRewardedAdWithSkip(std::function<void()> onReward, std::function<void()> onFailure,
                                std::function<void()> onSkip) override {
        ++rewardedShown;
        if (rewarded == Rewarded::Watched && onReward) onReward();
        if (rewarded == Rewarded::Fails && onFailure) onFailure();
        if (rewarded == Rewarded::Skipped && onSkip) onSkip();
    }
    void ShowAdsAndLoading(bool, std::function<void(bool)> onResult, std::function<void()> onClosed) override {
        ++interstitials;
        if (onResult) onResult(showInterstitials);
        if (showInterstitials) closeShown = std::move(onClosed);
    }
    void showBannerView(bool) override {}
    void hideBannerView(bool) override {}
    void Close() {
        if (auto close = std::move(closeShown)) close();
    }

    Rewarded rewarded = Rewarded::Watched;
    bool showInterstitials = false;
    int rewardedShown = 0;
    int interstitials = 0;
    std::function<void()> closeShown;
};

class RecordingToasts final : public IToastService {
public:
    void showToast(const std::string& text, int, std::function<void()> callback) override {
        shown.push_back(text);
        if (callback) callback();
    }
    std::vector<std::string> shown;
};

class CountingLoading final : public ISceneLoading {
public:
    void StartLoading() override {
        ++starts;
        visible = true;
    }
    void EndLoading() override {
        ++ends;
        visible = false;
    }
    void ShowCustomLoadingText(const std::string& text) override { texts.push_back(text); }
    int starts = 0, ends = 0;
    bool visible = false;
    std::vector<std::string> texts;
};

// Scripted taps on what is drawn: a finger on the middle of an object's topmost drawing, for a
// frame, then lifted. Any test that runs frames with `script` as the input source can use them.
class ScriptedTaps {
public:
    // The screen box of the topmost drawing of an object (none: an empty box).
    static engine::Rect DrawnBox(const std::string& object) {
        const engine::DrawList& frame = engine::RenderSystem::Capture();
        const auto runs = frame.FindAll(object);
        return runs.empty() ? engine::Rect{} : runs.back()->VisibleBounds();
    }
    static bool Drawn(const std::string& object) { return DrawnBox(object).width > 0; }
    // The screen box of the topmost drawing of this very object.
    static engine::Rect DrawnBox(const engine::GameObject& object) {
        const engine::DrawList& frame = engine::RenderSystem::Capture();
        engine::Rect box;
        for (const engine::DrawCommand& command : frame.commands) {
            if (command.objectId == object.GetInstanceID()) box = command.VisibleBounds();
        }
        return box;
    }
    // A finger on the middle of the topmost drawing of `object`, for a frame, then lifted.
    void Tap(const std::string& object) { TapAt(DrawnBox(object), object); }
    void Tap(const engine::GameObject& object) { TapAt(DrawnBox(object), object.name); }
    void TapAt(const engine::Rect& box, const std::string& what) {
        ASSERT_GT(box.width, 0) << what << " is not drawn";
        script->Queue(engine::ScriptedInputSource::Frame{}.Finger(1, box.center()));
        script->Queue(engine::ScriptedInputSource::Frame{});
        engine::Engine::RunFrames(2);
    }
    // The texts drawn by objects of that name, top to bottom.
    static std::vector<std::string> TextsOf(const std::string& object) {
        std::vector<std::string> texts;
        for (const engine::DrawCommand* run : engine::RenderSystem::Capture().FindAll(object)) {
            if (run->kind == engine::DrawKind::Text) texts.push_back(run->text);
        }
        return texts;
    }

    std::shared_ptr<engine::ScriptedInputSource> script;
};

class MenusTest : public GameStateTest, public ScriptedTaps {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        engine::RegisterAudioAssets();  // the menu sounds are looked up (and not found)
        engine::Prefab::RegisterAssetKind();  // the week pictures are prefab files
        engine::RegisterRenderAssets();
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        engine::Screen::ReportSize(1080, 1920);
        RegisterMenusComponents();
        RegisterMenusScenes();
        RegisterPlayScenes();
        // The menus lead to the game scene; the play itself is play/'s to test, so here the
        // scene is a shell that loads nothing.
        engine::SceneManager::Register(SceneController::SCENE_GAME(), [] { BuildSceneShell(SceneController::SCENE_GAME()); });
        RegisterSceneShells();
        ServicePort<IAdvertService>::Provide([this] { return &adverts; });
        ServicePort<IToastService>::Provide([this] { return &toasts; });
        ServicePort<ISceneLoading>::Provide([this] { return &loading; });
        script = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(script);
        PrefsStore::isFirstHomeVisit = true;
        PrefsStore::isTutorialDialogPending = false;
        browser = &engine::Services::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    }
    void TearDown() override {
        for (auto clear : {&ServicePort<IAdvertService>::Clear, &ServicePort<IToastService>::Clear, &ServicePort<ISceneLoading>::Clear}) {
            clear();
        }
        PrefsStore::isFirstHomeVisit = true;
        PrefsStore::isTutorialDialogPending = false;
        GameStateTest::TearDown();
    }

    static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
    static SceneController* Controller() { return engine::FindObjectOfType<SceneController>(); }
    template <class T>
    static T* Find() {
        return engine::FindObjectOfType<T>();
    }
    // The mode select with a panel opened by its button ("OnClickFreePlay"...), started.
    void OpenModeSelect() {
        engine::SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT());
        engine::Engine::RunFrames(3);
    }
    // Presses a button found by its object's name (active objects only).
    static void Press(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        engine::Engine::RunFrames(2);
    }

    ScriptedAdverts adverts;
    RecordingToasts toasts;
    engine::RecordingUrlOpener* browser = nullptr;
    CountingLoading loading;
    Keep<int> threshold{GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, 2};
};

}  // namespace starcue::testing
