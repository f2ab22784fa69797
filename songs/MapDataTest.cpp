// The stage record: who sings a note, singer replacement and swaps, per-difficulty rows, note
// remapping, and a stage read from a stage file with its mapping asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameStatic.h"
#include "foundation/PlayOptions.h"
#include "play/GameController.h"
#include "play/HealthBar.h"
#include "songs/TextAnimation.h"
#include "songs/BoxBaseData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/SongsComponents.h"
#include "stage/Character.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

// Takes the place of the drawn health bar and only counts the requests to redraw, so a test can
// tell whether replacing a singer reached the bar.
class CountingHealthBar : public HealthBar {
    ENGINE_COMPONENT(CountingHealthBar)

public:
    void UpdateBar(bool) override { ++redraws; }
    int redraws = 0;
};

// Each test starts from a stage with the three main singers, empty singer lists and no running
// play. The options member is installed as the current play options, so a test chooses the
// difficulty or swapped sides just by writing to it.
class MapDataTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayOptions::SetCurrent(&options);
        map = engine::GameObject::Create("stage")->AddComponent<MapData>();
        map->myPlayer = Singer("bf");
        map->opPlayer = Singer("dad");
        map->girlFriendPlayer = Singer("gf");
    }
    void TearDown() override {
        // The options die with the fixture, so the global pointer to them is cleared first, before
        // the base fixture cleans up.
        PlayOptions::SetCurrent(nullptr);
        FoundationTest::TearDown();
    }

    // A singer on the stage drawn by one sprite renderer child.
    Character* Singer(const std::string& name, std::vector<std::string> tags = {}, std::string tag = "") {
        // The singer is a child of the stage but joins no list and no slot; a test has to put it
        // there. Its sprite child sits directly under the root, the shape that
        // IsValidCharacterFormat accepts.
        engine::GameObject* object = engine::GameObject::Create(name, map->transform());
        engine::GameObject::Create("sprite", object->transform())->AddComponent<engine::SpriteRenderer>();
        auto* singer = object->AddComponent<Character>();
        singer->tags = std::move(tags);
        singer->tag = std::move(tag);
        return singer;
    }

    // A running play: scene component, play controller, music clock and health bar.
    void StartPlay() {
        // SetUp leaves this out so that a test can also cover the stage without a play. The ticker
        // and the health bar are reached through the controller, which GameStatic in turn holds,
        // so all three links are needed.
        engine::GameObject* scene = engine::GameObject::Create("scene");
        play = scene->AddComponent<GameController>();
        clock = scene->AddComponent<MusicController>();
        bar = scene->AddComponent<CountingHealthBar>();
        play->musicController = clock;
        play->healthBar = bar;
        scene->AddComponent<GameStatic>()->gameController = play;
    }

    // The stage's singer as the stage files make it.
    static Character* Stage(const engine::Ref<CharacterBase>& singer) { return engine::As<Character>(singer.object()); }

    // `own` becomes mustHitSection, which is true for the player's notes and false for the
    // opponent's.
    static BoxBaseData Note(bool own, std::string tag = "", bool gf = false) {
        BoxBaseData note;
        note.mustHitSection = own;
        note.note_tag = std::move(tag);
        note.gfSection = gf;
        return note;
    }

    // Keeps the order of the singers, so comparing the names also checks who comes first. A null
    // singer becomes "none" instead of crashing the test.
    static std::vector<std::string> Names(const std::vector<CharacterBase*>& singers) {
        std::vector<std::string> names;
        for (auto* s : singers) names.push_back(s ? s->gameObject()->name : "none");
        return names;
    }

    PlayOptions options;
    MapData* map = nullptr;
    GameController* play = nullptr;
    MusicController* clock = nullptr;
    CountingHealthBar* bar = nullptr;
};

// The main singer bf is deliberately not in myPlayers, so a result of "bf" can only come from the
// fallback and not from the list.
TEST_F(MapDataTest, TaggedSingersAreChosenByTagAndActivity) {
    Character* alt = Singer("bf-alt", {"alt", "duet"});
    Character* hidden = Singer("bf-hidden", {}, "ghost");
    Character* tagged = Singer("bf-tag", {}, "duet");
    map->myPlayers = {alt, hidden, tagged};
    // Leaves "ghost" with no active singer, which must give the same answer as a tag that nobody
    // carries.
    hidden->gameObject()->SetActive(false);

    const struct {
        const char* tag;
        std::vector<std::string> singers;
    } cases[] = {
        {"", {"bf"}},                       // no tag: the main singer
        {"alt", {"bf-alt"}},                // in tags
        {"duet", {"bf-alt", "bf-tag"}},     // in tags, and as tag
        {"ghost", {"bf"}},                  // only an inactive singer has it
        {"nobody", {"bf"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Names(map->GetMyPlayer(c.tag)), c.singers) << c.tag;
    // The three sides are joined in a fixed order: player, opponent, girlfriend.
    EXPECT_EQ(Names(map->GetPlayer("")), (std::vector<std::string>{"bf", "dad", "gf"}));

    // myPlayers still holds three singers after this. The empty answers below show that an
    // untagged request looks at the main singer and does not fall back to the list.
    map->myPlayer = nullptr;
    map->opPlayer = nullptr;
    map->girlFriendPlayer = nullptr;
    EXPECT_TRUE(map->GetMyPlayer("").empty());
    EXPECT_TRUE(map->GetPlayer("").empty());
}

// GetPlayers does two things, choosing the singers and storing the first of them as the side's
// last singer, so the order of the calls in this test matters.
TEST_F(MapDataTest, TheNoteDecidesTheSideAndTheSideRemembersItsSinger) {
    Character* alt = Singer("dad-alt", {"alt"});
    map->opPlayers = {alt};
    Character* gfAlt = Singer("gf-alt", {"alt"});
    map->girlFriendPlayers = {gfAlt};

    // No note has been sung yet, so the current singer is the main one.
    EXPECT_EQ(map->CurrentOpPlayer(), map->opPlayer.get());
    EXPECT_EQ(Names(map->GetPlayers(Note(false, "alt"))), std::vector<std::string>{"dad-alt"});
    EXPECT_EQ(map->CurrentOpPlayer(), alt);
    EXPECT_EQ(Names(map->GetPlayers(Note(true))), std::vector<std::string>{"bf"});
    EXPECT_EQ(map->CurrentMyPlayer(), map->myPlayer.get());

    // Girlfriend sections count only on stages that use them.
    EXPECT_EQ(Names(map->GetPlayers(Note(true, "alt", true))), std::vector<std::string>{"bf"});
    // The untagged note goes to dad, who thereby replaces dad-alt as the opponent's last singer;
    // the next check depends on this call.
    EXPECT_EQ(Names(map->GetPlayers(Note(false, "", true))), std::vector<std::string>{"dad"});
    EXPECT_EQ(map->CurrentOpPlayer(), map->opPlayer.get());
    map->isUseGfSection = true;
    // With girlfriend sections in use, gfSection outranks mustHitSection: the note is marked as
    // the player's and still goes to the girlfriend's side.
    EXPECT_EQ(Names(map->GetPlayers(Note(true, "alt", true))), std::vector<std::string>{"gf-alt"});
    EXPECT_EQ(map->CurrentGirlFriendPlayer(), gfAlt);
    // girlFriendPlayers still lists gf-alt, but the main girlfriend decides whether the stage has
    // one. Without her the section falls back to mustHitSection, here the player's side.
    map->girlFriendPlayer = nullptr;
    EXPECT_EQ(Names(map->GetPlayers(Note(true, "", true))), std::vector<std::string>{"bf"});
}

// Nobody has sung yet, so the current singers read after the swap are the exchanged main singers.
TEST_F(MapDataTest, SwappingTheSidesMakesTheOpponentThePlayer) {
    Character* bf = Stage(map->myPlayer);
    Character* dad = Stage(map->opPlayer);
    bf->isBoyfriendTemplate = true;
    map->myPlayers = {Singer("bf2")};
    map->SwapCharacter();
    EXPECT_EQ(map->CurrentMyPlayer(), dad);
    EXPECT_EQ(map->CurrentOpPlayer(), bf);
    // The lists change sides together with the main singers, so tagged notes find their singers on
    // the new side.
    EXPECT_EQ(Names({map->opPlayers[0].get()}), std::vector<std::string>{"bf2"});
    EXPECT_FALSE(bf->isSwapCharacter);  // faced as the player: mirrored unless a player template
    EXPECT_FALSE(dad->isSwapCharacter);
}

// Runs the same call without a play, with one, and again with the singer already in place, then
// replaces the girlfriend for comparison.
TEST_F(MapDataTest, ReplacingASingerNeedsARunningPlay) {
    engine::GameObject* newcomer = Singer("pico")->gameObject();
    map->ChangeMyPlayerInMap(newcomer);
    EXPECT_EQ(map->myPlayer->gameObject()->name, "bf");  // no play: nothing happens

    StartPlay();
    Character* bf = Stage(map->myPlayer);
    map->ChangeMyPlayerInMap(newcomer);
    EXPECT_EQ(map->myPlayer.get(), newcomer->GetComponent<Character>());
    EXPECT_EQ(map->CurrentMyPlayer(), map->myPlayer.get());
    // The replaced singer is hidden and not destroyed, so pointers to it stay usable.
    EXPECT_FALSE(bf->gameObject()->activeSelf());
    // The beat ticker receives the newcomer's game object, not its Character component.
    ASSERT_EQ(clock->listTick.size(), 1u);
    EXPECT_EQ(clock->listTick[0].get(), newcomer);
    EXPECT_EQ(bar->redraws, 1);

    // Old and new singer are the same object here. Hiding the old one after showing the new one
    // would make the singer vanish, and registering without a look at the list would tick it twice
    // per beat.
    map->ChangeMyPlayerInMap(newcomer);  // the same singer again stays shown
    EXPECT_TRUE(newcomer->activeSelf());
    EXPECT_EQ(clock->listTick.size(), 1u);

    engine::GameObject* gf2 = Singer("gf2")->gameObject();
    map->ChangeGirlfriendInMap(gf2);
    EXPECT_EQ(map->CurrentGirlFriendPlayer(), gf2->GetComponent<Character>());
    // The count of 2 comes from the two player replacements, the repeated one included; the
    // girlfriend's adds nothing.
    EXPECT_EQ(bar->redraws, 2);  // the girlfriend is not on the health bar
}

// Only the option is set; the stage's own slots are not exchanged. The newcomer therefore lands in
// opPlayer while myPlayer keeps bf, yet the last singer is stored under the side named by the
// call, in singingMyPlayer.
TEST_F(MapDataTest, ReplacementFollowsTheSwappedSides) {
    StartPlay();
    options.isSwapCharacter = true;
    Character* bf = Stage(map->myPlayer);
    engine::GameObject* newcomer = Singer("pico")->gameObject();
    map->ChangeMyPlayerInMap(newcomer);
    EXPECT_EQ(map->opPlayer.get(), newcomer->GetComponent<Character>());
    EXPECT_EQ(map->myPlayer.get(), bf);
    EXPECT_EQ(map->singingMyPlayer.get(), newcomer->GetComponent<Character>());
}

// The entity has to be checked before anything changes: a refused replacement leaves the old
// singer in its slot and visible, the ticker list empty and the bar not redrawn.
TEST_F(MapDataTest, AReplacementWithoutASingerIsRefused) {
    StartPlay();
    // Created before the call so that it is already listening when the warning is written.
    engine::LogCapture log;
    map->ChangeOpPlayerInMap(engine::GameObject::Create("prop"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Doi nhan vat khong thanh cong - kiem tra lai - null"));
    EXPECT_EQ(map->opPlayer->gameObject()->name, "dad");
    EXPECT_TRUE(map->opPlayer->gameObject()->activeSelf());
    EXPECT_TRUE(clock->listTick.empty());
    EXPECT_EQ(bar->redraws, 0);
}

// The two singers differ in parent, position, scale, selection scale, sorting order and name, so
// each exchanged property shows up on its own.
TEST_F(MapDataTest, SwappingTwoSingersExchangesTheirPlaces) {
    Character* a = Stage(map->myPlayer);
    Character* b = Stage(map->opPlayer);
    engine::GameObject* left = engine::GameObject::Create("left", map->transform());
    // The false drops the world position while changing the parent, so the position is set
    // afterwards.
    a->transform()->SetParent(left->transform(), false);
    a->transform()->SetPosition({-2.f, 0.f, 0.f});
    b->transform()->SetPosition({3.f, 1.f, 0.f});
    a->transform()->SetLocalScale({1.f, 1.f, 1.f});
    b->transform()->SetLocalScale({0.5f, 0.5f, 1.f});
    a->characterSelectionScale = 2.f;
    b->characterSelectionScale = 1.f;
    a->SetSortingOrder(5);
    b->SetSortingOrder(9);
    a->isBoyfriendTemplate = true;  // the two face differently

    map->SwapCharacter(a, b, true);
    EXPECT_EQ(a->transform()->parent(), map->transform());
    EXPECT_EQ(b->transform()->parent(), left->transform());
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{3.f, 1.f, 0.f}));
    EXPECT_EQ(b->transform()->position(), (engine::Vector3{-2.f, 0.f, 0.f}));
    // The 2 is the ratio of the selection scales, 2 / 1, and the 0.5 is the scale b had in that
    // place. z comes out as 0 although both singers started with 1.
    EXPECT_EQ(a->transform()->localScale(), (engine::Vector3{-1.f, 1.f, 0.f}));   // 2 x 0.5 x -1
    EXPECT_EQ(b->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.f}));  // 0.5 x 1 x +1
    EXPECT_EQ(a->GetSortingOrder(), 9);
    EXPECT_EQ(b->GetSortingOrder(), 5);
    // The pointers still name the same components; only the names moved, so `a` is now called
    // "dad".
    EXPECT_EQ(a->gameObject()->name, "dad");
    EXPECT_EQ(b->gameObject()->name, "bf");

    // Without the selection scales, a's x of -1 simply turns into 1; neither b's 0.5 nor the ratio
    // of 2 enters into it.
    map->SwapCharacter(a, b, false);  // just mirrored
    EXPECT_EQ(a->transform()->localScale().x, 1.f);
}

// The newcomer starts under another parent, so the test also shows that it is moved into the old
// singer's parent.
TEST_F(MapDataTest, ReplacingASingerObjectKeepsItsPlace) {
    Character* old = Stage(map->opPlayer);
    old->transform()->SetPosition({4.f, 1.f, 0.f});
    old->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    // The new selection scale over the old one gives 1 / 2 = 0.5, the factor on both axes; x also
    // carries the old -1 and the change of facing.
    old->characterSelectionScale = 2.f;
    old->SetSortingOrder(7);
    engine::GameObject* elsewhere = engine::GameObject::Create("elsewhere");
    engine::GameObject* object = engine::GameObject::Create("pico", elsewhere->transform());
    engine::GameObject::Create("sprite", object->transform())->AddComponent<engine::SpriteRenderer>();
    auto* pico = object->AddComponent<Character>();
    pico->characterSelectionScale = 1.f;
    pico->isBoyfriendTemplate = true;

    map->ReplaceCharacterObject(old, pico);
    EXPECT_EQ(pico->transform()->parent(), map->transform());
    EXPECT_EQ(pico->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 0.f}));  // 0.5 x -1 x -1 (other facing)
    // Neither singer has a foot transform here, so the positions of the two roots can be compared
    // directly.
    EXPECT_EQ(pico->transform()->position(), (engine::Vector3{4.f, 1.f, 0.f}));
    EXPECT_EQ(pico->GetSortingOrder(), 7);
    // The newcomer takes over the old singer's name along with its place, so "pico" becomes "dad".
    EXPECT_EQ(pico->gameObject()->name, "dad");
}

// Both singers get a foot at a different depth. That separates lining up the feet, which is
// wanted, from lining up the roots, which would leave the singer floating or sunk.
TEST_F(MapDataTest, ChangingCharacterInfoDressesTheStageSingerAsTheLoadedOne) {
    Character* inMap = Stage(map->opPlayer);
    engine::GameObject* ownFoot = engine::GameObject::Create("foot", inMap->transform());
    ownFoot->transform()->SetLocalPosition({0.f, -1.f, 0.f});
    inMap->footTranform = ownFoot->transform();
    inMap->transform()->SetPosition({4.f, 2.f, 0.f});  // feet at (4, 1)
    inMap->characterSelectionScale = 1.f;

    engine::GameObject* object = engine::GameObject::Create("loaded");
    engine::GameObject::Create("pico-sprite", object->transform())->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* loadedFoot = engine::GameObject::Create("foot", object->transform());
    loadedFoot->transform()->SetLocalPosition({0.f, -2.f, 0.f});
    auto* loaded = object->AddComponent<Character>();
    loaded->footTranform = loadedFoot->transform();
    loaded->characterSelectionScale = 2.f;
    loaded->isBoyfriendTemplate = true;
    loaded->tags = {"pico"};

    map->ChangeCharacterInfo(inMap, loaded, CharacterSide::Opponent);
    EXPECT_EQ(inMap->transform()->Find("sprite"), nullptr);
    EXPECT_NE(inMap->transform()->Find("pico-sprite"), nullptr);  // takes the loaded sprite's name
    EXPECT_EQ(loaded->transform()->parent(), map->transform());
    // The selection scales give 2 / 1 = 2, multiplied by the stage singer's scale of 1.
    EXPECT_EQ(loaded->transform()->localScale(), (engine::Vector3{-2.f, 2.f, 0.f}));  // 2 x 1, mirrored
    EXPECT_EQ(inMap->transform()->localScale(), loaded->transform()->localScale());
    // The loaded foot hangs 2 below its root and the scale of 2 makes that 4, so the root has to
    // stand at y = 5 for the feet to meet the old ones at y = 1.
    EXPECT_EQ(loaded->GetFootPosition(), (engine::Vector3{4.f, 1.f, 0.f}));
    EXPECT_EQ(inMap->tags, std::vector<std::string>{"pico"});  // fields copied
    // Copying the fields alone would leave footTranform pointing into the loaded singer. It has to
    // be a child of the stage's singer, with the loaded foot's local offset.
    ASSERT_TRUE(inMap->footTranform);
    EXPECT_EQ(inMap->footTranform->parent(), inMap->transform());
    EXPECT_EQ(inMap->footTranform->localPosition(), (engine::Vector3{0.f, -2.f, 0.f}));
    EXPECT_TRUE(inMap->isSwapCharacter);  // an opponent made from a player template faces the other way
}

// Starts with a singer that passes, then breaks one condition at a time: no renderer, a renderer
// one level too deep, and a rig beside a correct renderer.
TEST_F(MapDataTest, ValidSingerFormat) {
    EXPECT_TRUE(MapData::IsValidCharacterFormat(map->myPlayer.get()));
    Character* bare = Singer("bare");
    // Destroyed at once, because the check follows in the same frame and must not find the sprite
    // any more.
    engine::Object::DestroyImmediate(bare->transform()->Find("sprite")->gameObject());
    EXPECT_FALSE(MapData::IsValidCharacterFormat(bare));
    Character* deep = Singer("deep");
    engine::GameObject* holder = engine::GameObject::Create("holder", deep->transform());
    deep->transform()->Find("sprite")->SetParent(holder->transform());
    EXPECT_FALSE(MapData::IsValidCharacterFormat(deep));
    Character* rigged = Singer("rigged");
    // The sprite child stays directly under the root, so the rig alone causes the refusal.
    engine::GameObject::Create("rig", rigged->transform())->AddComponent<engine::SkeletonRig>();
    EXPECT_FALSE(MapData::IsValidCharacterFormat(rigged));
}

// The stage's fields start at -1, which is not above 0, so the getters return their constants
// until a positive value is set.
TEST_F(MapDataTest, StageDefaultsAndStartUp) {
    EXPECT_EQ(map->CameraWidth(), 3.2f);
    EXPECT_EQ(map->DataOffsetTime(), 0.f);
    EXPECT_EQ(map->VoiceBpmBefore(), 0.2f);
    EXPECT_EQ(map->VoiceBpmAfter(), 0.5f);
    map->cameraWidth = 4.f;
    map->voiceBpmDeltaAfter = 1.f;
    EXPECT_EQ(map->CameraWidth(), 4.f);
    EXPECT_EQ(map->VoiceBpmAfter(), 1.f);
    EXPECT_FALSE(map->HasVoicePlayer());
    // Hell needs a fourth chart, and this stage has none at all.
    EXPECT_FALSE(map->HasHellDifficulty());

    NoteMappingData mapping;
    mapping.dataOffsetTime = 40.f;
    // A runtime row left from before must be gone once the stage starts, because FindMapping
    // prefers runtime rows to the stored ones.
    mapping.listRuntime.push_back({});
    map->noteMappingData = &mapping;
    EXPECT_EQ(map->DataOffsetTime(), 40.f);
    // Start runs with the first frame and not when the component is added, so the list is cleared
    // only here.
    engine::Engine::RunFrames(1);  // Start
    EXPECT_TRUE(mapping.listRuntime.empty());

    engine::GameObject* text = engine::GameObject::Create("lyric", map->transform());
    text->AddComponent<TextAnimation>();
    map->DisableAllInGameTextAnimation();
    EXPECT_FALSE(text->activeSelf());
    // The mapping is a local that ends with this test, while the stage lives on until TearDown, so
    // the stage has to let go of it first.
    map->noteMappingData = nullptr;
}

// Covers the choice of the row, the hell defaults and the writing into a stage, in that order,
// since each step uses the rows left by the one before.
TEST_F(MapDataTest, DifficultyRowsClampAndHellFillsItsDefaults) {
    MapDataConfigV2 config;
    options.gameDifficultMode = GameDifficulty::hell;
    // With no rows the defaults go into a temporary row, and difficultyConfigs stays empty.
    MapConfig fresh = config.GetCurrentConfig();
    EXPECT_EQ(fresh.enemyDamage, 2.f);
    EXPECT_EQ(fresh.minHPRemainWhenEnemyDamage, 5);
    EXPECT_EQ(fresh.minSpeed, 3.f);

    config.difficultyConfigs.resize(3);
    // This value of its own does not survive: the row's enemyDamage is still -1, so hell replaces
    // the whole row and minSpeed becomes 3.
    config.difficultyConfigs[2].minSpeed = 1.5f;
    config.difficultyConfigs[1].enemyDamage = 0.25f;
    const MapConfig hell = config.GetCurrentConfig();  // the third row stands in
    EXPECT_EQ(hell.enemyDamage, 2.f);
    EXPECT_EQ(hell.minHPRemainWhenEnemyDamage, 5);
    EXPECT_EQ(hell.minSpeed, 3.f);
    EXPECT_EQ(config.difficultyConfigs[2].enemyDamage, 2.f);  // written into the stage's row

    // Normal reads index 1, which the hell call did not touch, so its unset minimum is still -1.
    options.gameDifficultMode = GameDifficulty::normal;
    const MapConfig normal = config.GetCurrentConfig();
    EXPECT_EQ(normal.enemyDamage, 0.25f);
    EXPECT_EQ(normal.minHPRemainWhenEnemyDamage, -1);

    map->enemyDamage = 1.f;
    map->minHPRemainWhenEnemyDamage = 3;
    normal.ApplyTo(*map);
    EXPECT_EQ(map->enemyDamage, 0.25f);
    EXPECT_EQ(map->minHPRemainWhenEnemyDamage, 3);  // -1 keeps
}

// The first row takes any id (-2) with tag "x" on the opponent's side (type 1); the second takes
// id 2 without a tag on both sides (type 0). Id 2 with "x" on the player's side finds neither: the
// first row fails on the side, the second on the tag.
TEST(NoteMappingTest, RowsMatchByIdTagAndSide) {
    NoteMappingData mapping;
    NoteMappingItem anyOpponentX;
    anyOpponentX.id = -2;
    anyOpponentX.tag = "x";
    anyOpponentX.noteType = 1;
    anyOpponentX.mappingId = 7;
    NoteMappingItem lane2Both;
    lane2Both.id = 2;
    lane2Both.noteType = 0;
    mapping.list = {anyOpponentX, lane2Both};

    const struct {
        int id;
        const char* tag;
        bool own;
        int row;  // -1 none
    } cases[] = {
        {0, "x", false, 0}, {5, "x", false, 0}, {0, "x", true, -1}, {2, "", true, 1},
        {2, "", false, 1},  {3, "", false, -1}, {2, "x", true, -1},
    };
    for (const auto& c : cases) {
        const NoteMappingItem* found = mapping.FindMapping(c.id, c.tag, c.own);
        // The result is a pointer into the list, so its address tells which row matched; null and
        // anything else count as -1.
        const int row = found == &mapping.list[0] ? 0 : found == &mapping.list[1] ? 1 : -1;
        EXPECT_EQ(row, c.row) << c.id << " " << c.tag << " own " << c.own;
    }

    NoteMappingItem runtime = lane2Both;
    runtime.mappingId = 9;
    mapping.listRuntime = {runtime};
    // The runtime row and lane2Both both match this note, so the address proves that runtime rows
    // are searched first. Such a pointer holds only until the vector grows or is cleared.
    EXPECT_EQ(mapping.FindMapping(2, "", true), &mapping.listRuntime[0]);
}

// Every case starts from the same player's note with id 3 and tag "old". The mapping type sets the
// side: 0 keeps it, 1 gives the note to the opponent, 2 to the player, and -1 marks it as skipped.
TEST(NoteMappingTest, ApplyingARowRewritesTheNote) {
    const struct {
        int mappingId;
        const char* mappingTag;
        int mappingNoteType;
        int id;
        const char* tag;
        bool own;
        bool skip;
    } cases[] = {
        {-2, "hey", 0, 3, "hey", true, false},  // keeps the id, always writes the tag
        {5, "", 1, 5, "", false, false},        // to the opponent
        {1, "", 2, 1, "", true, false},         // to the player
        {0, "", -1, 0, "", true, true},         // skipped
    };
    for (const auto& c : cases) {
        NoteMappingItem row;
        row.mappingId = c.mappingId;
        row.mappingTag = c.mappingTag;
        row.mappingNoteType = c.mappingNoteType;
        BoxBaseData note;
        note.note_id = 3;
        note.note_tag = "old";
        note.mustHitSection = true;
        row.ApplyTo(note);
        EXPECT_EQ(note.note_id, c.id) << c.mappingId;
        // An empty mappingTag is written as well, so "old" is erased and not kept.
        EXPECT_EQ(note.note_tag, c.tag) << c.mappingId;
        EXPECT_EQ(note.mustHitSection, c.own) << c.mappingId;
        EXPECT_EQ(note.isSkip, c.skip) << c.mappingId;
        EXPECT_TRUE(note.isMapped);
        // The note stores the row's address, so the row has to outlive any use of the note's
        // mappingItem.
        EXPECT_EQ(note.mappingItem, &row);
    }
}

// The row matches any id with tag "bomb", but only for the player (type 2), so the same request
// for the opponent returns null.
TEST(NoteMappingTest, TemplatesByRowAndLength) {
    auto shortNote = engine::GameObject::CreateTemplate("short");
    auto longNote = engine::GameObject::CreateTemplate("long");
    NoteMappingData mapping;
    NoteMappingTemplate row;
    row.id = -2;
    row.tag = "bomb";
    row.noteType = 2;
    row.template_ = shortNote.get();
    row.templateLong = longNote.get();
    mapping.listNoteTemplate = {row};
    EXPECT_EQ(mapping.GetNoteTemplate(1, "bomb", true, false), shortNote.get());
    EXPECT_EQ(mapping.GetNoteTemplate(1, "bomb", true, true), longNote.get());
    EXPECT_EQ(mapping.GetNoteTemplate(1, "bomb", false, true), nullptr);
    // From here on the flag overrides the requested length: a long note gets the short template
    // even though templateLong is set.
    mapping.listNoteTemplate[0].isShortNoteOnly = true;
    EXPECT_EQ(mapping.GetNoteTemplate(1, "bomb", true, true), shortNote.get());
}

// A stage file names its mapping asset, charts and singers; the chart reader sees them through
// the stage's chart interface.
TEST_F(MapDataTest, StageFileReadsItsMappingAssetAndCharts) {
    // The component types and the prefab asset kind are registered before the stage is read, since
    // the JSON refers to them by name.
    engine::RegisterRenderComponents();
    RegisterStageComponents();
    RegisterSongsComponents();
    engine::Prefab::RegisterAssetKind();
    // Resource names are relative to this root and leave out the extension: "Level/demo" is read
    // from Level/demo.json.
    engine::Resources::SetRoot(folder / "resources");
    ASSERT_TRUE(engine::File::WriteText(folder / "resources" / "Level" / "demo-easy.json", R"({"song": {}})"));
    ASSERT_TRUE(engine::File::WriteText(folder / "resources" / "Level" / "demo.json", R"({"song": {}})"));
    ASSERT_TRUE(engine::File::WriteText(folder / "resources" / "notes" / "bomb.json", R"({"root": {"name": "bomb"}})"));
    ASSERT_TRUE(engine::File::WriteText(folder / "resources" / "NoteMapping" / "demo.json", R"({
        "list": [{"id": -2, "mappingId": -2, "tag": "x", "mappingTag": "y", "noteType": 1, "mappingNoteType": 2}],
        "isConvertOpToBfId4_7": true, "dataOffsetTime": 25,
        "listNoteTemplate": [{"id": -2, "tag": "y", "template": {"resource": "notes/bomb"}, "noteType": 0}]})"));
    // myPlayer refers to id 4, a component that appears only later among the children, so a
    // reference can be resolved only when its target exists. The mapping and the charts are given
    // as resources instead.
    const char* stage = R"({"root": {"name": "demo", "id": 1,
        "components": [{"type": "MapData", "id": 2, "fields": {
            "myPlayer": {"ref": 4}, "noteMappingData": {"resource": "NoteMapping/demo"},
            "noteDatas": [{"resource": "Level/demo-easy"}, {"resource": "Level/demo"}],
            "cameraWidth": 5, "isUseGfSection": true}}],
        "children": [{"name": "bf", "id": 3, "components": [{"type": "Character", "id": 4, "fields": {"tags": ["y"]}}]}]}})";
    auto root = engine::Prefab::FromJson(stage, "demo stage");
    ASSERT_TRUE(root);
    MapData* loaded = root->GetComponent<MapData>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CameraWidth(), 5.f);
    EXPECT_TRUE(loaded->isUseGfSection);
    ASSERT_TRUE(loaded->myPlayer);
    EXPECT_EQ(loaded->myPlayer->tags, std::vector<std::string>{"y"});
    ASSERT_EQ(loaded->ChartTexts().size(), 2u);
    EXPECT_EQ(loaded->ChartTexts()[1]->text(), R"({"song": {}})");
    ASSERT_TRUE(loaded->HasNoteMapping());
    EXPECT_TRUE(loaded->IsConvertOpToBfId4_7());
    // This flag is missing from the mapping file, so it keeps its default of false.
    EXPECT_FALSE(loaded->IsConvertBfToOpId4_7());
    EXPECT_EQ(loaded->DataOffsetTime(), 25.f);
    ASSERT_EQ(loaded->noteMappingData->listNoteTemplate.size(), 1u);
    ASSERT_TRUE(loaded->noteMappingData->listNoteTemplate[0].template_);
    EXPECT_EQ(loaded->noteMappingData->listNoteTemplate[0].template_->name, "bomb");

    BoxBaseData note = Note(false, "x");
    note.note_id = 6;
    // The row turns an opponent's "x" into a player's "y". Its mappingId of -2 keeps the note's
    // own id, 6.
    EXPECT_TRUE(loaded->ApplyNoteMapping(6, "x", false, note));
    EXPECT_EQ(note.note_id, 6);
    EXPECT_EQ(note.note_tag, "y");
    EXPECT_TRUE(note.mustHitSection);
    // The row is for the opponent only, so the same id and tag asked for on the player's side find
    // nothing and the call returns false.
    EXPECT_FALSE(loaded->ApplyNoteMapping(6, "x", true, note));
    // The stage goes before the resources it refers to are unloaded, and the root is reset last so
    // that later tests do not read from this test's folder.
    root.reset();
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot({});
}

}  // namespace
}  // namespace starcue
