// The story dialogue box: which script it reads, how it reads both script forms, typing at 20
// characters a second, taps that complete a line and move on, the speakers and the box's moves.
#include "stage/Dialog.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/ui/EventSystem.h"
#include "foundation/PlayerSettings.h"
#include "play/ImageAnimate.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

// These index both the language setting and a box's script list. French, 3, lies past the
// three-entry list the first test builds, which is how that test gets to the fallbacks.
constexpr int kGerman = 0, kEnglish = 1, kFrench = 3;

// Each test starts from a 720 by 1280 screen, scripted touches, an empty canvas and English as the
// language. The temporary boxes hang under that canvas.
class DialogTest : public testing::CosmeticsTest {
protected:
    void SetUp() override {
        CosmeticsTest::SetUp();
        engine::Screen::ReportSize(720, 1280);
        input = std::make_shared<engine::ScriptedInputSource>();
        // With the scripted source in place a test decides frame by frame what the box sees of the
        // finger; Tap queues those frames.
        engine::Input::SetSource(input);
        (void)engine::EventSystem::current();
        auto* canvasObject = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        canvasObject->AddComponent<engine::Canvas>();
        canvas = canvasObject->transform();
        // English reads a script from its plain path without a language suffix, so tests that
        // write one file need no list or translation.
        PlayerSettings::SetCurrentLanguage(kEnglish);
    }
    // Some tests switch languages off, and the setting is global, so it is put back to 1 here or
    // later tests would read other scripts.
    void TearDown() override {
        GameConfig::SETTING_LANGUAGE_ENABLE = 1;
        CosmeticsTest::TearDown();
    }

    // A box filling the screen, hidden until it loads, with its text and two speakers.
    Dialog* MakeBox() {
        auto* box = engine::GameObject::Create("box", canvas, engine::TransformKind::Rect);
        box->rectTransform()->sizeDelta = {720, 1280};
        box->AddComponent<engine::Image>();
        auto* dialog = box->AddComponent<Dialog>();
        dialog->dialogText = engine::GameObject::Create("text", box->transform(), engine::TransformKind::Rect)->AddComponent<engine::Text>();
        dialog->myPlayer = engine::GameObject::Create("bf", box->transform());
        dialog->opPlayer = engine::GameObject::Create("dad", box->transform());
        // Switched off last, once its parts are in place, so that an active box after Load proves
        // that Load itself opened it.
        box->SetActive(false);
        return dialog;
    }
    // One frame with a finger in the middle of the screen and one without it make a press and a
    // release. The two frames last 2 ms together, about 0.04 of a character at the typing speed,
    // so a tap does not disturb the expected text.
    void Tap() {
        input->Queue(engine::ScriptedInputSource::Frame{}.Finger(1, {360, 640}));
        input->Queue(engine::ScriptedInputSource::Frame{});
        engine::Engine::RunFrames(2, 0.001);
    }
    // Runs frames of 0.01 s, so 0.52 gives 52 frames. The added 0.5 rounds to the nearest frame:
    // 0.29 * 100 comes out just under 29 in floating point and would otherwise be cut to 28.
    static void Seconds(double seconds) { engine::Engine::RunFrames(static_cast<int>(seconds * 100 + 0.5), 0.01); }

    std::shared_ptr<engine::ScriptedInputSource> input;
    engine::Transform* canvas = nullptr;
};

// Each case loads the same id with a different mix of sources present and checks which text wins.
// Both files exist throughout, so a row that shows another text proves that its source comes
// before them.
TEST_F(DialogTest, TheScriptComesFromTheLanguageListThenTheLanguagesFileThenTheFallbacks) {
    Write("maps/weekDialogue.txt", ":bf:base");
    Write("maps/weekDialogue-de.txt", ":bf:german file");
    engine::TextAsset fallback("fallback", ":bf:fallback asset");
    std::vector<engine::TextAsset> list = {{"0", ":bf:list 0"}, {"1", ":bf:list 1"}, {"2", ":bf:list 2"}};
    struct Case {
        bool languages;
        int language;
        bool withList, withFallback;
        const char* id;
        const char* shown;
    };
    // Read together the rows give the order: with languages off the box's own asset, otherwise the
    // list entry at the language's index, then the language's file, then the own asset, and last
    // the base file. The fifth row shows "base" although a fallback is set, because for English
    // the base path is already the language's file.
    const Case cases[] = {
        {false, kGerman, true, true, "maps/weekDialogue", "fallback asset"},  // languages off
        {true, kGerman, true, true, "maps/weekDialogue", "list 0"},
        {true, kFrench, true, true, "maps/weekDialogue", "fallback asset"},  // past the list, no French file
        {true, kGerman, false, true, "maps/weekDialogue", "german file"},
        {true, kEnglish, false, true, "maps/weekDialogue", "base"},  // English reads the base path
        {true, kFrench, false, false, "maps/weekDialogue", "base"},
    };
    for (const Case& c : cases) {
        GameConfig::SETTING_LANGUAGE_ENABLE = c.languages ? 1 : 0;
        PlayerSettings::SetCurrentLanguage(c.language);
        Dialog* box = MakeBox();
        if (c.withList) {
            // The box is given the addresses of these local assets, so they have to outlive it;
            // each box is destroyed within its own pass.
            for (auto& script : list) box->listDialogTextAsset.emplace_back(&script);
        }
        if (c.withFallback) box->dialogTextAsset = &fallback;
        box->Load(c.id, nullptr);
        EXPECT_EQ(box->currentText, c.shown) << "language " << c.language << (c.withList ? ", list" : "")
                                                  << (c.withFallback ? ", fallback" : "");
        // Destroyed at once, not at the end of a frame, because no frame runs between the cases
        // and the boxes would pile up under the canvas.
        engine::Object::DestroyImmediate(box->gameObject());
    }
}

// One id names no file and the other steps out of the folder. Both must end the same way: one call
// of the end callback, a closed box and an error naming the id, so that whoever waits for the
// dialogue is not left waiting.
TEST_F(DialogTest, WithoutAnyScriptTheErrorIsLoggedAndTheBoxEndsAtOnce) {
    for (const char* id : {"maps/missingDialogue", "../secret"}) {
        // A capture per id, so the error found below must come from this load and not from the one
        // before.
        engine::LogCapture log;
        Dialog* box = MakeBox();
        int ended = 0;
        box->Load(id, [&ended] { ++ended; });
        EXPECT_EQ(ended, 1) << id;
        EXPECT_FALSE(box->gameObject()->activeSelf()) << id;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Error load text assets ") + id)) << id;
    }
}

// The choice is made for the whole script, not line by line. In the second case the line ":dad:Go
// away" has two colons, so "happy" in the first line counts as spoken text and is shown as
// "happy:Hi: there".
TEST_F(DialogTest, TextScriptsHaveExpressionsOnlyWhenEveryLineHasThreeColons) {
    struct Case {
        const char* script;
        bool expressions;
        std::vector<std::string> shown;  // portrait | expression | text of each line
    };
    // In the first case the fourth colon of "Go away: now" stays in the text: only the first three
    // separate fields. In the third, the empty line, the one of spaces and ":b" are dropped,
    // leaving two lines.
    const Case cases[] = {
        {":bf:happy:Hi there\n:dad:angry:Go away: now\n", true, {"bf|happy|Hi there", "dad|angry|Go away: now"}},
        {":bf:happy:Hi: there\n:dad:Go away\n", false, {"bf||happy:Hi: there", "dad||Go away"}},
        {"\n  \n:bf:One\n:b\n:dad:Two", false, {"bf||One", "dad||Two"}},  // blank and too short lines
    };
    for (const Case& c : cases) {
        engine::TextAsset script("script", c.script);
        Dialog* box = MakeBox();
        box->dialogTextAsset = &script;
        // With languages off the box takes its own asset, so files and lists play no part here.
        GameConfig::SETTING_LANGUAGE_ENABLE = 0;
        box->Load("", nullptr);
        EXPECT_EQ(box->hasExpression, c.expressions) << c.script;
        std::vector<std::string> seen;
        // The limit of five keeps a box that fails to advance from looping for ever; no case
        // expects more than two lines.
        while (box->gameObject()->activeSelf() && seen.size() < 5) {
            seen.push_back(box->currentPortrait + "|" + box->currentExpression + "|" + box->currentText);
            box->NextLine();                                    // completes the typing
            // On the last line a further NextLine would end the box, so the loop stops there
            // instead. With two lines, index 0 gives 1 < 2 and moves on, index 1 gives 2 < 2 and
            // breaks.
            if (box->lineIndex + 1 < static_cast<int>(box->lines.size())) box->NextLine();  // next line
            else break;
        }
        EXPECT_EQ(seen, c.shown) << c.script;
        engine::Object::DestroyImmediate(box->gameObject());
    }
}

// Follows one dialogue from opening to end by taps alone. The speaker of the current line is the
// one shown, and the other is hidden.
TEST_F(DialogTest, LinesTypeAtTwentyCharactersASecondAndTapsCompleteThenMoveOn) {
    // The first line has 18 characters and needs 0.9 s to type, so the first tap at about half a
    // second lands in the middle of it. "Beep!" has 5 and needs 0.25 s.
    Write("maps/tutorialDialogue.txt", ":dad:Twenty characters!\n:bf:Beep!");
    Dialog* box = MakeBox();
    int ended = 0;
    box->Load("maps/tutorialDialogue", [&ended] { ++ended; });
    ASSERT_TRUE(box->gameObject()->activeSelf());
    EXPECT_TRUE(box->opPlayer->activeSelf());
    EXPECT_FALSE(box->myPlayer->activeSelf());

    Seconds(0.52);  // the tween starts a frame late: 10 characters after half a second
    EXPECT_EQ(box->dialogText->text, "Twenty cha");
    Tap();
    EXPECT_EQ(box->dialogText->text, "Twenty characters!") << "a tap completes the line";
    EXPECT_EQ(box->lineIndex, 0);
    Tap();
    EXPECT_EQ(box->lineIndex, 1) << "the next tap moves on";
    EXPECT_TRUE(box->myPlayer->activeSelf()) << "bf speaks";
    EXPECT_FALSE(box->opPlayer->activeSelf());
    // Longer than the 0.25 s the second line needs, so it is fully typed and the next tap moves on
    // instead of completing it. That is why a single tap is enough to end the box.
    Seconds(0.3);
    EXPECT_EQ(box->dialogText->text, "Beep!");
    EXPECT_EQ(ended, 0);
    Tap();
    EXPECT_EQ(ended, 1) << "after the last line the box ends";
    EXPECT_FALSE(box->gameObject()->activeSelf());
    // Opening and closing the finished box by hand must not call the end callback a second time.
    box->gameObject()->SetActive(true);
    box->gameObject()->SetActive(false);
    EXPECT_EQ(ended, 1) << "once";
}

// The animation is tied to the typing of the line: it runs while characters appear and is then
// brought to rest on the last picture, not on whichever one was showing.
TEST_F(DialogTest, ASpeakersFrameAnimationPlaysWhileItsLineTypesAndStopsOnItsLastFrame) {
    Write("maps/tutorialDialogue.txt", ":dad:angry:Twenty characters!");
    Dialog* box = MakeBox();
    auto* portrait = box->opPlayer->AddComponent<engine::Image>();
    auto* frames = box->opPlayer->AddComponent<ImageAnimate>();
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(engine::Sprite::FromTexture(engine::Texture::Create(2, 2, engine::Color::white())));
    frames->spriteList = pictures;
    frames->timeChange = 0.1f;
    // Without autoPlay the animation does not start by itself, so isPlaying below can only come
    // from the box.
    frames->autoPlay = false;
    box->Load("maps/tutorialDialogue", nullptr);
    // The line's 18 characters take 0.9 s: 0.05 s is well inside that, and the 1.25 s reached
    // after the next wait is past it.
    Seconds(0.05);
    EXPECT_TRUE(frames->isPlaying) << "the expression plays while the line types";
    Seconds(1.2);  // typed out
    EXPECT_FALSE(frames->isPlaying);
    EXPECT_EQ(portrait->sprite, pictures.back()) << "stopped on its last frame";
}

// Uses the JSON form of a script and checks three things for each line: the text order, the
// animator trigger sent to the frame and the side the frame is mirrored to.
TEST_F(DialogTest, AJsonScriptPlaysInOrderWithItsBoxStatesEvenWhenRandom) {
    Write("maps/weekJson.json", R"({"dialogue": [
        {"portrait": "dad", "text": "First", "boxState": "normal"},
        {"portrait": "dad", "text": "Second", "boxState": "loud"},
        {"portrait": "bf", "text": "Third", "boxState": "loud"}]})");
    // A state per trigger shows which one fired last.
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->AddClip(testing::Clip("pose", 1.f, true));
    auto& layer = controller->BaseLayer();
    // Starting in a state without a trigger means that any other state seen later was reached by a
    // trigger the box fired.
    layer.defaultState = "closed";
    layer.AddState("closed", "pose");
    // These are the names that the two box states can give, each with and without the "center-"
    // prefix. The transitions start from any state, so the last trigger decides the state whatever
    // came before.
    for (const char* trigger : {"normal-open", "center-normal-open", "loud", "center-loud", "loud-open", "center-loud-open"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        layer.AddState(trigger, "pose");
        layer.AddAnyStateTransition(trigger).When(engine::AnimatorConditionMode::If, trigger);
    }
    Dialog* box = MakeBox();
    // The steps below still expect First, Second, Third, so the flag must not shuffle a JSON
    // script.
    box->isRandomText = true;
    auto* animator = engine::GameObject::Create("frame", box->transform())->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller.get();
    box->animBoxState = animator;
    // The places of the speakers matter: dad at 1.5 is expected to get the "center-" triggers, and
    // bf at -5 the plain ones with the frame mirrored to a scale of -1.
    box->opPlayer->transform()->SetPosition({1.5f, 0, 0});
    box->myPlayer->transform()->SetPosition({-5.f, 0, 0});

    struct Step {
        const char* text;
        const char* trigger;
        float scaleX;
    };
    // A speaker's first line is expected to use an "-open" trigger. Second has the same speaker as
    // First, so it changes to "center-loud" without opening again, while Third brings in bf and
    // opens anew.
    const Step steps[] = {{"First", "center-normal-open", 1.f}, {"Second", "center-loud", 1.f}, {"Third", "loud-open", -1.f}};
    box->Load("maps/weekJson", nullptr);
    for (const Step& s : steps) {
        EXPECT_EQ(box->currentText, s.text);
        // A step of zero length lets the animator act on the trigger before its state is read,
        // without moving time on.
        animator->Step(0.f);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, s.trigger) << s.text;
        EXPECT_FLOAT_EQ(animator->transform()->localScale().x, s.scaleX) << s.text;
        // The first call completes the typing and the second moves on. After Third the second call
        // finds no further line and closes the box, as checked after the loop.
        box->NextLine();
        box->NextLine();
    }
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

}  // namespace
}  // namespace starcue
