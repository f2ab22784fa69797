/*
 * Runs the download queue against a test server and checks what it leaves behind. The tests queue
 * songs or characters, advance engine frames until a condition holds, then compare records such as
 * the callbacks noted in `calls`, the toast texts and the server's request counts. The fixture
 * creates a new queue component for each test.
 */
#include "content/DownloadManager.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "content/ContentWebClient.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "stage/Character.h"
#include "stage/CharacterSelectCell.h"
#include "stage/StageComponents.h"

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

class DownloadManagerTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        RegisterStageComponents();
        LoadScene("Home");
        queue = engine::GameObject::Create("downloads")->AddComponent<DownloadManager>();
        // The server path has the same form as the address built in Downloadable, so only the ids
        // "one" and "two" lead to a bundle.
        for (const char* id : {"one", "two"}) WriteStageBundle(server.File(std::string("/songs/") + id + ".bundle"), {id});
    }

    void TearDown() override {
        // The flag is static and outlives a test, so the value 1 set by the cell test has to be
        // cleared here or later tests would run with it.
        GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = 0;
        ContentTest::TearDown();
    }

    // Builds a new Song on every call, so tests that ask about a song again rely on the queue not
    // matching by object identity.
    Song Downloadable(const std::string& id) {
        Song song(id, "", "Song " + id, "Vox", false, false, true, true);
        song.isIncludeInBuild = false;
        song.SetAssetUrl(server.Url("/songs/" + id + ".bundle"), GameDifficulty::normal);
        return song;
    }

    testing::ContentServer server;
    testing::ToastRecorder toasts;
    DownloadManager* queue = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DownloadManagerTest, SongsDownloadOneAtATimeInTheOrderAskedAndEachLeavesTheQueue) {
    EXPECT_EQ(DownloadManager::Instance(), queue);
    auto ok = [&](const Song& s) { calls.push_back("ok " + s.id); };
    auto failed = [&](const Song& s) { calls.push_back("failed " + s.id); };
    server.SetFault("/songs/two.bundle", Fault::NotFound);
    queue->DownloadSong(Downloadable("one"), ok, failed, nullptr);
    queue->DownloadSong(Downloadable("two"), ok, failed, nullptr);
    queue->DownloadSong(Downloadable("one"), nullptr, nullptr, nullptr);  // already queued: ignored
    EXPECT_EQ(queue->listItemDownloads.size(), 2u);
    EXPECT_EQ(server.Requests("/songs/one.bundle"), 0) << "nothing starts before the next frame";

    // Stops at the first callback, when "one" has left the queue and "two" is still waiting; a
    // waiting song already counts as downloading.
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(server.Requests("/songs/two.bundle"), 0) << "the second waits for the first";
    EXPECT_TRUE(queue->IsDownloadingSong(Downloadable("two")));
    EXPECT_FALSE(queue->IsDownloadingSong(Downloadable("one")));
    ASSERT_TRUE(RunUntil([&] { return queue->listItemDownloads.empty(); }));
    // Extra frames give a repeated request or a late callback time to show up before the records
    // are compared.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok one", "failed two"}));
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"Downloaded successfully", "Download failed"}));
    EXPECT_EQ(server.Requests("/songs/two.bundle"), 1) << "a failed item is not fetched again";
    EXPECT_TRUE(engine::File::Exists(Data() / "bundles" / "one"));
}

TEST_F(DownloadManagerTest, ARunningSongStaysBusyUntilItEnds) {
    // The slow reply has to outlast this limit of 0.3 seconds for the download to end in failure.
    ContentWebClient::timeoutSeconds = 0.3;
    server.SetFault("/songs/one.bundle", Fault::Slow);
    queue->DownloadSong(Downloadable("one"), nullptr, [&](const Song&) { calls.push_back("failed"); }, nullptr);
    // Two frames let the first request start, because queued work begins only on a later frame;
    // the next call then meets a running song rather than a waiting one.
    engine::Engine::RunFrames(2);
    queue->DownloadSong(Downloadable("one"), [&](const Song&) { calls.push_back("second"); }, nullptr, nullptr);
    EXPECT_TRUE(queue->IsDownloadingSong(Downloadable("one")));
    ASSERT_TRUE(RunUntil([&] { return !queue->IsDownloadingSong(Downloadable("one")); }));
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
}

TEST_F(DownloadManagerTest, CharactersComeFromTheirServerOrFailAndTheQueueGoesOn) {
    engine::BundleWriter::Write(server.File("/chars/pico.bundle"),
                                {{"Chars/Pico.json", R"({"root": {"name": "pico", "components": [{"type": "Character"}]}})"}});
    // The queue is given raw pointers to these locals, so the test has to wait for it to empty
    // before they go out of scope.
    CharacterResource pico, ghost;
    pico.id = "pico";
    pico.cloudAssetUrl = server.Url("/chars/pico.bundle");
    ghost.id = "ghost";  // no address and no packaged template
    auto ok = [&](CharacterResource* r) { calls.push_back("ok " + r->Id()); };
    auto failed = [&](CharacterResource* r) { calls.push_back("failed " + r->Id()); };
    queue->DownloadCharacter(&ghost, ok, failed, nullptr);
    queue->DownloadCharacter(&pico, ok, failed, nullptr);
    queue->DownloadCharacter(&pico, nullptr, nullptr, nullptr);
    EXPECT_TRUE(queue->IsDownloadingCharacter(&pico));
    // Asking for both conditions makes the wait independent of whether an item leaves the list
    // before or after its callback runs.
    ASSERT_TRUE(RunUntil([&] { return queue->listItemDownloads.empty() && calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"failed ghost", "ok pico"}));
    EXPECT_EQ(toasts.shown, (std::vector<std::string>{"Download failed", "Downloaded successfully"}));
    EXPECT_EQ(server.Requests("/chars/pico.bundle"), 1);
    engine::Engine::RunFrames(3);
    EXPECT_NE(pico.assetBundle.get(), nullptr) << "the resource kept the bundle it loaded from";
}

TEST_F(DownloadManagerTest, ACharacterCellsDownloadButtonQueuesItsCharacter) {
    engine::BundleWriter::Write(server.File("/chars/pico.bundle"),
                                {{"Chars/Pico.json", R"({"root": {"name": "pico", "components": [{"type": "Character"}]}})"}});
    auto pico = std::make_shared<CharacterResource>();
    pico->id = "pico";
    pico->cloudAssetUrl = server.Url("/chars/pico.bundle");
    GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = 1;
    auto* cell = engine::GameObject::Create("cell")->AddComponent<CharacterSelectCell>();
    cell->downloadButton = engine::GameObject::Create("download", cell->transform());
    cell->downloadLoading = engine::GameObject::Create("busy", cell->downloadButton->transform());
    // Starts inactive so that finding it active later can only be the cell's doing.
    cell->downloadLoading->SetActive(false);
    cell->Show(pico);
    ASSERT_TRUE(cell->downloadButton->activeSelf()) << "not on the device yet";

    cell->OnClickDownloadButton();
    EXPECT_TRUE(queue->IsDownloadingCharacter(pico.get()));
    cell->Show(pico);
    EXPECT_TRUE(cell->downloadLoading->activeSelf()) << "a cell filled meanwhile shows it busy";
    ASSERT_TRUE(RunUntil([&] { return queue->listItemDownloads.empty(); }));
    // Show is not called again: the cell has to hide its button by itself within three frames of
    // the queue emptying.
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(cell->downloadButton->activeSelf()) << "downloaded";
    EXPECT_EQ(server.Requests("/chars/pico.bundle"), 1);
}

}  // namespace
}  // namespace starcue
