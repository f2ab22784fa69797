// The selected-cosmetic managers: the packaged collections from their first use, the stored
// choices turned into loaded templates and character slots, and the random picks.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/ObjectLoader.h"
#include "foundation/PrefsStore.h"
#include "play/CosmeticChoices.h"
#include "stage/NoteThemeData.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

class SelectedCosmeticsTest : public testing::CosmeticsTest {
protected:
    // The assets have to be written before a test first asks for a manager, because Init loads the
    // packaged collection at that moment.
    void SetUp() override {
        CosmeticsTest::SetUp();
        // The collection lists only spark, whose record id is "Spark" with a capital, so a stored
        // "spark" also exercises the comparison without letter case.
        Write("toucheffects/TouchEffectResourceCollection.asset", R"({"type": "TouchEffectCollection", "fields": {
            "collection": [{"resource": "toucheffects/items/spark"}]}})");
        Write("toucheffects/items/spark.asset", R"({"type": "TouchEffectResource", "fields": {"id": "Spark",
            "templateFolder": "toucheffects/templates"}})");
        // This record is packaged but not listed in the collection, so it can be reached only
        // through the item folder fallback.
        Write("toucheffects/items/ring.asset", R"({"type": "TouchEffectResource", "fields": {"id": "ring",
            "templateFolder": "toucheffects/templates"}})");
        WriteTemplate("toucheffects/templates/Spark", "spark effect");
        WriteTemplate("toucheffects/templates/ring", "ring effect");
        // Both themes are listed, but only note-neon gets a file below; note-gone stands for a
        // listed theme whose template does not load.
        Write("ListNoteResourceCollection.asset", R"({"type": "ListNoteResourceCollection", "fields": {
            "listNotesThemeData": [{"id": "note-neon"}, {"id": "note-gone"}]}})");
        // The theme's shortNote refers by id to the child object, so the theme and its tap note
        // have different names and a test can tell which of them it received.
        Write("notes/note-neon.json", R"({"root": {"name": "neon notes", "id": 1,
            "components": [{"type": "NoteThemeData", "fields": {"shortNote": {"ref": 2}}}],
            "children": [{"name": "neon tap note", "id": 2}]}})");
        // Every role gets three records such as "girlfriends-b", each with a template named after
        // it that carries a Character component.
        for (const char* role : {"boyfriends", "girlfriends", "opponents"}) {
            std::string list;
            for (const char* id : {"a", "b", "c"}) {
                std::string record = std::string(role) + "-" + id;
                Write("characters/records/" + record + ".asset", R"({"type": "CharacterResource", "fields": {"id": ")" + record +
                                                                     R"(", "templateFolder": "characters/templates"}})");
                WriteTemplate("characters/templates/" + record, record + " template", R"([{"type": "Character"}])");
                list += std::string(list.empty() ? "" : ", ") + R"({"resource": "characters/records/)" + record + R"("})";
            }
            // The opponents' list is cut to its first record, which gives the tests a role with no
            // choice to draw from.
            if (std::string(role) == "opponents") list = R"({"resource": "characters/records/opponents-a"})";
            Write(std::string("characters/collections/") + role + ".asset",
                  R"({"type": "CharacterResourceCollection", "fields": {"characterResources": [)" + list + "]}}");
        }
    }

    // The names of the entities the loaded results hold, in order.
    static std::vector<std::string> Loaded(engine::Routine load) {
        // Steps the routine to its end and ignores values of other kinds, so an empty result means
        // that nothing was loaded, while a "no ..." or "none" entry means that a result came
        // without its object.
        std::vector<std::string> names;
        while (load.MoveNext()) {
            if (const auto* done = load.Current().As<LoadedObjectResult>()) {
                engine::Object* object = done->LoadedObject.get();
                // The loaded object may be a component, whose name is that of its game object.
                auto* component = dynamic_cast<engine::Component*>(object);
                names.push_back(component ? component->gameObject()->name : object ? object->name : "none");
            } else if (const auto* templates = load.Current().As<NoteThemeTemplates>()) {
                // Reached through the play's interface, which yields templates; the note manager
                // itself yields the theme pointer handled in the next branch.
                names.push_back(templates->shortNote ? templates->shortNote->name : "no tap note");
            } else if (const auto* theme = load.Current().As<NoteThemeData*>()) {
                names.push_back(*theme ? (*theme)->gameObject()->name : "no theme");
            }
        }
        return names;
    }
};

// No choice is stored here, so each routine ends before it looks for a record.
TEST_F(SelectedCosmeticsTest, DefaultChoicesLoadNothing) {
    EXPECT_TRUE(Loaded(SelectedTouchEffectResource::Instance()->GetCustomTouchEffect()).empty());
    EXPECT_TRUE(Loaded(SelectedHealthBarResource::Instance()->GetCustomHealthBar()).empty());
    EXPECT_TRUE(Loaded(SelectedComboTextResource::Instance()->GetCustomComboText()).empty());
    EXPECT_TRUE(Loaded(SelectedCountDownStartGameResource::Instance()->GetCountDownStartGame()).empty());
    EXPECT_TRUE(Loaded(SelectedNoteResource::Instance()->GetInUseNote()).empty());
    auto* characters = SelectedCharacterResource::Instance();
    // A slot exists even without a stored choice. It is made over the empty record and still knows
    // its role's default id.
    EXPECT_EQ(characters->Boyfriend()->roleDefaultId, "default-bf");
    EXPECT_TRUE(Loaded(characters->Boyfriend()->Load(characters)).empty()) << "the stage's own singer stays";
}

TEST_F(SelectedCosmeticsTest, AStoredCosmeticChoiceBecomesItsTemplate) {
    struct Case {
        const char* stored;
        std::vector<std::string> loaded;
        const char* why;
    };
    // The cases follow the lookup order: the held collection, then the item folder, then nothing.
    // The last one names a file that exists, so its empty result shows that the id was refused and
    // not merely missing.
    const Case cases[] = {
        {"spark", {"spark effect"}, "the collection's record, whatever the letter case"},
        {"ring", {"ring effect"}, "not in the collection: the packaged record of the item folder"},
        {"gone", {}, "no record anywhere: nothing, the stage's own stays"},
        {"../toucheffects/items/ring", {}, "not a plain id: never a path"},
    };
    for (const Case& c : cases) {
        // The same manager serves all the cases, since the stored choice is read anew by each
        // routine.
        Store().SetString("toucheffect-InUseCharacter", c.stored);
        EXPECT_EQ(Loaded(SelectedTouchEffectResource::Instance()->GetCustomTouchEffect()), c.loaded) << c.why;
    }
}

TEST_F(SelectedCosmeticsTest, AStoredNoteThemeBecomesItsThemeTemplate) {
    auto* notes = SelectedNoteResource::Instance();
    struct Case {
        const char* stored;
        std::vector<std::string> loaded;
    };
    // The last two cases fail differently: note-gone is found in the collection and yields a null
    // theme, while note-unknown matches no record and ends the routine without a value.
    const Case cases[] = {{"NOTE-NEON", {"neon notes"}}, {"note-gone", {"no theme"}}, {"note-unknown", {}}};
    for (const Case& c : cases) {
        Store().SetString("NOTE-InUseCharacter", c.stored);
        EXPECT_EQ(Loaded(notes->GetInUseNote()), c.loaded) << c.stored;
    }
    // The loop leaves "note-unknown" stored, so this call finds no match and falls back to the
    // front of the collection.
    ASSERT_TRUE(notes->GetCustomNote());
    EXPECT_EQ(notes->GetCustomNote()->id, "note-neon") << "an unknown choice shows the first theme";
}

TEST_F(SelectedCosmeticsTest, TheCharacterCollectionsAreThereAtOnceAndSlotsFollowTheExactStoredId) {
    // Both choices are stored before the slots are asked for, because a slot once made is cached
    // and would not follow a later change in the store.
    Store().SetString("InUseCharacter", "boyfriends-b");
    Store().SetString("GF-InUseCharacter", "GIRLFRIENDS-B");
    auto* characters = SelectedCharacterResource::Instance();
    ASSERT_TRUE(characters->boyfriends && characters->girlfriends && characters->opponents)
        << "the packaged collections, before any cache load ends";
    EXPECT_EQ(characters->Boyfriend()->Id(), "boyfriends-b");
    EXPECT_EQ(characters->Girlfriend()->Id(), "") << "ids of characters match exactly";

    // The capture has to exist before the failing lookup below logs its error.
    engine::LogCapture log;
    EXPECT_EQ(characters->GetCollection("girlfriends"), characters->girlfriends.get());
    EXPECT_EQ(characters->GetCollection("pets"), nullptr) << "no exception";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not get collection from name: pets"));
}

TEST_F(SelectedCosmeticsTest, RandomPicksDrawOnlyWhereThereIsAChoice) {
    auto* characters = SelectedCharacterResource::Instance();
    // Holding the old slot keeps its memory in use, so the new slot cannot get the same address
    // and the comparison below is meaningful.
    auto opponentSlot = characters->Opponent();
    EXPECT_FALSE(characters->RandomOPSelect(-1)) << "one opponent only";
    EXPECT_FALSE(Store().HasKey("OP-InUseCharacter"));
    EXPECT_NE(characters->Opponent(), opponentSlot) << "the cached slot is cleared";

    // 5 mod 3 is 2, the third record. The pick also clears the cached slot, which is why the slot
    // asked for afterwards shows the new id.
    EXPECT_TRUE(characters->RandomBoyfriendSelect(5));
    EXPECT_EQ(Store().GetString("InUseCharacter"), "boyfriends-c") << "5 mod 3";
    EXPECT_EQ(characters->Boyfriend()->Id(), "boyfriends-c");
    // If the first of the three could be drawn, twenty fair draws would all miss it with a chance
    // of about 0.0003, so the loop would almost surely expose it.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(characters->RandomGirlfriendSelect(-1));
        EXPECT_NE(Store().GetString("GF-InUseCharacter"), "girlfriends-a") << "the first is never drawn";
    }
}

TEST_F(SelectedCosmeticsTest, ThePlayAsksForTheChoicesThroughItsSeam) {
    ICosmeticChoices* choices = ICosmeticChoices::Current();
    ASSERT_TRUE(choices) << "provided with the stage's components";
    auto* host = engine::GameObject::Create("GameController")->AddComponent<engine::testing::Recorder>();
    // The player's role is left out of this loop because asking for it would cache a slot before
    // its choice is stored further down.
    for (CharacterRole role : {CharacterRole::Opponent, CharacterRole::Girlfriend}) {
        EXPECT_TRUE(Loaded(choices->LoadCharacter(role, host)).empty()) << "defaults: the stage's own singers";
    }
    EXPECT_TRUE(Loaded(choices->LoadNoteTheme()).empty());

    Store().SetString("InUseCharacter", "boyfriends-c");
    Store().SetString("NOTE-InUseCharacter", "note-neon");
    RestartStore();  // the choices survive a restart
    EXPECT_EQ(Loaded(choices->LoadCharacter(CharacterRole::Boyfriend, host)), (std::vector<std::string>{"boyfriends-c template"}));
    // The interface hands out the theme's templates, so the name is that of the tap note and not
    // "neon notes", the theme's own object.
    EXPECT_EQ(Loaded(choices->LoadNoteTheme()), (std::vector<std::string>{"neon tap note"}));

    // The singer is made without going through the load, which shows that attaching needs only the
    // role's slot.
    Character* placed = MakeSinger(nullptr, "placed");
    choices->AttachChoice(CharacterRole::Boyfriend, *placed);
    ASSERT_TRUE(placed->characterResource);
    EXPECT_EQ(placed->characterResource->Id(), "boyfriends-c") << "the placed singer answers its voice switch from it";
}

TEST_F(SelectedCosmeticsTest, TheSeamAnswersTheAdvertSingerQuestionAndDrawsTheDeveloperCast) {
    ICosmeticChoices* choices = ICosmeticChoices::Current();
    ASSERT_TRUE(choices);
    EXPECT_TRUE(choices->HasAdUnlockableResource()) << "no player singer unlocked yet";
    // Two of the three player singers are unlocked, so boyfriends-c alone keeps the answer true.
    for (const char* id : {"boyfriends-a", "boyfriends-b"}) PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::BF_PREFIX, id, 1);
    // The player singer's id is unlocked under the other role's prefix, which shows that the
    // prefix is part of what is looked up.
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::GF_PREFIX, "boyfriends-c", 1);
    EXPECT_TRUE(choices->HasAdUnlockableResource()) << "an unlock for another role does not count";
    PrefsStore::SetCharacterUnlockedFor(CharacterResourceCollection::BF_PREFIX, "boyfriends-c", 1);
    EXPECT_FALSE(choices->HasAdUnlockableResource()) << "every player singer unlocked";

    // One index serves all roles: 4 mod 3 is 1, the second record of both singer lists. The only
    // opponent is not stored as a choice.
    choices->SelectRandomCast(4);
    EXPECT_EQ(SelectedCharacterResource::Instance()->Boyfriend()->Id(), "boyfriends-b") << "4 mod 3";
    EXPECT_EQ(SelectedCharacterResource::Instance()->Girlfriend()->Id(), "girlfriends-b");
    EXPECT_FALSE(Store().HasKey("OP-InUseCharacter")) << "a single opponent is not drawn";
}

TEST_F(SelectedCosmeticsTest, WithoutAnAddressADownloadEndsAtOnce) {
    engine::Routine download = SelectedTouchEffectResource::Instance()->DownloadCollectionCor();
    // The first step already reaches the end: with an empty address the routine returns before it
    // makes a download.
    EXPECT_FALSE(download.MoveNext());
    EXPECT_TRUE(SelectedTouchEffectResource::Instance()->Collection()) << "the held collection stays";
}

}  // namespace
}  // namespace starcue
