// The settings screen opened over a running play: what it changes in the play at once, what
// when it closes, and what clearing the cached data deletes and keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/AssetBundleClient.h"
#include "content/ContentComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "menus/MenusComponents.h"
#include "menus/SettingController.h"
#include "menus/SettingsScreen.h"
#include "menus/ToastManager.h"
#include "menus/UiPrefabs.h"
#include "play/GamePlayTestSupport.h"
#include "play/GameUI.h"
#include "play/TapAreaController.h"
#include "songs/MusicTimeBar.h"
#include "songs/SongUrl.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kFrame;

// Each test writes its catalogue or chart through the base fixture, opens the screen with
// OpenSettings, and only then uses Tap or CloseSettings, which work on the `settings` that call
// leaves behind.
class SettingsOverAPlayTest : public testing::GamePlayTest {
protected:
    // The registrations come before any test builds the screen or writes cosmetic assets, and
    // after the base set-up they add to.
    void SetUp() override {
        GamePlayTest::SetUp();
        RegisterMenusComponents();
        RegisterMenusServices();
        RegisterContentComponents();
        RegisterStageAssets();  // the cosmetic collections
    }

    // Builds the screen on a canvas of its own and runs one frame so that Start has run before a
    // test presses anything. The frame also advances the play unless the play is paused.
    SettingController* OpenSettings() {
        auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
        settings = SettingsScreen::Build(canvas->transform());
        engine::Engine::RunFrames(1, kFrame);  // the screen starts
        return settings;
    }
    // Deactivates the screen, which sets off its OnDisable. The object is not destroyed, so
    // `settings` can still be read afterwards.
    void CloseSettings() { settings->gameObject()->SetActive(false); }
    // Presses the row's own button, so the check box and its handler both run as they do for a
    // player; calling the handler directly would leave the box as it was. A missing row ends only
    // this helper with a fatal failure, and the test goes on.
    void Tap(const std::string& row) {
        engine::Transform* found = settings->transform()->Find("Scroll/Content/" + row);
        ASSERT_NE(found, nullptr) << row;
        found->gameObject()->GetComponent<engine::Button>()->Press();
    }

    // Reads the first sprite of the first note layer as a sample for the whole tap area. Returns
    // -1 when a link on the way is missing: no real alpha has that value, so the expectation fails
    // instead of the test crashing.
    static float TapAreaAlpha(const GameController* play) {
        const auto* tap = play->tTapArea ? play->tTapArea->GetComponent<TapAreaController>() : nullptr;
        if (!tap || tap->sNotesLayer1.empty() || !tap->sNotesLayer1.front()) return -1.f;
        return tap->sNotesLayer1.front()->color.a;
    }

    // Every note was touched on the line: a perfect, no distance between note and line.
    static void ExpectOnTheLine(const std::vector<BoxBase*>& touched) {
        // The null check must come first, since the two expectations below read the note. It
        // leaves this helper at the first touch that hit nothing.
        for (size_t i = 0; i < touched.size(); ++i) {
            ASSERT_NE(touched[i], nullptr) << "touch " << i << " hit nothing";
            EXPECT_NEAR(touched[i]->touchOffset, 0.f, 0.02f) << "touch " << i;
            EXPECT_EQ(touched[i]->GetBoxState(), JudgementState::PERFECT) << "touch " << i;
        }
    }

    // Null until OpenSettings has run.
    SettingController* settings = nullptr;
};

TEST_F(SettingsOverAPlayTest, TheTapAreaMovesAndFadesAtOnceAndTheNotesStillReachItOnTime) {
    // The first note is on screen when the line moves; the second comes after.
    const std::vector<ChartNote> notes = {{2.5f, 0}, {5.f, 1}};
    // At 1.6 s the first note is 0.9 s away and the second 3.4 s, so exactly one is in use. That
    // one proves that a note already on its way is redirected to the moved line, the other that a
    // later note starts out right.
    GameController* play = PlayUntil(notes, 1.6f);
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(testing::NotesInUse().size(), 1u);
    EXPECT_NEAR(TapAreaAlpha(play), 155.f / 255.f, 1e-5) << "transparent by default";

    play->gameUI->OnPauseButtonClick(nullptr);  // the player opens the settings from the pause
    OpenSettings();
    EXPECT_FLOAT_EQ(play->tTapArea->localPosition().y, GameConfig::LINE_POS_Y) << "opening the screen moves nothing";
    // The selector is called directly because it has no check box to keep in step.
    settings->OnAddTapAreaPosition();  // MEDIUM to HIGH
    EXPECT_EQ(settings->txtTapAreaPositionSetting->text, "HIGH");
    Tap("TransparentTapArea");
    // Checked while the screen is still open, so the change cannot have come from closing it. The
    // alpha goes from 155/255, about 0.61, to 1.
    EXPECT_FLOAT_EQ(TapAreaAlpha(play), 1.f) << "the tap area turns solid at once";
    CloseSettings();
    play->gameUI->OnPauseScreenPlayButtonClick(nullptr);
    engine::Engine::RunFrames(40, kFrame);  // the line glides there in half a second
    EXPECT_FLOAT_EQ(play->tTapArea->localPosition().y, GameConfig::LINE_POS_Y_HIGH * play->screenScaleRatio);

    // Both notes are touched at their charted times, since moving the line must change where a
    // note is met and not when.
    ExpectOnTheLine(TapEach(notes));
    EXPECT_EQ(play->perfectCount, 2);
}

TEST_F(SettingsOverAPlayTest, LatencyAndDisplaySettingsReachThePlayWhenTheScreenCloses) {
    const std::vector<ChartNote> notes = {{4.f, 2}};
    GameController* play = PlayUntil(notes, 0.f);
    ASSERT_NE(play, nullptr);
    // The bar, the HUD text and their visibility are checked up front; otherwise the expectations
    // after closing could pass on something that was hidden all along.
    ASSERT_TRUE(play->healthBar && play->gameUI && play->gameUI->textInfo);
    ASSERT_TRUE(play->healthBar->gameObject()->activeInHierarchy());

    OpenSettings();
    // The output starts at 0 ms, so ten presses reaching 100 make a step of 10 ms.
    for (int i = 0; i < 10; ++i) settings->OnAddDelayTime();  // the device's own output: +100 ms
    EXPECT_EQ(settings->txtDelayTime->text, "100ms");
    Tap("Hud");
    EXPECT_FLOAT_EQ(play->noteTimeDelay, 0.f) << "the play takes them when the screen closes";
    EXPECT_TRUE(play->healthBar->gameObject()->activeInHierarchy());

    CloseSettings();
    // The play holds milliseconds, while TapEach below takes seconds: 100 becomes 0.1, and the
    // note charted at 4.0 s is touched at 4.1 s.
    EXPECT_FLOAT_EQ(play->noteTimeDelay, 100.f);
    EXPECT_FALSE(play->healthBar->gameObject()->activeInHierarchy());
    EXPECT_FALSE(play->gameUI->textInfo->gameObject()->activeInHierarchy());
    EXPECT_FALSE(play->timeBar->gameObject()->activeInHierarchy()) << "no HUD, no song length";

    // The note arrives 100 ms later than before.
    ExpectOnTheLine(TapEach(notes, 0.1f));
}

TEST_F(SettingsOverAPlayTest, ClearingCachedDataDeletesEveryDownloadedFileAndKeepsProgressAndSettings) {
    namespace fs = std::filesystem;
    // The id and difficulty here must match those given to GetLocalBundlePath below, or the seeded
    // stage file would belong to no listed song.
    Song song = testing::MakeSong("test", 1, "week1");
    song.SetAssetUrl("https://cdn.example/stages/test", GameDifficulty::normal);
    WriteCatalogue("SongData", testing::MakeCatalogue({song}));
    const std::string barUrl = "https://cdn.example/bars/bar-cloud";
    const std::string noteUrl = "https://cdn.example/notes/note-cloud";
    // The health bar takes two files, a collection that names a resource and the resource holding
    // the address; the notes below keep the address inside the collection. Each raw string stops
    // just after the address's opening quote, so the plain string after it has to close the quote
    // and every open bracket.
    ASSERT_TRUE(engine::File::WriteText(resources / "healthbars" / "HealthBarResourceCollection.asset",
                                        R"({"type": "HealthBarCollection", "fields": {"collection": [{"resource": "healthbars/bar-cloud"}]}})"));
    ASSERT_TRUE(engine::File::WriteText(resources / "healthbars" / "bar-cloud.asset",
                                        R"({"type": "CustomObjectResource", "fields": {"id": "bar-cloud", "cloudAssetUrl": ")" +
                                            barUrl + "\"}}"));
    ASSERT_TRUE(engine::File::WriteText(resources / "ListNoteResourceCollection.asset",
                                        R"({"type": "ListNoteResourceCollection", "fields": {"listNotesThemeData": [{"id": "note-cloud", "cloudAssetUrl": ")" +
                                            noteUrl + "\"}]}}"));
    // The catalogue and both collections must be on disk by the time this runs.
    Wake();

    // Two catalogues, a song stage, two cosmetic bundles and a banner picture: at least one file
    // of each kind the clearing covers. The bundle paths are derived from the same addresses the
    // assets carry.
    const std::vector<fs::path> cached = {
        SongData::AbsoluteCachedSongDataAssetPath(),
        SongData::AbsoluteCachedSongDataAdsAssetPath(),
        SongUrl::GetLocalBundlePath("test", GameDifficulty::normal),
        AssetBundleClient::GetCachePath(barUrl),
        AssetBundleClient::GetCachePath(noteUrl),
        engine::DataFolder::Path() / SettingController::kBannerImageFolder / "home.png",
    };
    // The content is a dummy, as only existence is checked. Asserting the write keeps the later
    // checks from passing on a file that was never there.
    for (const fs::path& file : cached) ASSERT_TRUE(engine::File::WriteText(file, "downloaded")) << file;
    Store().SetInt("PlayerCoin", 500);
    SettingController::SetTapAreaPositionSetting(2);
    Store().Save();

    OpenSettings();
    Tap("ClearCachedData");
    for (const fs::path& file : cached) EXPECT_FALSE(fs::exists(file)) << file;
    // The banner folder itself goes, not just the picture in it.
    EXPECT_FALSE(fs::exists(engine::DataFolder::Path() / SettingController::kBannerImageFolder));
    EXPECT_EQ(ToastManager::Instance()->lastToast(), "Successfully");

    // The store is restarted before reading, so the check rests on what was saved and not on
    // values left in memory.
    RestartStore();
    EXPECT_EQ(Store().GetInt("PlayerCoin"), 500);
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2);
}

}  // namespace
}  // namespace starcue
