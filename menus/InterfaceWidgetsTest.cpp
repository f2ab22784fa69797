// The small interface components: check box, entrance animations, group switch, link button,
// one-tap badge, spinner, keep-hidden guard and the character template check.
#include <gtest/gtest.h>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "foundation/OnlineServices.h"
#include "menus/ButtonController.h"
#include "menus/CharacterDataUnitTest.h"
#include "menus/CheckBoxAnimation.h"
#include "menus/HideOnDisable.h"
#include "menus/ObjectDisplayController.h"
#include "menus/OneTimeClick.h"
#include "menus/ScreenTestSupport.h"
#include "menus/ShowAnimation.h"
#include "menus/ShowAnimationTranform.h"
#include "menus/Spinner.h"
#include "menus/UiPrefabs.h"
#include "songs/AudioManager2.h"
#include "stage/Character.h"

namespace starcue {
namespace {

// Gives each test a canvas of its own, which the rect-based widgets are placed on; tests of plain
// objects leave it unused.
class InterfaceWidgetsTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
    }
    // Every frame is a separate sprite, so comparing pointers is enough to tell which frame is
    // showing.
    static std::vector<std::shared_ptr<engine::Sprite>> Frames(int count) {
        std::vector<std::shared_ptr<engine::Sprite>> frames;
        for (int i = 0; i < count; ++i) frames.push_back(engine::Sprite::FromTexture(engine::Texture::Create(8, 8)));
        return frames;
    }
    // Four frames at 0.05 s each: a switch has left its first frame after 0.05 s and reaches its
    // last after about 0.15 s. The timed checks rely on these numbers.
    CheckBoxAnimation* CheckBox() {
        auto* box = UiPrefabs::Rect("Box", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<CheckBoxAnimation>();
        box->enable = UiPrefabs::Panel("On", box->transform(), {0, 0}, {100, 100}, engine::Color::white());
        box->disable = UiPrefabs::Panel("Off", box->transform(), {0, 0}, {100, 100}, engine::Color::white());
        box->enableSprites = Frames(4);
        box->disableSprites = Frames(4);
        box->timeChange = 0.05f;
        return box;
    }
    // Anchored to the canvas centre, so the given position reads back unchanged as
    // anchoredPosition.
    engine::GameObject* Element(const std::string& name, engine::Vector2 position) {
        return UiPrefabs::Rect(name, canvas->transform(), {0.5f, 0.5f}, position, {200, 100});
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(InterfaceWidgetsTest, ACheckBoxShowsAStateAtOnceAndAnimatesAToggleUnlessPaused) {
    CheckBoxAnimation* box = CheckBox();
    // Init sets the state without playing the switch, which is why the last frame is expected
    // before any time has run.
    box->Init(false);
    EXPECT_FALSE(box->enable->gameObject()->activeSelf());
    EXPECT_TRUE(box->disable->gameObject()->activeSelf());
    EXPECT_EQ(box->disable->sprite, box->disableSprites.back()) << "a state shown at once is on its last frame";

    box->Toggle();
    EXPECT_TRUE(box->IsEnable());
    EXPECT_TRUE(box->enable->gameObject()->activeSelf());
    EXPECT_FALSE(box->disable->gameObject()->activeSelf());
    EXPECT_EQ(box->disable->sprite, box->disableSprites.front()) << "the hidden one is reset";
    EXPECT_EQ(box->enable->sprite, box->enableSprites.front()) << "the switch plays from its first frame";
    // 0.08 s lies between the first frame change at 0.05 s and the last one at 0.15 s, so the
    // picture must be neither the first nor the last.
    engine::Engine::RunFor(0.08);
    EXPECT_NE(box->enable->sprite, box->enableSprites.front());
    EXPECT_NE(box->enable->sprite, box->enableSprites.back());
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(box->enable->sprite, box->enableSprites.back()) << "and stops on its last";

    // With the scale at 0 no game time passes and a timed switch would stay on its first frame; no
    // frames are run before the check, so the jump has to happen inside Toggle.
    engine::Time::SetTimeScale(0.f);
    box->Toggle();
    EXPECT_EQ(box->disable->sprite, box->disableSprites.back()) << "a paused game jumps to the end";
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.f);
}

TEST_F(InterfaceWidgetsTest, AnElementEntersFromItsHiddenPoseEachTimeItIsShown) {
    engine::GameObject* element = Element("Panel", {40, 10});
    // Inactive while the component is added and set up, so that it wakes with its kind and delay
    // already in place.
    element->SetActive(false);
    auto* show = element->AddComponent<ShowAnimation>();
    show->showAnimType = ShowAnimType::MOVE_FROM_LEFT;
    show->delayTime = 0.2f;
    element->SetActive(true);  // wakes in its hidden pose, then enters
    // The hidden pose is measured from the element's own place: 40 - 3000 = -2960. No frame has
    // run yet, so it must be set on waking, or the element would flash at its final place.
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f - 3000.f);
    engine::Engine::RunFor(0.15);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f - 3000.f) << "waits its delay";
    // 0.45 s in all, of which 0.2 s was delay: the move has been running for about a quarter of a
    // second and is still under way.
    engine::Engine::RunFor(0.3);
    const float midway = element->rectTransform()->anchoredPosition.x;
    EXPECT_GT(midway, 40.f - 3000.f);
    EXPECT_LT(midway, 40.f);
    engine::Engine::RunFor(0.3);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.y, 10.f);

    // Switching off puts the element back in its hidden pose at once, ready for the next showing.
    element->SetActive(false);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f - 3000.f);
    element->SetActive(true);
    // Long enough for the 0.2 s delay and the whole move.
    engine::Engine::RunFor(0.8);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f) << "the entrance plays again";

    // Plays the way out to the same hidden pose; unlike SetActive(false) it takes time and leaves
    // the object active.
    show->HideAnimation();
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 40.f - 3000.f);
    EXPECT_TRUE(element->activeSelf()) << "hiding leaves it enabled";
}

// Mind the zoom names: ZOOM_IN starts at five times the size and shrinks to 1, ZOOM_OUT starts at
// 0 and grows to 1. The moves start 3000 units away on the named side, and SHAKE starts from the
// resting pose.
TEST_F(InterfaceWidgetsTest, EachEntranceKindStartsFromItsOwnPose) {
    struct Case {
        ShowAnimType kind;
        engine::Vector2 hiddenPosition;
        float hiddenScale;
    };
    const Case cases[] = {
        {ShowAnimType::ZOOM_IN, {0, 0}, 5.f},          {ShowAnimType::ZOOM_OUT, {0, 0}, 0.f},
        {ShowAnimType::MOVE_FROM_BOTTOM, {0, -3000}, 1.f}, {ShowAnimType::MOVE_FROM_TOP, {0, 3000}, 1.f},
        {ShowAnimType::MOVE_FROM_RIGHT, {3000, 0}, 1.f},  {ShowAnimType::SHAKE, {0, 0}, 1.f},
        {ShowAnimType::FADE, {0, 0}, 1.f},  // without an image: nothing fades and nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        engine::GameObject* element = Element("Element", {0, 0});
        element->SetActive(false);
        // The delay is left at its default here, and 0.6 s is enough for every kind to reach its
        // resting pose.
        element->AddComponent<ShowAnimation>()->showAnimType = c.kind;
        element->SetActive(true);
        EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, c.hiddenPosition.x);
        EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.y, c.hiddenPosition.y);
        EXPECT_FLOAT_EQ(element->transform()->localScale().x, c.hiddenScale);
        engine::Engine::RunFor(0.6);
        EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.x, 0.f);
        EXPECT_FLOAT_EQ(element->rectTransform()->anchoredPosition.y, 0.f);
        EXPECT_NEAR(element->transform()->localScale().x, 1.f, 1e-5f);
        // Removed at once, so that the next case starts with only its own element.
        engine::Object::DestroyImmediate(element);
    }
    engine::GameObject* faded = Element("Faded", {0, 0});
    faded->SetActive(false);
    // The fade works on the image of the same object, so the image is added before the object
    // wakes; its alpha goes from 0 to 1.
    auto* image = faded->AddComponent<engine::Image>();
    faded->AddComponent<ShowAnimation>()->showAnimType = ShowAnimType::FADE;
    faded->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
}

// The counterpart for objects without a rect: it moves localPosition instead of anchoredPosition.
// Starting at y = 2, the hidden pose is 2 - 3000 = -2998, and x keeps its value of 1.
TEST_F(InterfaceWidgetsTest, APlainObjectEntersInLocalCoordinates) {
    auto* object = engine::GameObject::Create("Stage prop");
    object->transform()->SetLocalPosition({1, 2, 0});
    object->SetActive(false);
    object->AddComponent<ShowAnimationTranform>()->showAnimType = ShowTransformAnimType::MOVE_FROM_BOTTOM;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 2.f - 3000.f);
    engine::Engine::RunFor(0.6);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 2.f);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 1.f);
}

TEST_F(InterfaceWidgetsTest, AGroupSwitchShowsOneGroupAndHidesTheOther) {
    auto* owner = engine::GameObject::Create("Switch");
    auto* switcher = owner->AddComponent<ObjectDisplayController>();
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    switcher->listObjectsEnable = {a};
    switcher->listObjectsDisable = {b};
    // Hide acts on the switch's own object as well as on the lists: the owner and the first list
    // go off, the second list goes on. Show does the reverse.
    switcher->Hide();
    EXPECT_FALSE(owner->activeSelf() || a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    switcher->Show();
    EXPECT_TRUE(owner->activeSelf() && a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(InterfaceWidgetsTest, ALinkButtonOpensOnlyAnHttpsAddressAndAlwaysClicks) {
    // The packaged sounds are needed because the test checks that a click is really playing, not
    // just that it was asked for.
    engine::RegisterAudioAssets();
    engine::Resources::SetRoot(PackagedResources());
    // Records addresses instead of opening them. The service takes ownership, and the returned
    // reference is what the test reads.
    auto& opener = engine::Services::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
    // The config value is a static that the cases overwrite, so it is saved here and restored at
    // the end.
    const std::string savedPrivacy = GameConfig::PRIVACY_POLICY_URL;
    struct Case {
        const char* url;
        const char* configName;
        const char* configValue;
        const char* opened;  // "" for nothing
    };
    const Case cases[] = {
        {"", "NO_SUCH_FIELD", "", ""},  // names that point nowhere and no address: only the click
        {"", "PRIVACY_POLICY_URL", "https://corvanelab.example/privacy", "https://corvanelab.example/privacy"},
        {"https://corvanelab.example/own", "", "", "https://corvanelab.example/own"},
        {"", "PRIVACY_POLICY_URL", "javascript:alert(1)", ""},  // overwritten remotely: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + std::string(" ") + c.configValue);
        // The recorder is shared by all cases, so it is emptied before each one.
        opener.opened.clear();
        GameConfig::PRIVACY_POLICY_URL = c.configValue;
        auto* button = UiPrefabs::Button("Link", canvas->transform(), "Privacy", {0, 0}, {200, 100}, engine::Color::white());
        auto* link = button->gameObject()->AddComponent<ButtonController>();
        link->url = c.url;
        link->gameConfigNameUrl = c.configName;
        link->remoteConfigNameUrl = "privacy_url";  // no remote value: the address stays
        engine::Engine::RunFrames(1);
        // Starts after the setup, so only messages from the press and the frame after it are
        // counted.
        engine::LogCapture log;
        button->Press();
        engine::Engine::RunFrames(1);
        if (std::string(c.opened).empty()) EXPECT_TRUE(opener.opened.empty());
        else EXPECT_EQ(opener.opened, std::vector<std::string>{c.opened});
        // A refused address logs exactly one error. The unknown config name in the first case logs
        // none: having no address is not treated as a fault.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), std::string(c.configValue).starts_with("javascript") ? 1 : 0);
        int clicking = 0;
        // Any of the effect sources may carry the click, so all are looked at, and empty entries
        // are skipped.
        for (auto& source : AudioManager2::Instance()->audioSourcesSFX) {
            if (source && source->isPlaying()) ++clicking;
        }
        EXPECT_GE(clicking, 1) << "the click sound plays";
        EXPECT_FALSE(log.Contains("Not found"));
        engine::Object::DestroyImmediate(button->gameObject());
    }
    GameConfig::PRIVACY_POLICY_URL = savedPrivacy;
}

TEST_F(InterfaceWidgetsTest, AOneTapBadgeGoesForGoodAndBadgesOfOneNameShareTheirKey) {
    auto* first = engine::GameObject::Create("NewBadge")->AddComponent<OneTimeClick>();
    auto* second = engine::GameObject::Create("NewBadge")->AddComponent<OneTimeClick>();
    // The frame lets the new badges check the store; with no tap remembered both stay visible.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(first->gameObject()->activeSelf() && second->gameObject()->activeSelf());
    first->Click();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Goes through a restart of the store, so the tap must have been saved and not just kept in
    // memory.
    RestartStore();
    auto* later = engine::GameObject::Create("NewBadge")->AddComponent<OneTimeClick>();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(later->gameObject()->activeSelf()) << "the tap is remembered under the shared name";
    later->ResetClick();
    // A new badge is made because the earlier one is already hidden; only a fresh one shows what
    // the store now says under this name.
    auto* again = engine::GameObject::Create("NewBadge")->AddComponent<OneTimeClick>();
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

TEST_F(InterfaceWidgetsTest, TheSpinnerTurnsAndAGuardedObjectStaysHiddenWhenItsParentReturns) {
    auto* spinner = engine::GameObject::Create("Busy")->AddComponent<Spinner>();
    spinner->Progress = engine::GameObject::Create("Wheel", spinner->transform())->transform();
    // 30 frames of 0.01 s make 0.3 s, in which the wheel turns 30 degrees, a rate of about 100
    // degrees per second.
    engine::Engine::RunFrames(30, 0.01);
    EXPECT_NEAR(spinner->Progress->localEulerAngles().z, 30.f, 0.5f);

    auto* parent = engine::GameObject::Create("Panel");
    auto* child = engine::GameObject::Create("Hint", parent->transform());
    child->AddComponent<HideOnDisable>();
    // Hiding the parent disables the child too, and the guard answers by clearing the child's own
    // active flag. When the parent returns, the child therefore stays off.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(InterfaceWidgetsTest, TheCharacterCheckLogsWhatEachTemplateLacks) {
    auto* checker = engine::GameObject::Create("Checker");
    // Kept inactive until the list is filled, so the check does not run on an empty list.
    checker->SetActive(false);
    auto* check = checker->AddComponent<CharacterDataUnitTest>();
    auto* plain = engine::GameObject::Create("plain");
    auto* singer = engine::GameObject::Create("singer");
    // This one has the component but only one of its parts, so it gets past the class check and
    // fails on the others.
    singer->AddComponent<Character>()->icon = engine::Sprite::FromTexture(engine::Texture::Create(4, 4));
    check->listCharacters = {plain, singer};
    engine::LogCapture log;
    checker->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(log.Contains("START Checking character plain"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "plain :: thieu class Character"));
    EXPECT_FALSE(log.Contains("plain :: Character thieu")) << "the other checks are skipped";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "singer :: Character thieu idleClip"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "singer :: Character thieu iconDie"));
    // The line break in the search text matters: without it "icon" would also match the message
    // about "iconDie" and the check would fail.
    EXPECT_FALSE(log.Contains("singer :: Character thieu icon\n"));
    // One error for "plain", which lacks the component, and three for "singer", whose icon is set.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
}  // namespace starcue
