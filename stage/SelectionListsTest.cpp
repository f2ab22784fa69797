// The selection lists: coin prices, buying and advert unlocks, free and event-only items, the
// stored choice surviving a restart, note themes with their lane colours, the stage list and the
// singer swap of a song.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "foundation/ObjectLoader.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "online/AdsManager.h"
#include "play/CosmeticChoices.h"
#include "play/HealthBar.h"
#include "play/PlayComponents.h"
#include "play/TouchEffect.h"
#include "songs/TextScoreBonusEffect.h"
#include "stage/BaseObjectListController.h"
#include "stage/CharacterResourceCollectionController.h"
#include "stage/ListNoteSelect.h"
#include "stage/MapSelect.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/StageTestSupport.h"
#include "stage/SwapCharacterSelect.h"

namespace starcue {
namespace {

using engine::GameObject;

// A list screen as a scene holds it: the list (hidden until opened) with its cell parent,
// preview holder, avatar, buttons and texts, and a cell template with its three marks.
template <class List>
List* MakeList(const std::string& name) {
    // The list is returned closed, so a test can still set what differs between lists, such as the
    // id prefix, the defaults and the cell template, before it calls Open. The parts made below
    // are children of this object and therefore become active in the hierarchy only together with
    // it.
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    auto* list = object->AddComponent<List>();
    list->tParentIcon = GameObject::Create("cells", object->transform())->transform();
    list->tCharacterShow = GameObject::Create("preview", object->transform())->transform();
    list->isLoadAsync = false;
    // The loop runs over the addresses of the list's four button fields, so assigning through the
    // pointer fills the field itself. Looping over the values would change copies and leave the
    // fields empty.
    for (auto* button : {&list->gButtonUse, &list->gButtonUnlockAds, &list->gButtonUnlockCoin, &list->gButtonVoice}) {
        *button = GameObject::Create("button", object->transform());
        // The advert test looks for this text among the button's children and expects it to read
        // "FREE" for an item without a price.
        GameObject::Create("Label", (*button)->transform())->template AddComponent<engine::Text>();
        GameObject::Create("InUse", (*button)->transform());
    }
    list->tCoinNumber = GameObject::Create("price", object->transform())->template AddComponent<engine::Text>();
    list->guideText = GameObject::Create("guide", object->transform())->template AddComponent<engine::Text>();
    return list;
}

// Makes a new template on every call, so lists opened in the same test do not share one. The three
// marks are separate objects, because a cell can be selected and in use at once, as the default
// cell of a fresh list is.
GameObject* CellTemplate() {
    GameObject* cell = GameObject::Create("cell");
    cell->SetActive(false);
    auto* component = cell->AddComponent<CharacterSelectCell>();
    component->gLock = GameObject::Create("lock", cell->transform());
    component->gSelect = GameObject::Create("select", cell->transform());
    component->gInUse = GameObject::Create("in use", cell->transform());
    return cell;
}

// Gives the tests a small set of characters written as files (five records, their templates and
// one collection) and an advert service they can make fail or close. A typical test opens the
// list, clicks a cell, presses a button by calling its handler, then reads the cells, the store
// and the log.
class SelectionListsTest : public testing::CosmeticsTest {
protected:
    void SetUp() override {
        CosmeticsTest::SetUp();
        ServicePort<IAdvertService>::Provide([]() -> IAdvertService* { return AdsManager::ins(); });
        // The service belongs to engine::Services; the fixture only borrows the pointer, which is
        // why it is taken anew in the set-up of each test.
        adverts = &engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());
        std::string list;
        // The order matters, because the price depends on the position: bf-c stands at index 3 and
        // costs 180, while bf-a at index 1 has no price. The flag of bf-event makes it the item
        // that neither coins nor adverts unlock.
        for (const auto& [id, byAdvert] : std::vector<std::pair<std::string, bool>>{
                 {"default-bf", true}, {"bf-a", true}, {"bf-b", true}, {"bf-c", true}, {"bf-event", false}}) {
            Write("characters/records/" + id + ".asset", R"({"type": "CharacterResource", "fields": {"id": ")" + id +
                                                             R"(", "templateFolder": "characters/templates", "canUnlockByAds": )" +
                                                             (byAdvert ? "true" : "false") + "}}");
            // The second argument becomes the name of the template's root object, by which the
            // restart test recognises the loaded character as "bf-c template".
            WriteTemplate("characters/templates/" + id, id + " template", R"([{"type": "Character"}])");
            // A comma is put before an entry only when the list already holds one, so the joined
            // JSON array has none at its start or end.
            list += std::string(list.empty() ? "" : ", ") + R"({"resource": "characters/records/)" + id + R"("})";
        }
        Write("characters/collections/boyfriends.asset",
              R"({"type": "CharacterResourceCollection", "fields": {"characterResources": [)" + list + "]}}");
    }
    void TearDown() override {
        ServicePort<IAdvertService>::Clear();
        CosmeticsTest::TearDown();
    }

    CharacterResourceCollectionController* OpenCharacterList() {
        auto* list = MakeList<CharacterResourceCollectionController>("ListIconCharacter");
        list->collectionResourcePath = "characters/collections/boyfriends";
        list->characterResourceTemplate = CellTemplate();
        list->listSpriteDefault = {"default-bf"};
        // Added before Open, so a change reported while the list opens is counted as well. The
        // fresh-list test depends on this when it expects 0 changes.
        list->onCharacterChange.AddListener([this] { ++changes; });
        list->Open();
        Frames(3);
        return list;
    }
    // Gives null for an id without a cell. The tests use the result directly, so the id must be
    // one of the opened list.
    static CharacterSelectCell* Cell(CharacterSelect* list, const std::string& id) {
        for (CharacterSelectCell* cell : list->Cells()) {
            if (cell->GetName() == id) return cell;
        }
        return nullptr;
    }
    static void Click(CharacterSelect* list, const std::string& id) {
        list->OnCellClick(Cell(list, id));
        Frames(3);
    }

    engine::LocalAdvertService* adverts = nullptr;
    int changes = 0;
};

TEST_F(SelectionListsTest, EveryThirdCharacterCostsCoinsRisingToTheCap) {
    struct Case {
        int index;
        bool byAdvert;
        int cap;
        int price;
    };
    // The uncapped prices are 180, 280 and 380 at indexes 3, 6 and 9, that is 100 more for every
    // third item. A cap of 250 cuts 280 and 380 down to 250 but leaves 180 alone, and a cap of 0
    // or -1 means no cap. Index 0 is a multiple of three too, yet stays free, and an event-only
    // item has no coin price even at index 3.
    const Case cases[] = {
        {0, true, 250, 0},   {1, true, 250, 0},   {2, true, 250, 0},   {3, true, 250, 180},
        {4, true, 250, 0},   {5, true, 250, 0},   {6, true, 250, 250}, {9, true, 250, 250},
        {6, true, 0, 280},   {9, true, -1, 380},  {3, false, 250, 0},
    };
    for (const Case& c : cases) {
        GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER = c.cap;
        EXPECT_EQ(CharacterResourceCollectionController::CoinPrice(c.index, c.byAdvert), c.price)
            << "index " << c.index << ", cap " << c.cap << (c.byAdvert ? "" : ", event only");
    }
    // The loop leaves the cap of its last case behind, so it is set explicitly here. Index 3 would
    // cost 180 under it, which shows that the 0 expected next comes from the switch alone.
    GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER = 250;
    GameConfig::IS_COIN_SYSTEM_ENABLED = 0;
    EXPECT_EQ(CharacterResourceCollectionController::CoinPrice(3, true), 0) << "coins switched off";
    // The configuration is global, so the switch is turned back on for later tests. A failed
    // EXPECT does not leave the test, so this line is reached even when the price was wrong.
    GameConfig::IS_COIN_SYSTEM_ENABLED = 1;
}

TEST_F(SelectionListsTest, AFreshListOwnsItsDefaultInUseAndPricesItsCells) {
    CharacterSelect* list = OpenCharacterList();
    ASSERT_EQ(list->Cells().size(), 5u);
    CharacterSelectCell* first = Cell(list, "default-bf");
    EXPECT_FALSE(first->isLock);
    EXPECT_TRUE(first->isInUse && first->isSelect);
    EXPECT_TRUE(Cell(list, "bf-a")->isLock);
    EXPECT_EQ(Cell(list, "bf-c")->coin, 180);
    EXPECT_EQ(Cell(list, "bf-a")->coin, 0);
    EXPECT_EQ(changes, 0) << "the default was already the one in use";
}

TEST_F(SelectionListsTest, BuyingWithCoinsUnlocksAndUsesTheItemOnlyWhenTheCoinsSuffice) {
    CharacterSelect* list = OpenCharacterList();
    Click(list, "bf-c");
    EXPECT_TRUE(list->gButtonUnlockCoin->activeSelf());
    EXPECT_FALSE(list->gButtonUnlockAds->activeSelf()) << "a priced item is bought, not watched for";
    EXPECT_EQ(list->tCoinNumber->text, "180");

    // One coin less than the price of 180, the closest amount that must still be refused. The
    // checks after it make sure that a refusal takes no coins and leaves the cell locked.
    PrefsStore::SetCoins(179);
    {
        // The capture ends with this block, so only the refused attempt is searched for the
        // message.
        engine::LogCapture log;
        list->OnUnlockWithCoin();
        EXPECT_TRUE(log.Contains("Not enough coin!"));
    }
    EXPECT_EQ(PrefsStore::GetCoins(), 179);
    EXPECT_TRUE(Cell(list, "bf-c")->isLock);

    PrefsStore::SetCoins(200);
    list->OnUnlockWithCoin();
    // 200 coins minus the price of 180 leave 20.
    EXPECT_EQ(PrefsStore::GetCoins(), 20);
    EXPECT_TRUE(PrefsStore::IsCharacterUnlockedFor("", "bf-c"));
    EXPECT_EQ(Store().GetString("InUseCharacter"), "bf-c");
    EXPECT_TRUE(Cell(list, "bf-c")->isInUse);
    // One change in total: the purchase also puts the item in use, and neither the click nor the
    // refused attempt counted as a change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SelectedCharacterResource::Instance()->Boyfriend()->Id(), "bf-c") << "the manager's slot follows";
}

TEST_F(SelectionListsTest, ARewardedAdvertUnlocksAFreeItemAndAFailedOneChangesNothing) {
    CharacterSelect* list = OpenCharacterList();
    Click(list, "bf-a");
    ASSERT_TRUE(list->gButtonUnlockAds->activeSelf());
    EXPECT_EQ(list->gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)->text, "FREE");

    adverts->FailNextLoads(3);  // no rewarded advert nor either fallback
    {
        engine::LogCapture log;
        list->OnPreviewUnlockWithAds();
        Frames(3);
        EXPECT_TRUE(log.Contains("No ads or network is not available, please try again later"));
    }
    EXPECT_TRUE(Cell(list, "bf-a")->isLock);

    // The three failures were used up by the first attempt, so this one gets an advert. The item
    // is unlocked only after Close reports the end of it, hence the frames before and after.
    list->OnPreviewUnlockWithAds();
    Frames(3);
    adverts->Close();  // the player watched it to the end
    Frames(3);
    EXPECT_FALSE(Cell(list, "bf-a")->isLock);
    EXPECT_TRUE(Cell(list, "bf-a")->isInUse);
    EXPECT_EQ(Store().GetString("InUseCharacter"), "bf-a");

    Click(list, "bf-event");
    EXPECT_FALSE(list->gButtonUnlockAds->activeSelf()) << "event only";
    EXPECT_EQ(list->guideText->text, "This character is received from event only!");
    // Calls the method directly, past the hidden buttons, to show that UseCell checks the lock
    // itself. The stored choice therefore stays bf-a from the step before.
    list->UseCell(Cell(list, "bf-event"));
    EXPECT_EQ(Store().GetString("InUseCharacter"), "bf-a") << "a locked item is never put in use";
}

TEST_F(SelectionListsTest, TheChoiceSurvivesARestartAndIsWhatThePlayLoads) {
    CharacterSelect* list = OpenCharacterList();
    Click(list, "bf-c");
    PrefsStore::SetCoins(500);
    list->OnUnlockWithCoin();
    // The store is reopened and the engine started again, so what follows can only come from saved
    // values. Objects of the first run, the list included, must not be touched after this point.
    RestartStore();
    engine::Engine::Shutdown();
    engine::Engine::Init(std::make_shared<engine::ManualClock>());  // a new run of the game
    auto* host = GameObject::Create("GameController")->AddComponent<engine::testing::Recorder>();
    engine::Routine load = ICosmeticChoices::Current()->LoadCharacter(CharacterRole::Boyfriend, host);
    std::string loaded;
    // The routine is stepped by hand, not by the engine's frames. It may yield other values on the
    // way, so only a LoadedObjectResult is taken and the rest is skipped.
    while (load.MoveNext()) {
        if (const auto* done = load.Current().As<LoadedObjectResult>()) {
            loaded = dynamic_cast<engine::Component*>(done->LoadedObject.get())->gameObject()->name;
        }
    }
    EXPECT_EQ(loaded, "bf-c template");
    // 500 coins minus the price of 180: the spending was saved along with the choice.
    EXPECT_EQ(PrefsStore::GetCoins(), 320);
}

TEST_F(SelectionListsTest, NoteThemesOfferLaneColoursExceptTheDefault) {
    Write("ListNoteResourceCollection.asset", R"({"type": "ListNoteResourceCollection", "fields": {
        "listNotesThemeData": [{"id": "default-note"}, {"id": "note-neon"}]}})");
    for (const char* id : {"default-note", "note-neon"}) {
        // The theme's shortNote refers to object 2 of the same file, which is the child "tap note"
        // with its NoteSpriteList.
        Write(std::string("notes/") + id + ".json", R"({"root": {"name": "theme", "id": 1,
            "components": [{"type": "NoteThemeData", "fields": {"shortNote": {"ref": 2}}}],
            "children": [{"name": "tap note", "id": 2, "components": [{"type": "NoteSpriteList"}]}]}})");
    }
    auto* list = MakeList<ListNoteSelect>("ListNote");
    list->selectId = "NOTE-";
    list->templateFolder = "notes";
    list->listSpriteDefault = {"default-note"};
    list->noteResourceTemplate = CellTemplate();
    GameObject* pickerObject = GameObject::Create("picker");
    auto* picker = pickerObject->AddComponent<ColorPicker>();
    picker->container = GameObject::Create("container", pickerObject->transform());
    // Icons and marks are matched by position, so both lists need one entry per lane in the same
    // order; lane 2 below is entry 2 of each.
    for (int lane = 0; lane < 4; ++lane) {
        picker->listNotesIcon.emplace_back(GameObject::Create("icon", pickerObject->transform())->AddComponent<engine::Image>());
        picker->listNotesSelected.emplace_back(GameObject::Create("mark", pickerObject->transform()));
    }
    for (auto* slider : {&picker->rSlider, &picker->gSlider, &picker->bSlider}) {
        *slider = GameObject::Create("slider", pickerObject->transform())->AddComponent<engine::Slider>();
    }
    list->colorPicker = picker;
    list->Open();
    Frames(3);
    EXPECT_FALSE(pickerObject->activeSelf()) << "the default theme in use has no picker";

    Click(list, "note-neon");
    ASSERT_TRUE(pickerObject->activeSelf());
    EXPECT_EQ(picker->themeId, "note-neon");
    EXPECT_EQ(picker->listNotesIcon[2]->color, engine::Color::white()) << "never coloured: white";
    EXPECT_FLOAT_EQ(picker->gSlider->value(), 1.f);

    // The sliders act on the lane selected last, so this must come before the slider is moved.
    picker->OnSelectNote(2);
    picker->gSlider->SetValue(0.25f);
    // The key is made of the colour channel, the theme id and the lane: "NOTE-Color-G-" +
    // "note-neon" + "_2". The fallback of -1 lies outside the range of a colour, so a missing key
    // cannot pass for a stored value.
    EXPECT_FLOAT_EQ(Store().GetFloat("NOTE-Color-G-note-neon_2", -1.f), 0.25f);
    // Only green was moved; red, blue and alpha keep the 1 of the white start colour.
    EXPECT_EQ(PrefsStore::GetNoteColor("note-neon_2"), (engine::Color{1.f, 0.25f, 1.f, 1.f}));
    EXPECT_FALSE(Store().HasKey("NOTE-Color-G-note-neon_1")) << "only that lane of that theme";
    EXPECT_FALSE(Store().HasKey("NOTE-Color-G-default-note_2"));

    // Going to the other theme and back makes the picker fill itself again for note-neon, so its
    // colour and its selected lane are both checked after a reopening.
    Click(list, "default-note");
    EXPECT_FALSE(pickerObject->activeSelf());
    Click(list, "note-neon");
    EXPECT_EQ(picker->listNotesIcon[2]->color, (engine::Color{1.f, 0.25f, 1.f, 1.f})) << "reopened: the stored colour";
    EXPECT_TRUE(picker->listNotesSelected[2]->activeSelf());
}

TEST_F(SelectionListsTest, TheStageListJumpsNearTheChosenStageAndAlwaysHasItsDefault) {
    Song first;
    first.id = "neon-ride";
    first.singer = "Vox";
    // The song's own singer "Vox" gives way to the label of the default entry.
    EXPECT_EQ(MapSelect::DefaultEntry(&first, true).singer, "Default Map");
    EXPECT_EQ(MapSelect::DefaultEntry(nullptr, true).id, "default-map") << "no selectable song: a fresh record";

    auto* list = MakeList<MapSelect>("ListMap");
    // Song i stands at index i, with the default map at 0, so the expected jumps can be read as
    // positions. The list is filled directly and never opened, since JumpIndex needs only the
    // songs and the chosen id.
    for (int i = 0; i < 9; ++i) {
        Song song;
        song.id = i == 0 ? "default-map" : "song" + std::to_string(i);
        list->songs.push_back(song);
    }
    struct Case {
        const char* chosen;
        int jump;
    };
    // song7 at index 7 gives 5, two entries earlier, so that the chosen stage is not at the very
    // edge. For song1 the same step would give -1, and the result stays at 0. An id that is not in
    // the list also gives 0.
    for (const Case& c : {Case{"song1", 0}, Case{"song7", 5}, Case{"gone", 0}}) {
        list->chosenMapId = c.chosen;
        EXPECT_EQ(list->JumpIndex(), c.jump) << c.chosen;
    }
}

TEST_F(SelectionListsTest, ASongsSecondSingerNeedsItsSwapUnlocked) {
    auto* swap = GameObject::Create("swap")->AddComponent<SwapCharacterSelect>();
    swap->gSelect1 = GameObject::Create("one");
    swap->gSelect2 = GameObject::Create("two");
    swap->gLockChar2 = GameObject::Create("lock");
    Song tutorial, other;
    tutorial.id = "tutorial";
    other.id = "pocket-bell";

    swap->Init(tutorial);
    swap->SwapCharacter();
    EXPECT_TRUE(swap->isSwapCharacter) << "the tutorial is always open";

    // Init starts the same component over for another song: the swap made for the tutorial is gone
    // and the lock is shown.
    swap->Init(other);
    EXPECT_TRUE(swap->gLockChar2->activeSelf());
    swap->SelectChar2();
    EXPECT_FALSE(swap->isSwapCharacter) << "waiting for the advert";
    Frames(3);
    adverts->Close();
    Frames(3);
    EXPECT_TRUE(swap->isSwapCharacter);
    EXPECT_FALSE(swap->gLockChar2->activeSelf());
    EXPECT_TRUE(other.IsSwapCharacterUnlocked()) << "stored for the song";

    // The third song was never unlocked by an advert, so its swap can only succeed because of this
    // setting. The setting is global and is put back at the end.
    GameConfig::IS_LOCK_SWAP_CHARACTER = 0;
    Song third;
    third.id = "star-crossing";
    swap->Init(third);
    swap->SelectChar2();
    EXPECT_TRUE(swap->isSwapCharacter) << "swaps unlocked by configuration";
    GameConfig::IS_LOCK_SWAP_CHARACTER = 1;
}

// The built-in cosmetics as the dressing screen previews them: a touch effect plays again and
// again, a health bar starts from the game's starting health, a combo text shows its sample.
TEST_F(SelectionListsTest, TheBuiltInCosmeticsPreviewAsThePlayWouldShowThem) {
    const char* source = std::getenv("STARCUE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    // From here on resources come from the project's own folder, not from the files the fixture
    // wrote, so the shipped cosmetics themselves are tested.
    engine::Resources::SetRoot(std::filesystem::path(source) / "resources");
    RegisterPlayAndBelow();  // the play's components and the pictures they show
    auto open = [](auto* list, const char* prefix, const char* defaultId, const char* chosen) {
        list->selectId = prefix;
        list->listSpriteDefault = {defaultId};
        list->characterResourceTemplate = CellTemplate();
        // The unlock is stored before Open, so the chosen item is already unlocked when the list
        // builds its cells.
        PrefsStore::SetCharacterUnlockedFor(prefix, chosen, 1);
        list->Open();
        Frames(3);
        Click(list, chosen);
        return list->tCharacterShow.get();
    };

    engine::Transform* effectShown = open(MakeList<TouchEffectListController>("ListTouchEffect"), "toucheffect-", "default-touch-effect", "spark-gold");
    TouchEffect* effect = effectShown->gameObject()->GetComponentInChildren<TouchEffect>(true);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->id, "spark-gold");
    ASSERT_TRUE(effect->particle);
    EXPECT_TRUE(effect->particle->isPlaying());
    Frames(100);  // a second: the burst is over
    EXPECT_FALSE(effect->particle->isPlaying());
    // With 100 frames to the second, the 3 frames of the click, the 100 above and these 60 make
    // 1.63 s, just past the repeat at 1.5 s.
    Frames(60);
    EXPECT_TRUE(effect->particle->isPlaying()) << "played again 1.5 s later";

    GameConfig::MAX_HEALTH = 80;
    engine::Transform* barShown = open(MakeList<HealthBarListController>("ListHealthBar"), "healthbar-", "default-health-bar", "bar-royal");
    // Changed back before the bar is examined: a value of 80 then proves that the bar took it
    // while the preview was being made. Its current health starts at half of that, 40.
    GameConfig::MAX_HEALTH = 30;
    HealthBar* bar = barShown->gameObject()->GetComponentInChildren<HealthBar>(true);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 80.f) << "started from the game's starting health";
    EXPECT_FLOAT_EQ(bar->currentHealth, 40.f);

    engine::Transform* textShown = open(MakeList<ComboTextListController>("ListComboText"), "combotext-", "default-combo-text", "combo-fire");
    TextScoreBonusEffect* text = textShown->gameObject()->GetComponentInChildren<TextScoreBonusEffect>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->id, "combo-fire");
    ASSERT_TRUE(text->gTextPerfect);
    EXPECT_TRUE(text->gTextPerfect->activeInHierarchy()) << "the sample shows PERFECT";
}

}  // namespace
}  // namespace starcue
