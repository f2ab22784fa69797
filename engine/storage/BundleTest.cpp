/*
 * Checks name lookup, synchronous and worker loads, unloading and the refusal of damaged input
 * against real zips written to a temporary folder. Tests that need no frames use a fixture that
 * writes a stock zip and clears the resource cache afterwards; tests that wait for asynchronous
 * loads use a derived one that also starts the engine and runs frames by hand. Refusals are often
 * checked twice, by the empty result and by the message in a LogCapture, which has to exist before
 * the call that logs. The BundleWriter tests at the end need neither fixture and make their own
 * folders.
 */
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/BundleTestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/TextAsset.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing::MakeZip;
using Entry = testing::ZipEntry;

// Two entries share the stem "week1", so that bare name is ambiguous, while "bf" is unique.
// "stages/" is a folder entry and must not turn up in Names(). The order matters too, since the
// first test compares Names() with it.
const std::vector<Entry> kStage = {
    {"stages/", ""},
    {"stages/week1.json", R"({"stage":"week1"})"},
    {"stages/week1.txt", "notes about week1"},
    {"atlas/bf.xml", "<TextureAtlas/>"},
    {"readme", "no extension"},
};

// GoogleTest makes a new fixture object for each test, so each gets its own folder and its own
// zip, and a test may overwrite or damage the file freely. `dir` has to stay declared before
// `file`, whose initializer uses it.
class BundleTest : public ::testing::Test {
protected:
    // A failed ASSERT in MakeZip returns only from MakeZip, but a fatal failure during SetUp also
    // keeps the test body from running.
    void SetUp() override { MakeZip(file, kStage); }
    // Objects handed over by Unload(false) live on in the resource cache; left there, they could
    // alter the UnloadUnusedAssets counts of a later test.
    void TearDown() override { Resources::UnloadAll(); }
    TemporaryFolder dir;
    fs::path file = dir / "week1.bundle";
};

TEST_F(BundleTest, ListsAndLoadsByName) {
    auto bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"stages/week1.json", "stages/week1.txt", "atlas/bf.xml", "readme"}));

    struct Case {
        const char* name;
        const char* text;  // none: not loaded
    };
    // "stages/week1" fits both the .json and the .txt entry, and the kind's extension order picks
    // the .json. "week1" is matched by file name alone, where two candidates mean none is loaded.
    const Case cases[] = {
        {"stages/week1.json", R"({"stage":"week1"})"},
        {"stages/week1", R"({"stage":"week1"})"},  // first extension of the kind wins
        {"bf", "<TextureAtlas/>"},                 // file name alone, when unique
        {"readme", "no extension"},
        {"week1", nullptr},  // two entries match
        {"stages/week2", nullptr},
        {"stages", nullptr},
        {"Stages/week1", nullptr},  // case-sensitive
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message about an earlier name from satisfying the
        // check for this one.
        LogCapture log;
        Ref<TextAsset> asset = bundle->Load<TextAsset>(c.name);
        if (c.text) {
            ASSERT_TRUE(asset) << c.name;
            EXPECT_EQ(asset->text(), c.text) << c.name;
        } else {
            EXPECT_FALSE(asset) << c.name;
            EXPECT_GT(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << c.name;
        }
    }
    // Both spellings lead to one entry, so the same object must come back, not a second copy with
    // equal text.
    EXPECT_EQ(bundle->Load<TextAsset>("stages/week1"), bundle->Load<TextAsset>("stages/week1.json"));
    // The object's name is the entry's file name without folder or extension: "atlas/bf.xml" gives
    // "bf".
    EXPECT_EQ(bundle->Load<TextAsset>("bf")->name, "bf");
    auto raw = bundle->ReadBytes("readme");
    ASSERT_TRUE(raw);
    EXPECT_EQ(std::string(raw->begin(), raw->end()), "no extension");
}

// Adds a running engine, which asynchronous loads need because they complete in a frame. Teardown
// runs in the reverse order of setup, so the cached objects go while the engine is still up.
class BundleInWorldTest : public BundleTest {
protected:
    void SetUp() override {
        Engine::Init(std::make_shared<ManualClock>());
        BundleTest::SetUp();
    }
    void TearDown() override {
        BundleTest::TearDown();
        Engine::Shutdown();
    }
    // Completion happens on the main thread inside a frame, so waiting without running frames
    // would never end. The loop is bounded so that a lost completion shows up as a failed
    // expectation in the caller instead of a hang.
    static void RunUntilDone(const AsyncOperation& op) {
        for (int i = 0; i < 1'000'000 && !op.isDone(); ++i) {
            std::this_thread::yield();
            Engine::RunFrame();
        }
    }
};

TEST_F(BundleInWorldTest, AsynchronousLoadsReadOnTheWorker) {
    auto bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle);
    auto stage = bundle->LoadAsync<TextAsset>("stages/week1");
    auto missing = bundle->LoadAsync<TextAsset>("stages/week2");
    // No frame has run yet, so this holds however fast the worker is.
    EXPECT_FALSE(stage.isDone());
    RunUntilDone(stage);
    RunUntilDone(missing);
    ASSERT_TRUE(stage.result());
    EXPECT_EQ(stage.result()->text(), R"({"stage":"week1"})");
    EXPECT_EQ(bundle->Load<TextAsset>("stages/week1.json"), stage.result()) << "the bundle keeps what it loaded";
    // A failed load still completes, with none; it does not stay pending.
    EXPECT_FALSE(missing.result());

    // No frame runs between this request and the unload, so the load cannot have completed before
    // the bundle closes.
    auto late = bundle->LoadAsync<TextAsset>("readme");
    bundle->Unload(true);  // before the worker hands it back
    RunUntilDone(late);
    EXPECT_TRUE(late.isDone());
    EXPECT_FALSE(late.result()) << "nothing comes from a bundle that was unloaded";
}

TEST_F(BundleTest, UnloadWithOrWithoutTheLoadedObjects) {
    for (bool withObjects : {true, false}) {
        auto bundle = Bundle::Open(file);
        ASSERT_TRUE(bundle);
        Ref<TextAsset> stage = bundle->Load<TextAsset>("stages/week1");
        ASSERT_TRUE(stage);
        bundle->Unload(withObjects);
        EXPECT_FALSE(bundle->IsOpen());
        EXPECT_TRUE(bundle->Names().empty());
        EXPECT_EQ(bool(stage), !withObjects) << withObjects;
        if (!withObjects) {
            EXPECT_EQ(stage->text(), R"({"stage":"week1"})");
            bundle.reset();  // the bundle object itself may go
            EXPECT_TRUE(stage);
            EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);  // still held
            // `stage` was the last Ref to the cached object, so the number of assets freed goes
            // from 0 to 1.
            stage = nullptr;
            EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
        } else {
            LogCapture log;
            EXPECT_FALSE(bundle->Load<TextAsset>("stages/week1"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "unloaded"));
        }
    }
    // Destroying an open bundle takes its objects with it.
    auto bundle = Bundle::Open(file);
    Ref<TextAsset> stage = bundle->Load<TextAsset>("readme");
    bundle.reset();
    EXPECT_FALSE(stage);
}

TEST_F(BundleTest, MissingOrDamagedFilesAreLoggedErrors) {
    // The intact zip from SetUp, cut at two places below to make damaged ones.
    std::string whole;
    {
        std::ifstream in(file, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Case {
        const char* what;
        std::string bytes;  // none: no file
        // Tells the missing file from the empty one, as both have empty `bytes`.
        bool exists;
    };
    // A zip's directory and end record come last in the file. Cutting 10 bytes cuts into the end
    // record, which takes at least 22, so the archive cannot be opened although the entry data is
    // whole.
    const Case cases[] = {
        {"missing file", "", false},
        {"empty file", "", true},
        {"garbage", std::string(4096, '\x5a'), true},
        {"truncated zip", whole.substr(0, whole.size() / 2), true},
        {"directory cut off", whole.substr(0, whole.size() - 10), true},
    };
    for (const auto& c : cases) {
        const fs::path path = dir / "case.bundle";
        fs::remove(path);
        if (c.exists) File::WriteText(path, c.bytes);
        LogCapture log;
        EXPECT_FALSE(Bundle::Open(path)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open bundle")) << c.what;
    }
}

TEST_F(BundleInWorldTest, EntriesBeyondTheirKindsLimitAreRefusedBeforeInflating) {
    // 17 MiB of text that deflates to a few kilobytes: what a zip bomb looks like.
    const std::string big(kMaxTextAssetBytes + (1 << 20), ' ');
    int error = 0;
    // Made with libzip directly because MakeZip stores entries uncompressed, and this test needs a
    // small file with a large entry.
    zip_t* za = zip_open((dir / "bomb.bundle").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    // With the last argument 0 libzip neither copies nor frees the buffer, and it reads it in
    // zip_close, so `big` must live until then.
    zip_source_t* src = zip_source_buffer(za, big.data(), big.size(), 0);
    ASSERT_GE(zip_file_add(za, "big.txt", src, ZIP_FL_ENC_UTF_8), 0);
    ASSERT_EQ(zip_close(za), 0);
    ASSERT_LT(fs::file_size(dir / "bomb.bundle"), 1u << 20);

    auto bundle = Bundle::Open(dir / "bomb.bundle");
    ASSERT_TRUE(bundle);
    LogCapture log;
    EXPECT_FALSE(bundle->Load<TextAsset>("big"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "big.txt in bundle"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than the 16 MiB"));
    auto later = bundle->LoadAsync<TextAsset>("big");  // read on the worker
    RunUntilDone(later);
    EXPECT_TRUE(later.isDone());
    EXPECT_FALSE(later.result());
    EXPECT_FALSE(bundle->ReadBytes("big.txt", kMaxTextAssetBytes));
    // One error each from the synchronous load, the asynchronous load and the limited raw read.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // The default limit is 512 MiB, well above the 17 MiB of this entry.
    EXPECT_TRUE(bundle->ReadBytes("big.txt")) << "a raw read has the limit it asks for";
}

TEST_F(BundleTest, DamagedEntriesAndUnsafeNamesAreRefused) {
    MakeZip(file, {{"ok.json", R"({"ok":true})"}, {"data.json", R"({"payload":"0123456789"})"}, {"../evil.json", "{}"}});
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The payload can be found as plain text only because MakeZip stores entries uncompressed.
    size_t at = bytes.find("0123456789");
    ASSERT_NE(at, std::string::npos);
    // Replacing one byte keeps every length and offset as it was, so the zip still opens and just
    // this entry fails.
    bytes[at] = 'X';  // the checksum no longer matches
    File::WriteText(file, bytes);

    // Has to come before Open, which logs the warning about unsafe names.
    LogCapture log;
    auto bundle = Bundle::Open(file);
    ASSERT_TRUE(bundle);
    // The damaged entry is still listed, since its damage is noticed only when it is read; the
    // unsafe name is dropped on opening.
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"ok.json", "data.json"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unsafe names"));
    EXPECT_TRUE(bundle->Load<TextAsset>("ok"));
    EXPECT_FALSE(bundle->Load<TextAsset>("data"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read data.json"));
    EXPECT_FALSE(bundle->Load<TextAsset>("../evil"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rejected asset name"));
}

TEST(BundleWriter, WritesWhatABundleReadsBackAndTheSameBytesTwice) {
    TemporaryFolder dir;
    const std::vector<BundleEntry> entries = {{"stages/week1.json", R"({"stage":"week1"})"}, {"readme", "text"}};
    // Folder "a" does not exist yet, so this also checks that Write creates the parent folder.
    ASSERT_TRUE(BundleWriter::Write(dir / "a" / "one.bundle", entries));
    ASSERT_TRUE(BundleWriter::Write(dir / "two.bundle", entries));
    EXPECT_EQ(File::ReadText(dir / "a" / "one.bundle"), File::ReadText(dir / "two.bundle"));

    auto bundle = Bundle::Open(dir / "a" / "one.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Names(), (std::vector<std::string>{"stages/week1.json", "readme"}));
    auto bytes = bundle->ReadBytes("stages/week1.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), R"({"stage":"week1"})");
}

TEST(BundleWriter, RefusesUnsafeNamesAndEmptyBundlesWithoutLeavingAFile) {
    TemporaryFolder dir;
    LogCapture log;
    EXPECT_FALSE(BundleWriter::Write(dir / "evil.bundle", {{"../evil.json", "{}"}}));
    EXPECT_FALSE(BundleWriter::Write(dir / "empty.bundle", {}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // An empty folder rules out a leftover ".part" file as well as the target itself.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace engine
