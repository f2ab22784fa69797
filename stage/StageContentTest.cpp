// The demo singers and stage of resources/: sheets, controllers and singers work together.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/AnimationAssets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Objects.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/storage/Resources.h"
#include "songs/MapData.h"
#include "engine/core/ComponentRegistry.h"
#include "stage/StageComponents.h"
#include "foundation/ObjectLoader.h"
#include "play/PlayPorts.h"
#include "stage/Dialog.h"
#include "stage/NoteThemeData.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

// Runs the tests on the resources folder on disk, so a broken or renamed file there fails here.
// The registrations and the resource root are shared by the whole process, which is why SetUp
// makes them before a load and TearDown takes the root away again.
class StageContentTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // When the variable is unset the root is "./resources", so the tests must then be started
        // from the folder that holds resources/.
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        engine::Resources::SetRoot(std::filesystem::path(source ? source : ".") / "resources");
        engine::RegisterAnimationComponents();
        engine::RegisterAnimationAssets();
        engine::RegisterRenderAssets();
        RegisterStageAssets();
        engine::RegisterAudioAssets();
        engine::Prefab::RegisterAssetKind();
        engine::RegisterRenderComponents();
        RegisterStageComponents();
        RegisterStageAssets();
        engine::ComponentRegistry::Register<MapData>();
    }
    void TearDown() override {
        // Loaded assets are dropped while the root still stands and before the base fixture ends,
        // so that the next test loads its own instead of finding these.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        StageTest::TearDown();
    }

    // Names the sprite the singer shows right now. The step of zero seconds lets the animator act
    // on triggers set since the last step without moving time on, so a newly entered state shows
    // its first frame. A renderer with no sprite gives "none" rather than a crash.
    static std::string Shown(Character* singer) {
        singer->animator->Step(0.f);
        auto sprite = singer->mainRenderer->sprite;
        return sprite ? sprite->name : "none";
    }
};

TEST_F(StageContentTest, TheDemoSingerShowsTheFrameOfEachRequest) {
    engine::Ref<engine::AnimatorController> controller = engine::Resources::Load<engine::AnimatorController>("chars/bf");
    ASSERT_TRUE(controller);
    Character* singer = MakeSinger(controller.get());
    EXPECT_EQ(Shown(singer), "idle0");

    // The index in this array is the direction passed to Sing and MissNote: 0 is left, 1 down, 2
    // up and 3 right. For d = 1 the frames expected are "down" and then "miss down".
    const char* words[4] = {"left", "down", "up", "right"};
    for (int d = 0; d < 4; ++d) {
        singer->Sing(d);
        EXPECT_EQ(Shown(singer), words[d]);
        singer->MissNote(d);
        EXPECT_EQ(Shown(singer), std::string("miss ") + words[d]);
    }
    // A held note shows the same frame as a tapped one of its direction, here 2 for "up", and the
    // next tick takes the singer back to the idle.
    singer->SingLongStart(2);
    EXPECT_EQ(Shown(singer), "up");
    singer->Tick(100);
    EXPECT_EQ(Shown(singer), "idle0");

    singer->PlayAnimationByName("hey");
    EXPECT_EQ(Shown(singer), "hey0");
    // 100 frames of 0.01 seconds make one second, which must be longer than the "hey" animation of
    // the demo controller.
    engine::Engine::RunFrames(100, 0.01);  // the named animation ends and returns to the idle
    EXPECT_FALSE(singer->isPlayingSpecial);
    // The state is compared here and not a frame, since which idle frame shows depends on how long
    // ago the idle was entered.
    EXPECT_EQ(singer->animator->GetCurrentAnimatorStateInfo(0).name, "idle");
}

TEST_F(StageContentTest, TheDemoStageHoldsTwoSingersAndADancerThatMoveToTheBeat) {
    engine::Ref<engine::GameObject> stageTemplate = engine::Resources::Load<engine::GameObject>("maps/tutorial");
    ASSERT_TRUE(stageTemplate);
    // The checks work on an instance, so singing and dancing below do not change the loaded
    // template.
    engine::GameObject* stage = engine::Instantiate(*stageTemplate);
    auto* map = stage->GetComponent<MapData>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->myPlayer && map->opPlayer && map->girlFriendPlayer);
    EXPECT_TRUE(map->myPlayer->isBoyfriendTemplate);
    EXPECT_EQ(map->listTick.size(), 3u);
    EXPECT_TRUE(map->musicInst && map->musicVoice);

    // The map refers to its singers through a more general type, so the dance flag and the
    // animator are reached by a cast. The assertion below ends the test if the object is of
    // another kind or does not dance.
    auto* gf = engine::As<Character>(map->girlFriendPlayer.object());
    ASSERT_TRUE(gf && gf->danceIdle);
    EXPECT_GT(map->myPlayer->GetSortingOrder(), gf->GetSortingOrder());  // the dancer stands behind
    // Equal positions mean that the demo singer's origin lies at its feet, so placing the object
    // places the feet.
    EXPECT_EQ(map->myPlayer->GetFootPosition(), map->myPlayer->transform()->position());

    std::vector<std::string> dance;
    // Each tick must be followed by Shown, whose step makes the animator take up the request
    // before the next tick comes. The dance starts on the right and changes side with each beat.
    for (int beat = 0; beat < 3; ++beat) {
        gf->Tick(100);
        dance.push_back(Shown(gf));
    }
    EXPECT_EQ(dance, (std::vector<std::string>{"danceRight0", "danceLeft0", "danceRight0"}));

    // The two singers get different directions before either is looked at, so a shared animator or
    // a mixed-up reference would show in the names.
    map->opPlayer->Sing(3);
    map->myPlayer->Sing(0);
    EXPECT_EQ(Shown(engine::As<Character>(map->opPlayer.object())), "right");
    EXPECT_EQ(Shown(engine::As<Character>(map->myPlayer.object())), "left");
}

// Whether the record's template loads, as the lists and the play load it.
bool Loads(CharacterResource& record, engine::Component* host) {
    bool loaded = false;
    // The routine is driven by hand: each MoveNext runs it to its next yield, with no engine
    // frames in between. The flag stays set once a LoadedObjectResult has been seen, so later
    // yields cannot clear it, and the loop still runs the routine to its end. A routine that ends
    // without such a result counts as not loaded.
    engine::Routine load = record.LoadCor(host);
    while (load.MoveNext()) loaded = loaded || (load.Current().As<LoadedObjectResult>() != nullptr);
    return loaded;
}

TEST_F(StageContentTest, ThePackagedCosmeticsOfferSeveralChoicesOfEachKindThatAllLoad) {
    // The exchange empties the address and keeps the old value in one step. It has to come before
    // the first Instance() call below, so that the collections are reached with no address set,
    // and the last line of the test puts the value back.
    const std::string configured = std::exchange(GameConfig::TOUCH_EFFECT_CLOUD_URL, "");  // nothing asked of a server
    auto* characters = SelectedCharacterResource::Instance();
    struct Role {
        CharacterResourceCollection* collection;
        const char* firstId;
    };
    // Each role's list must begin with its default record, so the order of the packaged list
    // matters and not only its content. A new character belongs after the default one.
    for (const Role& role : {Role{characters->boyfriends.get(), "default-bf"}, Role{characters->girlfriends.get(), "default-gf"},
                             Role{characters->opponents.get(), "default-op"}}) {
        ASSERT_TRUE(role.collection);
        ASSERT_GE(role.collection->characterResources.size(), 3u) << role.firstId;
        EXPECT_EQ(role.collection->characterResources[0]->Id(), role.firstId);
        for (const auto& record : role.collection->characterResources) {
            EXPECT_TRUE(Loads(*record, characters)) << record->Id();
            EXPECT_TRUE(record->Icon()) << record->Id();
            EXPECT_TRUE(record->IsDownloaded()) << record->Id() << ": a packaged template";
        }
    }
    // The counts are taken once, here. Each pair has to deduce to the same type, a literal and a
    // size, or the braces would not form one initializer list.
    auto kinds = {std::pair{"touch effects", SelectedTouchEffectResource::Instance()->Collection()->Collection().size()},
                  std::pair{"health bars", SelectedHealthBarResource::Instance()->Collection()->Collection().size()},
                  std::pair{"combo texts", SelectedComboTextResource::Instance()->Collection()->Collection().size()},
                  std::pair{"countdowns", SelectedCountDownStartGameResource::Instance()->Collection()->Collection().size()}};
    for (const auto& [kind, count] : kinds) EXPECT_GE(count, 2u) << kind;
    // Of these four kinds, only the health bars are loaded as well as counted.
    for (const auto& record : SelectedHealthBarResource::Instance()->Collection()->Collection()) {
        EXPECT_TRUE(Loads(*record, characters)) << record->Id();
    }

    const auto& themes = SelectedNoteResource::Instance()->NoteCollection()->Collection();
    ASSERT_GE(themes.size(), 3u);
    for (const auto& theme : themes) {
        // The path is built from the theme's id, so a template's file name under notes/ must equal
        // the id in the collection.
        auto made = engine::Resources::Load<engine::GameObject>("notes/" + theme.id);
        ASSERT_TRUE(made) << theme.id;
        auto* data = made->GetComponent<NoteThemeData>();
        // The data component and its three parts are checked together, as the next lines reach
        // through shortNote for its sprite list.
        ASSERT_TRUE(data && data->tapArea && data->shortNote && data->longNote) << theme.id;
        auto* sprites = data->shortNote->GetComponent<NoteSpriteList>();
        ASSERT_TRUE(sprites) << theme.id;
        EXPECT_EQ(sprites->iconSpriteList.size(), 4u) << theme.id << ": a note head per lane";
    }
    GameConfig::TOUCH_EFFECT_CLOUD_URL = configured;
}

TEST_F(StageContentTest, TheFirstWeekHasAStoryInEachScriptForm) {
    struct Case {
        const char* script;
        const char* firstSpeaker;
        bool json;
    };
    // Both scripts open with the same speaker, so the flag is what tells the two forms apart:
    // jsonLines exists after the JSON script and does not after the other.
    for (const Case& c : {Case{"maps/tutorialDialogue", "dad", false}, Case{"maps/neon-rideDialogue", "dad", true}}) {
        auto* box = engine::GameObject::Create("box")->AddComponent<Dialog>();
        // The box is hidden first, so finding it active afterwards proves that Load itself showed
        // it.
        box->gameObject()->SetActive(false);
        box->Load(c.script, nullptr);
        EXPECT_TRUE(box->gameObject()->activeSelf()) << c.script;
        EXPECT_EQ(box->currentPortrait, c.firstSpeaker) << c.script;
        EXPECT_EQ(box->jsonLines.Exists(), c.json) << c.script;
        EXPECT_FALSE(box->currentText.empty()) << c.script;
    }
    for (const char* portrait : {"portraits/bf", "portraits/dad"}) {
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(portrait)) << portrait;
    }
}

TEST_F(StageContentTest, ThePackagedDialogueBoxPlaysAStoryThroughThePlaysPort) {
    auto boxTemplate = engine::Resources::Load<engine::GameObject>("dialogue/DialogueBox");
    ASSERT_TRUE(boxTemplate);
    auto* sequenceObject = engine::GameObject::Create("story");
    // The box is made a child of the story object, and the port is then asked about the parent. It
    // must therefore look below the object it is given.
    engine::GameObject* boxObject = engine::Instantiate(*boxTemplate, sequenceObject->transform());
    ASSERT_TRUE(IDialogBoxes::Has(sequenceObject)) << "a box on a child counts";
    EXPECT_FALSE(IDialogBoxes::Has(engine::GameObject::Create("banner")));

    // A count instead of a flag, so that an end reported twice would fail the test too.
    int ended = 0;
    IDialogBoxes::Play(sequenceObject, "maps/neon-rideDialogue", [&ended] { ++ended; });
    auto* box = boxObject->GetComponent<Dialog>();
    ASSERT_TRUE(boxObject->activeSelf()) << "shown with its first line";
    EXPECT_TRUE(box->opPlayer->activeSelf()) << "dad speaks first";
    std::vector<std::string> speakers;
    // The limit of ten skips makes a story that never ends fail the checks below instead of
    // hanging the test.
    for (int skip = 0; skip < 10 && ended == 0; ++skip) {
        // A speaker is noted once per line, even when a skip leaves lineIndex where it was. At
        // index 0 with an empty list "dad" is added; still at 0 with one entry nothing is; at 1
        // "bf" follows.
        if (box->lineIndex >= static_cast<int>(speakers.size())) speakers.push_back(box->currentPortrait);
        box->OnSkip();
    }
    EXPECT_EQ(speakers, (std::vector<std::string>{"dad", "bf", "dad"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(boxObject->activeSelf()) << "the sequence waits for the box to hide";
}

}  // namespace
}  // namespace starcue
