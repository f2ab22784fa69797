/*
 * Runs Resources on small files written to a temporary root that the fixture sets before each test
 * and clears after it. Loads are checked by result and by captured log, since a missing file must
 * warn and a bad path or broken file must be an error. Several tests register asset kinds of their
 * own to steer the loader: one blocks while decoding, one throws on empty input, one has a limit
 * of 8 bytes. Asynchronous requests advance only as the tests run frames.
 */
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/File.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/TextAsset.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SongEntry {
    std::string songID;
    // Stays -1 when the JSON has no "week", as for the second song in SetUp.
    int week = -1;
    void Reflect(Reflector& r) {
        r.Field("songID", songID);
        r.Field("week", week);
    }
};

// Mirrors the outermost JSON object; its entries are read through SongEntry's own Reflect.
struct SongList {
    std::vector<SongEntry> songs;
    void Reflect(Reflector& r) { r.Field("songs", songs); }
};

// A packaged resources folder of a few files.
class ResourcesTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        File::WriteText(root / "SongData.json", R"({"songs":[{"songID":"tutorial","week":0},{"songID":"bopeebo"}]})");
        File::WriteText(root / "Level" / "tutorial.json", R"({"song":{}})");
        File::WriteText(root / "Level" / "notes.txt", "plain text");
        File::WriteText(root / "broken.json", "{not json");
        // Really exists, so a load that fails on it was stopped by the path check and not by a
        // missing file.
        File::WriteText(outside / "secret.json", "secret");
        // Takes precedence over the environment variable and the built folder, so the machine's
        // settings do not matter.
        Resources::SetRoot(root.path());
    }
    void TearDown() override {
        // The cache outlives a fixture. Without this, one test's assets would count in the next
        // one's UnloadUnusedAssets.
        Resources::UnloadAll();
        Resources::SetRoot({});
        EngineTest::TearDown();
    }
    // Frames until the request is done (at most `limit`); how many ran.
    static int FramesUntilDone(const AsyncOperation& request, int limit = 100000) {
        int frames = 0;
        // The limit turns a request that never finishes into a failed check instead of a hang. A
        // request already done gives 0.
        while (!request.isDone() && frames < limit) {
            Engine::RunFrame();
            ++frames;
        }
        return frames;
    }
    TemporaryFolder root, outside;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    struct Case {
        const char* path;
        const char* text;  // none: not found
    };
    // "Level/tutorial.json" is found through the path as given, after the added extensions fail.
    // "Level" exists but is a folder, so it counts as missing.
    const Case cases[] = {
        {"SongData", R"({"songs":[{"songID":"tutorial","week":0},{"songID":"bopeebo"}]})"},
        {"Level/tutorial", R"({"song":{}})"},
        {"Level/notes", "plain text"},
        {"Level/tutorial.json", R"({"song":{}})"},
        {"Level/missing", nullptr},
        {"Level", nullptr},
        {"level/tutorial", nullptr},  // case-sensitive
        {"songdata", nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so a warning from one path cannot satisfy or spoil the next.
        LogCapture log;
        Ref<TextAsset> asset = Resources::Load<TextAsset>(c.path);
        if (c.text) {
            ASSERT_TRUE(asset) << c.path;
            EXPECT_EQ(asset->text(), c.text) << c.path;
            EXPECT_EQ(asset->bytes().size(), std::string_view(c.text).size()) << c.path;
            EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << c.path;
        } else {
            EXPECT_FALSE(asset) << c.path;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "resource not found")) << c.path;
        }
    }
    // The name is the file's stem, without folder or extension.
    EXPECT_EQ(Resources::Load<TextAsset>("Level/tutorial")->name, "tutorial");
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRejected) {
    // Leads from the root to the sibling folder when both temporary folders have the same parent,
    // so the target is a file that could be read.
    const std::string escape = "../" + outside.path().filename().string() + "/secret";
    // Covers a relative escape, an absolute path, one that goes down a level and then up two, and
    // an empty one.
    for (std::string path : {escape, outside.path().string() + "/secret", std::string("Level/../../x"), std::string()}) {
        LogCapture log;
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
        EXPECT_FALSE(Resources::LoadJson<SongList>(path)) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "rejected resource path")) << path;
    }
}

TEST_F(ResourcesTest, CachedAssetsReadNoneOnceUnloaded) {
    Ref<TextAsset> first = Resources::Load<TextAsset>("SongData");
    ASSERT_TRUE(first);
    // Ref equality here means the second load gave the cached object, not a copy.
    EXPECT_EQ(Resources::Load<TextAsset>("SongData"), first);

    Ref<TextAsset> held = Resources::Load<TextAsset>("Level/tutorial");
    // The returned Ref is gone at the end of the statement, so of three cached assets only this
    // one is unused, hence the 1 below.
    Resources::Load<TextAsset>("Level/notes");  // nobody keeps this one
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(held);

    // Unlike the sweep above, Unload does not care that a Ref still points at the asset; the Ref
    // reads none afterwards.
    Resources::Unload(held.get());
    EXPECT_FALSE(held);
    EXPECT_TRUE(first);
    Resources::UnloadAll();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Resources::Load<TextAsset>("SongData"));  // loads again
}

TEST_F(ResourcesTest, JsonDataAssetsAsRecords) {
    auto list = Resources::LoadJson<SongList>("SongData");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->songs.size(), 2u);
    EXPECT_EQ(list->songs[1].songID, "bopeebo");
    EXPECT_EQ(list->songs[1].week, -1);

    LogCapture log;
    // The two failures differ in the log: this file exists but does not parse, an error, while
    // "nothing" has no file, a warning.
    EXPECT_FALSE(Resources::LoadJson<SongList>("broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read JSON record"));
    EXPECT_FALSE(Resources::LoadJson<SongList>("nothing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "resource not found"));
}

TEST_F(ResourcesTest, AsyncRequestCompletesOnALaterFrame) {
    auto found = Resources::LoadAsync<TextAsset>("Level/tutorial");
    auto missing = Resources::LoadAsync<TextAsset>("Level/nothing");
    bool notified = false;
    // Attached after the request was started, which works because a request does not complete
    // before a frame runs.
    found.OnCompleted([&] { notified = true; });
    EXPECT_FALSE(found.isDone());
    EXPECT_FALSE(notified);

    EXPECT_EQ(FramesUntilDone(found), 1) << "headless, the next frame waits for the worker: no run depends on the machine";
    ASSERT_TRUE(found.isDone());
    EXPECT_TRUE(notified);
    ASSERT_TRUE(found.result());
    EXPECT_EQ(found.result()->text(), R"({"song":{}})");
    EXPECT_EQ(Resources::Load<TextAsset>("Level/tutorial"), found.result()) << "the loaded asset is the cached one";
    // Its frame count is left open: it may have finished during the frames run for the first
    // request.
    FramesUntilDone(missing);
    EXPECT_TRUE(missing.isDone());
    EXPECT_FALSE(missing.result());

    auto again = Resources::LoadAsync<TextAsset>("Level/tutorial");
    EXPECT_FALSE(again.isDone()) << "even a cached asset completes on a later frame";
    EXPECT_EQ(FramesUntilDone(again), 1);
    EXPECT_EQ(again.result(), found.result());
}

// A kind whose decoding waits until the test lets it go, as a large file would keep it busy.
struct Slow final : Object {
    std::string text;
};
// A one-way latch between the test and the worker: once opened it stays open, so a Wait that comes
// later returns at once.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void Wait() {
        std::unique_lock lock(mutex);
        // The condition is checked again after each wake-up, so a spurious one does not let the
        // decoder through.
        opened.wait(lock, [this] { return open; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            // Set under the mutex, or a waiter could check the flag, miss the notification and
            // sleep on.
            open = true;
        }
        opened.notify_all();
    }
};

TEST_F(ResourcesTest, FramesKeepComingWhileALoadDecodes) {
    Engine::Init(std::make_shared<SystemClock>());  // real time: frames do not wait for the worker
    File::WriteText(root / "big.slow", "payload");
    auto gate = std::make_shared<Gate>();
    // Two functions: the first turns bytes into a string on the worker, the second makes the Slow
    // from it on the main thread. The gate is captured as a shared pointer, so it lives as long as
    // the registered decoder.
    AssetLoaders::Register<Slow, std::string>(
        {".slow"},
        [gate](const AssetData& d) {
            gate->Wait();
            return std::string(d.text());
        },
        [](const AssetData&, std::string& text) {
            auto slow = std::make_shared<Slow>();
            slow->text = text;
            return slow;
        });
    auto request = Resources::LoadAsync<Slow>("big");
    EXPECT_EQ(request.progress(), 0.f);
    int start = Time::frameCount();
    Engine::RunFrames(30);
    EXPECT_EQ(Time::frameCount() - start, 30) << "the main thread is not held by the load";
    // Frames go on while the worker reads the file; then it waits in the decoder.
    while (request.progress() < 0.5f && Time::frameCount() - start < 10'000'000) {
        // Gives the worker a chance to run between frames; the frame cap in the condition ends the
        // loop if it never reads the file.
        std::this_thread::yield();
        Engine::RunFrame();
    }
    // 0.5 is set between reading and decoding. With the gate shut, the next step to 0.9 cannot be
    // reached.
    EXPECT_GE(request.progress(), 0.5f) << "the file was read; decoding goes on";
    EXPECT_FALSE(request.isDone());
    // Has to come before waiting for the request, which otherwise could not finish.
    gate->Open();
    FramesUntilDone(request);
    ASSERT_TRUE(request.result());
    EXPECT_EQ(request.result()->text, "payload");
    EXPECT_EQ(request.progress(), 1.f);
}

struct Upper final : Object {
    std::string text;
};

// A picture-like asset that whatever shows it keeps alive through a shared handle.
struct Picture final : Object, std::enable_shared_from_this<Picture> {};

TEST_F(ResourcesTest, SharedOwnersKeepAnAssetLoadedUntilUnloadedByHand) {
    File::WriteText(root / "cover.pic", "pixels");
    // Returns a unique_ptr, yet the weak_from_this below works only once a shared_ptr owns the
    // object, so this also shows that the loader hands it over to one.
    AssetLoaders::Register<Picture>({".pic"}, [](const AssetData&) { return std::make_unique<Picture>(); });
    Ref<Picture> ref = Resources::Load<Picture>("cover");
    ASSERT_TRUE(ref);
    std::shared_ptr<Picture> shown = ref->weak_from_this().lock();
    ASSERT_TRUE(shown) << "loaded assets are shared, so a field can hold one";
    // Leaves shown as the only owner outside the cache, so the sweep has to respect shared
    // pointers as well as Refs.
    ref.Reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "a shared owner still shows it";
    Ref<Picture> again = Resources::Load<Picture>("cover");
    EXPECT_EQ(again.get(), shown.get());
    // shown still keeps the memory, so only the explicit destruction can make the Ref read none.
    Resources::UnloadAll();
    EXPECT_FALSE(again) << "unloaded by hand: handles read none even while the memory is kept";
}

TEST_F(ResourcesTest, RegisteredKindsLoadTheirExtensions) {
    File::WriteText(root / "shout.up", "hey");
    File::WriteText(root / "bad.up", "");
    AssetLoaders::Register<Upper>({".up"}, [](const AssetData& d) -> std::unique_ptr<Upper> {
        // The loader is expected to catch this, log its text and give none; the exception must not
        // reach the caller of Load.
        if (d.bytes.empty()) throw std::runtime_error("empty file");
        auto u = std::make_unique<Upper>();
        // The cast matters: std::toupper is undefined for a negative char, as bytes above 127 are
        // where char is signed.
        for (char ch : d.text()) u->text += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return u;
    });
    Ref<Upper> up = Resources::Load<Upper>("shout");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->text, "HEY");
    // The decoder above does not set a name, so it comes from the loading code.
    EXPECT_EQ(up->name, "shout");
    // Only "SongData.up" and a bare "SongData" are tried, and neither exists.
    EXPECT_FALSE(Resources::Load<Upper>("SongData"));  // a .json is not of this kind

    LogCapture log;
    EXPECT_FALSE(Resources::Load<Upper>("bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty file"));
    struct Unknown final : Object {};
    EXPECT_FALSE(Resources::Load<Unknown>("SongData"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no loader"));
}

TEST_F(ResourcesTest, FilesBeyondTheirKindsLimitAreRefused) {
    // The last argument is the limit in bytes, and it is inclusive: the 8 bytes of "fits" load,
    // the 9 of "over" do not.
    AssetLoaders::Register<Upper>(
        {".up"}, [](const AssetData& d) {
            auto u = std::make_unique<Upper>();
            u->text = std::string(d.text());
            return u;
        },
        8);
    File::WriteText(root / "fits.up", "12345678");
    File::WriteText(root / "over.up", "123456789");
    // A text or JSON data asset may have 16 MiB.
    const std::string tooLong = "{\"songs\":[]" + std::string(kMaxTextAssetBytes, ' ') + "}";
    File::WriteText(root / "Huge.json", tooLong);

    LogCapture log;
    EXPECT_TRUE(Resources::Load<Upper>("fits"));
    EXPECT_FALSE(Resources::Load<Upper>("over"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "9 bytes is more than"));
    // The size check runs inside the worker function here, and its failure must come back as a
    // finished request without a result.
    auto later = Resources::LoadAsync<Upper>("over");  // read on the worker
    FramesUntilDone(later);
    EXPECT_TRUE(later.isDone());
    EXPECT_FALSE(later.result());
    EXPECT_FALSE(Resources::Load<TextAsset>("Huge"));
    EXPECT_FALSE(Resources::LoadJson<SongList>("Huge").has_value());
    // A file read beside an asset (a sheet's atlas) has its own limit.
    EXPECT_TRUE(AssetOrigin().ReadSibling("fits", {".up"}, 8));
    EXPECT_FALSE(AssetOrigin().ReadSibling("over", {".up"}, 8));
    // One error for each refusal: "over" loaded at once and later, "Huge" as a text asset and as a
    // record, and the sibling read. The files that fit add none.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

}  // namespace
}  // namespace engine
