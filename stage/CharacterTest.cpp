/*
 * Checks a singer's poses, tints, timing, placement, icons and voice by driving its methods
 * directly and reading back the animator state or the public fields. Tests build a singer on an
 * animator controller, put it in a known pose, then call Sing, Tick or the like. Tests that depend
 * on the beat first build a play with StartPlay and set the beat index themselves. Time passes
 * only through Frames, so the expected values follow from a frame count times 0.01 s.
 */
#include "stage/Character.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/GameConfig.h"
#include "foundation/GameStatic.h"
#include "foundation/ServicePort.h"
#include "play/GameController.h"
#include "songs/BoxBaseData.h"
#include "songs/LevelData.h"
#include "songs/MusicController.h"
#include "songs/SoundFontData.h"
#include "songs/VoicePlayer.h"
#include "stage/CharacterSlot.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

using engine::Color;
using engine::Vector3;

// Owns the default animator controller, since singers are built on a raw pointer to it. Tests that
// need other triggers or a dance idle build their own controller instead.
class CharacterTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        controller = testing::SingerController();
    }

    // A running play whose ticker is at `beat`.
    BPMTick* StartPlay(int beat, int bpm = 120) {
        auto* holder = engine::GameObject::Create("GameStatic")->AddComponent<GameStatic>();
        auto* play = engine::GameObject::Create("GameController");
        auto* controllerComponent = play->AddComponent<GameController>();
        auto* ticker = play->AddComponent<MusicController>();
        controllerComponent->musicController = ticker;
        ticker->bpm = bpm;
        // Seconds per beat: 60 / 120 = 0.5 at the default tempo.
        ticker->timePerBeat = 60.f / static_cast<float>(bpm);
        ticker->beatIndex = beat;
        ticker->SetEnabled(false);  // the test moves the beat by hand
        // The holder leads to the controller and the controller to the ticker. The ticker is
        // returned so that a test can change beatIndex after the singer exists.
        holder->gameController = controllerComponent;
        return ticker;
    }

    std::unique_ptr<engine::AnimatorController> controller;
};

TEST_F(CharacterTest, SingFiresTheMirroredDirectionAndFallsBackFromExtraLanes) {
    struct Case {
        bool swapped;
        std::vector<int> triggers;
        int direction;
        const char* state;
    };
    // The rows pin the order of the steps: mirror the direction, look for its trigger, and only if
    // that is missing take the original direction & 3 and mirror that. Mirroring exchanges 0 with
    // 3 and 4 with 7, so the last two rows differ only in whether trigger 7 exists.
    const Case cases[] = {
        {false, {0, 1, 2, 3}, 0, "sing0"},
        {true, {0, 1, 2, 3}, 0, "sing3"},
        {true, {0, 1, 2, 3}, 3, "sing0"},
        {true, {0, 1, 2, 3, 5}, 5, "sing5"},     // down stays down
        {false, {0, 1, 2, 3}, 6, "sing2"},       // no trigger for 6: 6 & 3
        {true, {0, 1, 2, 3}, 4, "sing3"},        // 4 mirrors to 7, missing: 4 & 3 = 0 mirrors to 3
        {true, {0, 1, 2, 3, 7}, 4, "sing7"},
    };
    for (const Case& c : cases) {
        testing::ControllerShape shape;
        shape.singDirections = c.triggers;
        auto own = testing::SingerController(shape);
        Character* singer = MakeSinger(own.get());
        singer->isSwapCharacter = c.swapped;
        singer->Sing(c.direction);
        EXPECT_EQ(State(singer), c.state) << "swapped " << c.swapped << " direction " << c.direction;
        // Destroyed within the loop, before `own` goes out of scope, because the singer was built
        // on a raw pointer to that controller.
        engine::Object::DestroyImmediate(singer->gameObject());
    }
}

TEST_F(CharacterTest, MissShowsTheMissPoseAndTintUntilTheNextSing) {
    Character* singer = MakeSinger(controller.get());
    singer->color->a = 0.8f;
    auto* renderer = singer->mainRenderer.get();

    singer->MissNote(1);
    EXPECT_EQ(State(singer), "miss1");
    EXPECT_NEAR(renderer->color.r, 85.f / 255.f, 1e-6);
    EXPECT_NEAR(renderer->color.g, 40.f / 255.f, 1e-6);
    EXPECT_NEAR(renderer->color.b, 193.f / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.8f);  // the singer's own alpha, not the miss colour's

    singer->Sing(2);
    EXPECT_EQ(State(singer), "sing2");
    // The own tint is back at once because no fade time was set on singer->color; the next test
    // sets one.
    EXPECT_FLOAT_EQ(renderer->color.r, 1.f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.8f);

    // An extra lane without a miss trigger fires nothing, but still tints.
    singer->MissNote(6);
    EXPECT_EQ(State(singer), "sing2");
    EXPECT_NEAR(renderer->color.b, 193.f / 255.f, 1e-6);
}

TEST_F(CharacterTest, SingAfterMissFadesTheOwnTintBackOverItsTime) {
    Character* singer = MakeSinger(controller.get());
    singer->color->time = 0.5f;
    singer->MissNote(0);
    singer->Sing(0);
    Frames(25, 0.01);  // half-way
    // 0.25 s of the 0.5 s fade have passed, so red must lie strictly between 85 / 255, about 0.33,
    // and 1. The bounds leave the shape of the curve open.
    float halfway = singer->mainRenderer->color.r;
    EXPECT_GT(halfway, 85.f / 255.f);
    EXPECT_LT(halfway, 1.f);
    // 65 frames make 0.65 s in total, past the end of the fade, so red has to settle on exactly 1.
    Frames(40, 0.01);
    EXPECT_FLOAT_EQ(singer->mainRenderer->color.r, 1.f);
}

// One Tick both idles the singer and takes over the tempo. At 120 a beat lasts 0.5 s and two beats
// pass between dances, so the 0.5 s clip has to play at 0.5 / (0.5 x 2) = 0.5 to fill the gap.
TEST_F(CharacterTest, BeatTickReturnsASingerToIdleAndSetsTheIdleSpeed) {
    Character* singer = MakeSinger(controller.get());
    singer->Sing(0);
    ASSERT_EQ(State(singer), "sing0");

    singer->Tick(120);  // no play running: every beat idles
    EXPECT_EQ(State(singer), "idle");
    // idle clip 0.5 s over a 0.5 s beat, danced every 2 beats.
    EXPECT_FLOAT_EQ(singer->idleSpeed, 0.5f);
    EXPECT_FLOAT_EQ(singer->animator->GetFloat("IdleSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(singer->currentBpm, 120.f);
}

TEST_F(CharacterTest, DuringAPlayTheSingerIdlesOnEveryNthBeat) {
    struct Case {
        int every;
        int beat;
        bool idles;
    };
    // The singer idles when the beat divides evenly by the interval: 6 by 3 does, 7 by 3 leaves 1.
    // Intervals of 0 or less never idle and need a check of their own: 0 cannot be a divisor, and
    // 4 % -1 is 0 in C++, which would wrongly count as a match.
    const Case cases[] = {
        {2, 4, true}, {2, 5, false}, {1, 5, true}, {3, 6, true}, {3, 7, false}, {0, 4, false}, {-1, 4, false},
    };
    BPMTick* ticker = StartPlay(0);
    for (const Case& c : cases) {
        Character* singer = MakeSinger(controller.get());
        singer->danceEveryNumBeats = c.every;
        ticker->beatIndex = c.beat;
        // Leaves the idle pose first; otherwise a Tick that did nothing would look the same as one
        // that idled.
        singer->Sing(1);
        singer->Tick(120);
        EXPECT_EQ(State(singer), c.idles ? "idle" : "sing1") << "every " << c.every << " beat " << c.beat;
        engine::Object::DestroyImmediate(singer->gameObject());
    }
}

TEST_F(CharacterTest, ADancingSingerAlternatesRightAndLeftAndIdlesFromASingPose) {
    testing::ControllerShape shape;
    shape.dance = true;
    auto dancing = testing::SingerController(shape);
    Character* singer = MakeSinger(dancing.get());
    ASSERT_TRUE(singer->danceIdle);
    ASSERT_EQ(State(singer), "danceRight");

    std::vector<std::string> seen;
    for (int beat = 0; beat < 3; ++beat) {
        // The first call gives danceRight although the singer already stands in it, so the
        // alternation counts from the first Idle call and not from the starting pose.
        singer->Idle(100);
        seen.push_back(State(singer));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"danceRight", "danceLeft", "danceRight"}));

    singer->Sing(3);
    ASSERT_EQ(State(singer), "sing3");
    // The last dance step was to the right, so plain alternation would now give danceLeft. Getting
    // danceRight shows that leaving a sing pose takes another path.
    singer->Idle(100);
    EXPECT_EQ(State(singer), "danceRight");  // by the Idle trigger
}

TEST_F(CharacterTest, ADancersIntervalIsHalfTheAuthoredOneThroughAnyNumberOfTempoChanges) {
    testing::ControllerShape shape;
    shape.dance = true;
    auto dancing = testing::SingerController(shape);
    BPMTick* ticker = StartPlay(0);
    struct Case {
        int authored;
        std::vector<bool> idlesOnBeats1To4;
    };
    // Half of 4 is 2, so beats 2 and 4 idle; half of 2 is 1, so every beat does. For 1 the integer
    // half would be 0, an interval that never idles, so the effective value has to stay at 1.
    const Case cases[] = {{4, {false, true, false, true}}, {2, {true, true, true, true}}, {1, {true, true, true, true}}};
    for (const Case& c : cases) {
        Character* singer = MakeSinger(dancing.get());
        singer->danceEveryNumBeats = c.authored;
        // Several changes in a row catch a halving that is written back: 4 would become 2, then 1,
        // and beats 1 and 3 would idle too.
        for (float bpm : {100.f, 150.f, 90.f, 120.f}) singer->SetBpm(bpm);
        EXPECT_EQ(singer->danceEveryNumBeats, c.authored) << "the authored value is kept";
        for (int beat = 1; beat <= 4; ++beat) {
            ticker->beatIndex = beat;
            singer->Sing(1);
            ASSERT_EQ(State(singer), "sing1");
            singer->Tick(120);
            // Only leaving the sing pose is checked, because a dancer may land in either dance
            // state.
            EXPECT_EQ(State(singer) != "sing1", c.idlesOnBeats1To4[static_cast<size_t>(beat - 1)])
                << "authored " << c.authored << ", beat " << beat;
        }
        engine::Object::DestroyImmediate(singer->gameObject());
    }
}

TEST_F(CharacterTest, HoldingRestartsTheHoldPoseEveryOnePointThreeTwoSteps) {
    StartPlay(0, 120);  // step 0.125 s: the pose restarts after 0.165 s
    Character* singer = MakeSinger(controller.get());
    singer->SingLongStart(2);
    EXPECT_EQ(State(singer), "hold2");
    EXPECT_TRUE(singer->isHolding);

    // A step is a quarter of the 0.5 s beat, and 1.32 x 0.125 = 0.165. Sixteen frames reach 0.16
    // s, just short of it; the seventeenth reaches 0.17 and sets the timer to 0, dropping the
    // extra 0.005 s instead of carrying it over.
    Frames(16, 0.01);
    EXPECT_NEAR(singer->holdTimer, 0.16f, 1e-4);
    Frames(1, 0.01);
    EXPECT_FLOAT_EQ(singer->holdTimer, 0.f);  // restarted
    EXPECT_EQ(singer->holdDirection, 2);

    singer->SingLongEnd(2);
    EXPECT_EQ(State(singer), "release2");
    EXPECT_FALSE(singer->isHolding);
    // A timer still running would restart at frame 17 and stand at 0.13 after frame 30, so reading
    // 0 shows that the release stopped it.
    Frames(30, 0.01);
    EXPECT_FLOAT_EQ(singer->holdTimer, 0.f);
}

TEST_F(CharacterTest, ANamedAnimationBlocksSingingForItsClipLength) {
    Character* singer = MakeSinger(controller.get());
    singer->PlayAnimationByName("hey");  // only "bf-hey" contains it
    EXPECT_EQ(State(singer), "hey");
    EXPECT_TRUE(singer->isPlayingSpecial);

    // Each of these three calls would normally change the pose; while the special flag is set,
    // none of them may.
    singer->Sing(0);
    singer->MissNote(0);
    singer->Tick(120);
    EXPECT_EQ(State(singer), "hey");

    // 0.55 s covers the clip with five frames to spare. The flag clears by time alone, with no
    // call to end the animation.
    Frames(55, 0.01);  // the clip lasts 0.5 s
    EXPECT_FALSE(singer->isPlayingSpecial);
    singer->Sing(0);
    EXPECT_EQ(State(singer), "sing0");
}

TEST_F(CharacterTest, ANamedAnimationWithoutAClipIsIgnoredAndDisablingEndsOne) {
    Character* singer = MakeSinger(controller.get());
    // The special flag blocks singing, missing and idling, so a name that matches no clip must not
    // set it.
    singer->PlayAnimationByName("wave");
    EXPECT_FALSE(singer->isPlayingSpecial);
    EXPECT_EQ(State(singer), "idle");

    singer->PlayAnimationByName("hey");
    // No frames run between disabling and the check, so the flag has to be cleared by the
    // disabling itself and not by the clip's time running out.
    singer->SetEnabled(false);
    EXPECT_FALSE(singer->isPlayingSpecial);
}

TEST_F(CharacterTest, SortingOrderIsTheLowestAndShiftsKeepTheGaps) {
    Character* singer = MakeSinger(controller.get());
    singer->mainRenderer->sortingOrder = 7;
    for (int order : {5, 12}) {
        auto* part = engine::GameObject::Create("part", singer->transform());
        part->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    }
    // The parts were added after the singer was made, so its renderer list has to be gathered
    // again before the orders are read or shifted.
    singer->LoadSpriteRenderer();
    EXPECT_EQ(singer->GetSortingOrder(), 5);

    // The lowest order, 5, moves to 20, so each renderer shifts by 15: 5, 7 and 12 become 20, 22
    // and 27, and the parts keep their layering.
    singer->SetSortingOrder(20);
    std::vector<int> orders;
    for (auto& r : singer->spriteRenderers) orders.push_back(r->sortingOrder);
    // Sorted because the order in which the renderers were gathered does not matter here.
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int>{20, 22, 27}));

    singer->SetSortingOrder(-40);
    EXPECT_EQ(singer->GetSortingOrder(), 0);  // read back clamped to 0 ... 1000
}

TEST_F(CharacterTest, FeetLandWhereTheyAreAsked) {
    Character* singer = MakeSinger(controller.get());
    singer->transform()->SetPosition({1, 1, 0});
    auto* foot = engine::GameObject::Create("foot", singer->transform());
    foot->transform()->SetLocalPosition({0, -2, 0});
    singer->footTranform = foot->transform();

    // The foot hangs 2 below the singer, so putting the foot at y = 0 puts the singer itself at y
    // = 2.
    singer->SetPosition(Vector3{5, 0, 0});
    EXPECT_EQ(singer->GetFootPosition(), (Vector3{5, 0, 0}));
    EXPECT_EQ(singer->transform()->position(), (Vector3{5, 2, 0}));

    Character* other = MakeSinger(controller.get(), "dad");
    other->transform()->SetPosition({-3, 4, 0});  // no foot anchor: its position
    // The overload taking a singer aims at the other's foot position, which without an anchor is
    // its own position, (-3, 4, 0). This singer's transform therefore ends 2 higher, at y = 6.
    singer->SetPosition(other);
    EXPECT_EQ(singer->GetFootPosition(), (Vector3{-3, 4, 0}));
}

TEST_F(CharacterTest, SetFootTransformCopiesTheAnchorIntoTheOwnFoot) {
    Character* singer = MakeSinger(controller.get());
    auto* anchor = engine::GameObject::Create("marker");
    anchor->transform()->SetLocalPosition({0.5f, -1.5f, 0});

    singer->SetFootTransform(nullptr);
    EXPECT_FALSE(singer->footTranform);

    // The singer makes a child of its own and copies the marker's local position into it instead
    // of adopting the marker. Later moves of the marker have no effect until the call is repeated.
    singer->SetFootTransform(anchor->transform());
    ASSERT_TRUE(singer->footTranform);
    EXPECT_EQ(singer->footTranform->gameObject()->name, "foot");
    EXPECT_EQ(singer->footTranform->parent(), singer->transform());
    EXPECT_EQ(singer->footTranform->localPosition(), (Vector3{0.5f, -1.5f, 0}));

    // Again with another anchor: the same foot moves, no second one appears.
    anchor->transform()->SetLocalPosition({0, -3, 0});
    auto* first = singer->footTranform.get();
    singer->SetFootTransform(anchor->transform());
    EXPECT_EQ(singer->footTranform.get(), first);
    EXPECT_EQ(first->localPosition(), (Vector3{0, -3, 0}));
    EXPECT_EQ(singer->transform()->childCount(), 1);
}

TEST_F(CharacterTest, WithoutASpriteRendererASingerAnswersWithItsPositionAndDoesNotIdle) {
    engine::GameObject* go = engine::GameObject::Create("bare");
    go->transform()->SetPosition({2, 3, 0});
    auto* singer = go->AddComponent<Character>();
    EXPECT_FALSE(singer->mainRenderer);
    EXPECT_EQ(singer->GetCenterPosition(), (Vector3{2, 3, 0}));
    EXPECT_EQ(singer->GetLeftPosition(), (Vector3{2, 3, 0}));
    EXPECT_EQ(singer->GetBottomPosition(), (Vector3{2, 3, 0}));
    // All three calls must return quietly on a singer with nothing to draw. The tempo still being
    // 0 afterwards shows that Tick gives up before it stores the 120 it was given.
    singer->Tick(120);
    singer->Sing(0);
    singer->MissNote(0);
    EXPECT_FLOAT_EQ(singer->currentBpm, 0.f);
}

TEST_F(CharacterTest, ACharacterHiddenByConfigStillSings) {
    int saved = GameConfig::IS_SHOW_CHARACTER;
    GameConfig::IS_SHOW_CHARACTER = 0;
    Character* singer = MakeSinger(controller.get());
    // The switch is a static shared with the other tests, so it is restored before any check can
    // fail. This also shows that it is read while the singer is being made, as the renderer stays
    // off afterwards.
    GameConfig::IS_SHOW_CHARACTER = saved;
    // Hiding turns off the renderer only; the object stays active, so the animator can still
    // change state.
    EXPECT_FALSE(singer->mainRenderer->enabled());
    singer->Sing(1);
    EXPECT_EQ(State(singer), "sing1");
}

TEST_F(CharacterTest, SidePositionsAreTheSpriteCentrePlusTheCameraOffset) {
    Character* singer = MakeSinger(controller.get());
    singer->mainRenderer->sprite = engine::Sprite::FromTexture(engine::Texture::Create(200, 400));
    singer->transform()->SetPosition({1, 0, 0});
    singer->offsetShowCam = 1.5f;
    // Left and right are the centre minus and plus the 1.5 offset, with the sprite's width playing
    // no part: 1 - 1.5 = -0.5 and 1 + 1.5 = 2.5. Top and bottom use half the sprite's height, 2
    // units for 400 pixels, and ignore the offset.
    EXPECT_EQ(singer->GetCenterPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(singer->GetLeftPosition(), (Vector3{-0.5f, 0, 0}));
    EXPECT_EQ(singer->GetRightPosition(), (Vector3{2.5f, 0, 0}));
    EXPECT_EQ(singer->GetTopPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(singer->GetBottomPosition(), (Vector3{1, -2, 0}));
}

TEST_F(CharacterTest, CharacterTypesAndNamesFromText) {
    struct Case {
        const char* text;
        int type;
    };
    // Text is trimmed and compared without regard to case. A number is taken as it stands, even
    // one outside the named roles such as 7, but the whole text has to be numeric: "12abc" gives
    // 0, as an empty or unlisted name does.
    const Case cases[] = {{"gf", 2}, {" Girlfriend ", 2}, {"DAD", 1}, {"opponent", 1},
                          {"1", 1}, {" 2", 2}, {"7", 7}, {"bf", 0}, {"", 0}, {"12abc", 0}};
    for (const Case& c : cases) EXPECT_EQ(Character::GetCharacterType(c.text), c.type) << '"' << c.text << '"';
    // Outer spaces go and letters become lower case, while the space inside the name stays.
    EXPECT_EQ(Character::GetCharacterName("  Pico Dark "), "pico dark");
}

TEST_F(CharacterTest, SwapDirectionFollowsTheTemplateFacing) {
    Character* singer = MakeSinger(controller.get());
    struct Case {
        bool boyfriendTemplate;
        CharacterRole role;
        bool swapped;
    };
    const Case cases[] = {
        {true, CharacterRole::Opponent, true},    {false, CharacterRole::Opponent, false},
        {true, CharacterRole::Boyfriend, false},  {false, CharacterRole::Boyfriend, true},
        {true, CharacterRole::Girlfriend, false},
    };
    for (const Case& c : cases) {
        // One singer serves all rows, so SetSwapDirection has to write false as well as true: the
        // second row starts with the flag still set by the first.
        singer->isBoyfriendTemplate = c.boyfriendTemplate;
        singer->SetSwapDirection(c.role);
        EXPECT_EQ(singer->isSwapCharacter, c.swapped);
    }
}

TEST_F(CharacterTest, VoiceIsOnlyEnabledWithVoiceDataAndASwitch) {
    Character* singer = MakeSinger(controller.get());
    EXPECT_FALSE(singer->HasVoiceData());
    // forceVoice stands in for the slot's switch, not for the data, so it changes nothing until
    // both the regions text and the clip are set.
    singer->forceVoice = true;
    EXPECT_FALSE(singer->IsVoiceEnabled());  // no voice data

    engine::TextAsset regions("regions", "0 1 60");
    singer->SoundFontTextAsset = &regions;
    auto clip = engine::AudioClip::Create("voice", 1, 1, 48000);
    singer->SoundFontClip = clip.get();
    ASSERT_TRUE(singer->HasVoiceData());
    EXPECT_TRUE(singer->IsVoiceEnabled());

    singer->forceVoice = false;
    EXPECT_FALSE(singer->IsVoiceEnabled());  // no slot
    // With nothing stored for this id the slot's voice counts as on.
    singer->characterResource =
        std::make_shared<CharacterSlot>(CharacterSlot::CreateBoyfriend(CharacterResource::CreateWithSprite("bf-neon", nullptr)));
    EXPECT_TRUE(singer->IsVoiceEnabled());
    // The key is "CharacterVoice" followed by the record id. The stored value is read on each
    // query, so the change shows without rebuilding the slot or the singer.
    Store().SetInt("CharacterVoicebf-neon", 0);
    EXPECT_FALSE(singer->IsVoiceEnabled());
}

// Notes the voice player was asked to sing, by lane, and the sample rate it was given.
class RecordingVoice final : public IVoicePlayer {
public:
    void PlaySound(const BoxBaseData&, CharacterBase* singer, int lane) override { sung.push_back({singer, lane}); }
    void Init() override {}
    void SetMinLength(float) override {}
    void SetSampleRate(int rate) override { sampleRate = rate; }
    std::vector<std::pair<CharacterBase*, int>> sung;
    int sampleRate = 0;
};

// Provides a voice player for one test; the port holds no stale pointer afterwards.
struct ProvidedVoice {
    // The port's function refers to the caller's player without owning it, so the player has to
    // outlive this object.
    explicit ProvidedVoice(IVoicePlayer& player) { ServicePort<IVoicePlayer>::Provide([&player] { return &player; }); }
    ~ProvidedVoice() { ServicePort<IVoicePlayer>::Clear(); }
};

TEST_F(CharacterTest, AVoiceSingerHandsItsNotesToTheVoicePlayer) {
    RecordingVoice voice;
    // An optional lets the test withdraw the player midway. It is declared after `voice`, so an
    // early exit also clears the port before the player is destroyed.
    auto provided = std::make_optional<ProvidedVoice>(voice);
    Character* singer = MakeSinger(controller.get());
    BoxBaseData note;
    note.note_id = 5;
    singer->Sing(note);
    EXPECT_TRUE(voice.sung.empty());  // no voice data: nothing to sing with

    engine::TextAsset regions("regions", "0 1 60");
    auto clip = engine::AudioClip::Create("voice", 1, 1, 44100);
    singer->SoundFontTextAsset = &regions;
    singer->SoundFontClip = clip.get();
    singer->soundFontSampleRate = 44100;
    // Builds the singer's SoundFontData from the text and clip and passes the sample rate on to
    // the voice player, so the data fields have to be set first.
    singer->InitSoundFont(*singer->gameObject()->AddComponent<LevelData>(), true);
    ASSERT_TRUE(singer->SoundFontData);
    EXPECT_EQ(voice.sampleRate, 44100);

    singer->Sing(note);
    // Lanes are the low two bits of the id: 5 & 3 = 1 and -1 & 3 = 3. A remainder would give -1 %
    // 4 = -1 instead.
    note.note_id = -1;  // no lane: the last one, never a negative lane
    singer->Sing(note);
    provided.reset();
    singer->Sing(note);  // without a voice player: silent
    // Four notes were sung but two are expected: the first came before there was voice data and
    // the last after the player was withdrawn.
    const std::vector<std::pair<CharacterBase*, int>> expected{{singer, 1}, {singer, 3}};
    EXPECT_EQ(voice.sung, expected);
}

TEST_F(CharacterTest, IconsFallBackToTheNormalIcon) {
    engine::GameObject* go = engine::GameObject::Create("bf");
    // Kept inactive while the icons are assigned, so that the fallbacks, which are filled in on
    // activation, find them already set.
    go->SetActive(false);
    go->AddComponent<engine::SpriteRenderer>();
    auto* singer = go->AddComponent<Character>();
    singer->icon = engine::Sprite::FromTexture(engine::Texture::Create(4, 4));
    singer->iconDie = engine::Sprite::FromTexture(engine::Texture::Create(4, 4));
    go->SetActive(true);
    // The full icon and the normal and full animations fall back to `icon`, each animation as a
    // single frame. The die animation falls back to iconDie, which is a separate sprite here so
    // that a mix-up would show.
    EXPECT_EQ(singer->iconFull, singer->icon);
    ASSERT_EQ(singer->iconAnimated.size(), 1u);
    EXPECT_EQ(singer->iconAnimated[0], singer->icon);
    ASSERT_EQ(singer->iconFullAnimated.size(), 1u);
    EXPECT_EQ(singer->iconFullAnimated[0], singer->icon);
    ASSERT_EQ(singer->iconDieAnimated.size(), 1u);
    EXPECT_EQ(singer->iconDieAnimated[0], singer->iconDie);
}

TEST_F(CharacterTest, AZeroTempoLeavesTheSpeedsAlone) {
    Character* singer = MakeSinger(controller.get());
    singer->SetBpm(120);
    // A tempo of 0 has no beat length, as 60 / 0 is not finite. The call is ignored as a whole,
    // keeping the stored tempo and the idle speed in step with each other.
    singer->SetBpm(0);
    EXPECT_FLOAT_EQ(singer->currentBpm, 120.f);
    EXPECT_FLOAT_EQ(singer->idleSpeed, 0.5f);
}

}  // namespace
}  // namespace starcue
