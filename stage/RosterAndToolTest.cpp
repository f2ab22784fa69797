// The character test roster and, in developer builds, the health-bar avatar tool.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "online/AdsManager.h"
#include "stage/CharacterConfig.h"
#include "stage/CustomObjectCollectionManagerTool.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

using engine::GameObject;

// Adds nothing to CosmeticsTest; it only gives the tests here a suite name of their own.
class RosterAndToolTest : public testing::CosmeticsTest {};

TEST_F(RosterAndToolTest, TheRosterOwnsItsDefaultsOnceAndOpensALockedCharacterWithAnAdvert) {
    // neon-ride has its own instOffsets entry while tutorial relies on commonInstOffsets, so the
    // lookups below cover both cases: {5} for the first song and {0, 2} for the second.
    Write("CharacterConfig.asset", R"({"type": "CharacterConfig", "fields": {"characterData": [
        {"characterID": "default-bf", "songIds": ["tutorial", "neon-ride"], "commonInstOffsets": [0, 2],
         "instOffsets": [{"songId": "neon-ride", "instOffsets": [5]}]},
        {"characterID": "vox", "songIds": ["pocket-bell"]}]}})");
    ServicePort<IAdvertService>::Provide([]() -> IAdvertService* { return AdsManager::ins(); });
    auto& adverts = engine::Services::SetAdverts(std::make_unique<engine::LocalAdvertService>());

    GameObject* item = GameObject::Create("item");
    // Switched off before the component is added, so that the template is never an active item
    // itself.
    item->SetActive(false);
    auto* template_ = item->AddComponent<CharacterItemUI>();
    template_->iconLock = GameObject::Create("lock", item->transform());
    template_->btnDetail = GameObject::Create("detail", item->transform());
    auto* roster = GameObject::Create("roster")->AddComponent<ListCharacterController>();
    roster->itemTemplate = item;
    roster->container = GameObject::Create("items")->transform();
    roster->LoadListCharacter();
    // The second load must find the items already made: two records give two children, not four.
    roster->LoadListCharacter();
    ASSERT_EQ(roster->container->childCount(), 2) << "opening twice adds no items";

    const CharacterData& bf = roster->characterConfig->characterData[0];
    EXPECT_EQ(bf.GetInstOffsets("neon-ride"), std::vector<int>{5});
    EXPECT_EQ(bf.GetInstOffsets("tutorial"), (std::vector<int>{0, 2}));
    EXPECT_TRUE(PrefsStore::IsCharacterUnlocked("default-bf")) << "a default id of the roster";
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("tutorial", "default-bf")) << "with its first song";
    EXPECT_FALSE(PrefsStore::IsCharacterUnlocked("default-gf")) << "a default id the roster lacks is ignored";

    // Items follow the order of characterData, so child 1 is vox, which is not a default id and
    // therefore starts locked.
    auto* vox = roster->container->GetChild(1)->gameObject()->GetComponent<CharacterItemUI>();
    EXPECT_TRUE(vox->iconLock->activeSelf());
    vox->UnlockCharacter();
    // The first frames let the request get as far as an open advert; the unlock is checked only
    // after Close and three more frames, because it depends on the advert ending.
    Frames(3);
    adverts.Close();
    Frames(3);
    EXPECT_FALSE(vox->iconLock->activeSelf());
    EXPECT_TRUE(vox->btnDetail->activeSelf());
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("pocket-bell", "vox"));
    ServicePort<IAdvertService>::Clear();
}

#if STARCUE_DEV_TOOLS
// Records the rectangles asked for and writes a marker file for each.
class RecordingCapture final : public IScreenCapture {
public:
    // The rectangle is recorded before the write, so it counts as asked for even if writing fails;
    // the result of the write is what the tool gets back.
    bool WriteRectangle(engine::Rect pixels, const std::filesystem::path& file) override {
        rectangles.push_back(pixels);
        return engine::File::WriteText(file, "picture");
    }
    std::vector<engine::Rect> rectangles;
};

TEST_F(RosterAndToolTest, TheAvatarToolWritesOnePictureNamedAfterEachLoadableItem) {
    std::string list;
    // Three ordinary ids, deliberately not in alphabetical order, plus one that contains a path
    // step and one without a template. The id with the path step is kept in an item file called
    // evil, so its record can still be listed in the collection.
    for (const char* id : {"bar-red", "bar-blue", "../bar-evil", "bar-missing", "bar-green"}) {
        Write(std::string("healthbars/items/") + (std::string(id) == "../bar-evil" ? "evil" : id) + ".asset",
              R"({"type": "CustomObjectResource", "fields": {"id": ")" + std::string(id) + R"(", "templateFolder": "healthbars/templates"}})");
        // For "../bar-evil" the path healthbars/templates/../bar-evil comes to
        // healthbars/bar-evil, so a template is written for that id too; only bar-missing goes
        // without.
        if (std::string(id) != "bar-missing") WriteTemplate(std::string("healthbars/templates/") + id, id);
        // The separator is added only once the list has content, which keeps a leading comma out
        // of the JSON array.
        list += std::string(list.empty() ? "" : ", ") + R"({"resource": "healthbars/items/)" +
                (std::string(id) == "../bar-evil" ? "evil" : std::string(id)) + R"("})";
    }
    Write("healthbars/bars.asset", R"({"type": "HealthBarCollection", "fields": {"collection": [)" + list + "]}}");
    RecordingCapture capture;
    ServicePort<IScreenCapture>::Provide([&capture]() -> IScreenCapture* { return &capture; });

    engine::TemporaryFolder output;
    auto* tool = GameObject::Create("tool")->AddComponent<CustomObjectCollectionManagerTool>();
    tool->outputRoot = output.path();
    tool->hudContainer = GameObject::Create("hud");
    tool->listHealthBars = engine::Resources::Load<CustomObjectCollection>("healthbars/bars");
    tool->MakeListHealthBarAvatar();
    // Five frames are few enough for the tool to be still at work; the 2000 that follow are a
    // generous upper bound for the whole list, not an exact duration.
    Frames(5);
    EXPECT_FALSE(tool->hudContainer->activeSelf()) << "the controls are hidden while capturing";
    Frames(2000);
    EXPECT_TRUE(tool->hudContainer->activeSelf());
    std::vector<std::string> written;
    for (const auto& file : std::filesystem::directory_iterator(output.path() / "healthbars" / "avatars")) {
        written.push_back(file.path().filename().string());
    }
    // directory_iterator promises no order, so the names are sorted before they are compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"bar-blue.png", "bar-green.png", "bar-red.png"}));
    // The count covers what the folder listing cannot: a picture written to
    // avatars/../bar-evil.png would lie outside the listed folder, but would make four rectangles.
    ASSERT_EQ(capture.rectangles.size(), 3u);
    EXPECT_FLOAT_EQ(capture.rectangles[0].width, 900.f);
    EXPECT_FLOAT_EQ(capture.rectangles[0].height, 340.f);
    // Half the width to the left of the item: 0 - 900 / 2 = -450.
    EXPECT_FLOAT_EQ(capture.rectangles[0].x, -450.f) << "centred on the item";
    ServicePort<IScreenCapture>::Clear();
}
#endif

}  // namespace
}  // namespace starcue
