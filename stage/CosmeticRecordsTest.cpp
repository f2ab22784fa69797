// Cosmetic records, collections and character slots: what they load, from where, and what they
// answer about icons, skills, voices and unlockable rewards.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/ObjectLoader.h"
#include "foundation/PrefsStore.h"
#include "stage/CharacterResourceCollection.h"
#include "stage/CharacterSlot.h"
#include "stage/CustomObjectCollection.h"
#include "stage/ISkill.h"
#include "stage/ListNoteResourceCollection.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

// A skill asset as the progression layer makes them: a name, and coins multiplied for one kind.
class TestSkill : public engine::DataAsset, public ISkill, public ICoinSkill {
    ENGINE_DATA_ASSET(TestSkill)

public:
    std::string Name() const override { return title; }
    std::string Information() const override { return ""; }
    std::shared_ptr<engine::Sprite> Icon() const override { return nullptr; }
    int xTimes() const override { return times; }
    void Reflect(engine::Reflector& r) override {
        r.Field("title", title);
        r.Field("times", times);
    }
    std::string title;
    // The neutral multiplier, for a file that gives no "times".
    int times = 1;
};

class CosmeticRecordsTest : public testing::CosmeticsTest {
protected:
    void SetUp() override {
        CosmeticsTest::SetUp();
        // Asset files name their type as text, so TestSkill is registered before a test loads a
        // file that uses it.
        engine::DataAssets::Register<TestSkill>();
    }
    void TearDown() override {
        // The switch is global, so a test that turns it on would change the tests that run after
        // it. TearDown also runs when an ASSERT ends a test early.
        GameConfig::ENABLE_CHARACTER_SKILL = 0;
        CosmeticsTest::TearDown();
    }

    // What a loader routine finally yielded: the loaded object's name, "failed", or "nothing".
    static std::string Outcome(engine::Routine load) {
        // Steps the routine by hand to its end and keeps the last result seen. Yields of other
        // kinds are passed over, so "nothing" means that neither a loaded object nor a failure was
        // ever reported.
        std::string outcome = "nothing";
        while (load.MoveNext()) {
            if (const auto* done = load.Current().As<LoadedObjectResult>()) {
                engine::Object* object = done->LoadedObject.get();
                auto* component = dynamic_cast<engine::Component*>(object);
                // For a component the name of its entity is taken, so a loaded Character and a
                // loaded template entity can both be compared with the template's name. A result
                // that holds a null object gives "none".
                outcome = component ? component->gameObject()->name : object ? object->name : "none";
            } else if (load.Current().As<LoadFailedResult>()) {
                outcome = "failed";
            }
        }
        return outcome;
    }

    engine::Component* Host() { return engine::GameObject::Create("host")->AddComponent<engine::testing::Recorder>(); }
};

TEST_F(CosmeticRecordsTest, ARecordLoadsItsPackagedTemplateAndOnlyFromItsCloudAddressWhenItHasOne) {
    WriteTemplate("chars/bf-neon", "bf-neon template", R"([{"type": "Character"}])");
    WriteTemplate("healthbars/templates/bar-red", "bar-red template");
    Write("chars/bf-neon.asset", R"({"type": "CharacterResource", "fields": {"id": "bf-neon"}})");
    // This record has the same id as the packaged one above. If the load fell back to the packaged
    // copy, the outcome would be "bf-neon template" instead of "failed".
    Write("chars/bf-cloud.asset", R"({"type": "CharacterResource", "fields": {"id": "bf-neon",
        "cloudAssetUrl": "https://storage.example/bf-neon", "assetBundleFilePath": "pack/bf-neon"}})");
    // The record lies in healthbars/items and its template in healthbars/templates, so the load
    // succeeds only if it follows templateFolder.
    Write("healthbars/items/bar-red.asset", R"({"type": "CustomObjectResource", "fields": {"id": "bar-red",
        "templateFolder": "healthbars/templates"}})");

    auto packaged = engine::Resources::Load<CharacterResource>("chars/bf-neon");
    ASSERT_TRUE(packaged);
    EXPECT_EQ(Outcome(packaged->LoadCor(Host())), "bf-neon template") << "the template's Character";
    EXPECT_TRUE(packaged->IsDownloaded()) << "its template is a packaged resource";

    auto cloud = engine::Resources::Load<CharacterResource>("chars/bf-cloud");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(Outcome(cloud->LoadCor(Host())), "failed") << "no bundle client: the packaged copy is not tried";
    EXPECT_FALSE(cloud->IsDownloaded());

    auto bar = engine::Resources::Load<CharacterResource>("healthbars/items/bar-red");
    ASSERT_TRUE(dynamic_cast<CustomObjectResource*>(bar.get())) << "the record loads as the type its file names";
    EXPECT_EQ(Outcome(bar->LoadCor(Host())), "bar-red template") << "a cosmetic yields its template entity";

    // The shared empty record reports a failure when loaded directly; a slot that holds it ends
    // without a value, as the last test shows.
    EXPECT_EQ(Outcome(EmptyCharacterResource::Default()->LoadCor(Host())), "failed");
}

TEST_F(CosmeticRecordsTest, AnIdOrFolderThatIsNotPlainNeverBecomesAPath) {
    // A real template waits outside the folder. Without it the cases would fail merely because
    // there was nothing to load, and a path that escaped would go unnoticed.
    WriteTemplate("secret", "outside the folder");
    struct Case {
        const char* id;
        const char* folder;
    };
    // Three cases have a bad id and two a bad folder: "../" leaves the part "..", and "/" leaves
    // nothing once its trailing slash is cut.
    const Case cases[] = {{"../secret", "chars"}, {"secret", "../"}, {"secret", "/"}, {"", "chars"}, {"a/../../secret", "chars"}};
    for (const Case& c : cases) {
        // A new capture for each case, so a refusal logged for one cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        auto record = CustomObjectResource::CreateCustomObjectResource(c.id, nullptr, c.folder);
        EXPECT_EQ(Outcome(record->LoadCor(Host())), "failed") << c.id << " in " << c.folder;
        EXPECT_FALSE(record->IsDownloaded()) << c.id << " in " << c.folder;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused")) << c.id << " in " << c.folder;
    }
}

TEST_F(CosmeticRecordsTest, IconsVoicesAndSkills) {
    auto texture = engine::Texture::Create(4, 4);
    auto shown = engine::Sprite::FromTexture(texture);
    auto* renderer = engine::GameObject::Create("icon")->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = shown;
    EXPECT_EQ(CharacterResource::CreateWithRenderer("a", renderer)->Icon(), shown) << "the renderer's sprite stands in";
    // With neither a sprite nor a renderer the icon is null, which callers have to expect.
    EXPECT_EQ(CharacterResource::CreateWithSprite("a", nullptr)->Icon(), nullptr);

    auto record = CharacterResource::CreateWithSprite("bf-neon", nullptr);
    EXPECT_TRUE(record->IsVoiceEnabled()) << "never switched: on";
    record->SetVoiceEnabled(false);
    // The fallback of -1 tells a stored 0 from a key that was never written. The key is
    // "CharacterVoice" followed directly by the record's id.
    EXPECT_EQ(Store().GetInt("CharacterVoicebf-neon", -1), 0);
    // The slot is made after the switch was stored and gives the record's answer.
    EXPECT_FALSE(CharacterSlot::CreateBoyfriend(record).IsVoiceEnabled());

    Write("skills/double.asset", R"({"type": "TestSkill", "fields": {"title": "double", "times": 2}})");
    Write("skills/triple.asset", R"({"type": "TestSkill", "fields": {"title": "triple", "times": 3}})");
    // The order of this list matters: the check at the end of the test expects the skill listed
    // first to set the multiplier.
    Write("chars/lucky.asset", R"({"type": "CharacterResource", "fields": {"id": "lucky",
        "skills": [{"resource": "skills/double"}, {"resource": "skills/triple"}]}})");
    auto lucky = engine::Resources::Load<CharacterResource>("chars/lucky");
    ASSERT_TRUE(lucky);
    CharacterSlot slot = CharacterSlot::CreateGirlfriend(lucky->Shared());
    EXPECT_EQ(slot.roleDefaultId, "default-gf");
    EXPECT_TRUE(slot.GetSkills().empty()) << "skills are switched off by default";
    EXPECT_EQ(slot.GetCoinMultiplier(), 1);
    // The slot made earlier is asked again, which shows that the switch is read at each call and
    // not fixed when the slot is created.
    GameConfig::ENABLE_CHARACTER_SKILL = 1;
    ASSERT_EQ(slot.GetSkills().size(), 2u);
    // With multipliers 2 and 3, an answer of 2 rules out the largest (3), the sum (5) and the
    // product (6).
    EXPECT_EQ(slot.GetCoinMultiplier(), 2) << "the first coin skill counts";
}

TEST_F(CosmeticRecordsTest, AdvertRewardsAreDrawnFromLockedNonDefaultAdvertUnlockableRecords) {
    // Holds the shared pointers for the whole test, because the collection is handed only plain
    // pointers to the records.
    std::vector<std::shared_ptr<CharacterResource>> records;
    CharacterResourceCollection opponents;
    for (const char* id : {"default-op", "op-a", "op-b", "op-c", "op-event"}) {
        records.push_back(CharacterResource::CreateWithSprite(id, nullptr));
        // Only op-event is barred from adverts; the other four carry the flag, including
        // default-op, which must be left out for being the default.
        records.back()->canUnlockByAds = std::string(id) != "op-event";
        opponents.characterResources.emplace_back(records.back().get());
    }
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::OP_PREFIX, "op-b", 1);
    // Unlocks are kept per role: op-c is unlocked under the boyfriend prefix and so still counts
    // as locked for the opponent.
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::BF_PREFIX, "op-c", 1);  // another role's key

    std::vector<std::string> ids;
    for (CharacterResource* r : opponents.GetAdUnlockableResources(CharacterResourceCollection::OP_PREFIX)) ids.push_back(r->Id());
    // Of the five, default-op is the default, op-b is unlocked and op-event is not for adverts.
    // The other two remain, in the collection's order.
    EXPECT_EQ(ids, (std::vector<std::string>{"op-a", "op-c"}));
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::OP_PREFIX, "op-a", 1);
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::OP_PREFIX, "op-c", 1);
    // Once op-a and op-c are unlocked as well, no record passes all three conditions.
    EXPECT_FALSE(opponents.HasAdUnlockableResource(CharacterResourceCollection::OP_PREFIX));
}

TEST_F(CosmeticRecordsTest, CollectionsAreNamedAfterTheirAssetAndNoteThemesHaveOneFixedName) {
    // The file gives no id field, so the id checked below can come only from the asset's name.
    Write("healthbars/HealthBarResourceCollection.asset", R"({"type": "HealthBarCollection", "fields": {"collection": []}})");
    Write("ListNoteResourceCollection.asset", R"({"type": "ListNoteResourceCollection", "fields": {
        "listNotesThemeData": [{"id": "note-neon", "canUnlockByAds": false}]}})");
    // Asked for by the base type, although the file names the derived HealthBarCollection.
    auto bars = engine::Resources::Load<CustomObjectCollection>("healthbars/HealthBarResourceCollection");
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->Id(), "HealthBarResourceCollection");
    auto notes = engine::Resources::Load<ListNoteResourceCollection>("ListNoteResourceCollection");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Id(), "ListNoteResourceCollection");
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(notes->Collection().size(), 1u);
    EXPECT_FALSE(notes->Collection()[0].canUnlockByAds);
}

TEST_F(CosmeticRecordsTest, ASlotLoadsItsCharacterOrEndsWithoutAValue) {
    WriteTemplate("chars/bf-neon", "bf-neon template", R"([{"type": "Character"}])");
    Write("chars/bf-neon.asset", R"({"type": "CharacterResource", "fields": {"id": "bf-neon"}})");
    auto found = CharacterSlot::CreateBoyfriend(engine::Resources::Load<CharacterResource>("chars/bf-neon")->Shared());
    EXPECT_EQ(Outcome(found.Load(Host())), "bf-neon template");
    // No template is written for "nobody", so the record is there but its load has nothing to
    // find.
    auto missing = CharacterSlot::CreateOpponent(CharacterResource::CreateWithSprite("nobody", nullptr));
    EXPECT_EQ(Outcome(missing.Load(Host())), "nothing") << "a failure is not passed on";
    // A null record is accepted by the slot, and the load ends just as a failed one does.
    EXPECT_EQ(Outcome(CharacterSlot::CreateOpponent(nullptr).Load(Host())), "nothing") << "no record: the empty one";
}

}  // namespace
}  // namespace starcue
