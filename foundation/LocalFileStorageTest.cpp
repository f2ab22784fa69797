/*
 * Runs the file storage, and at the end the binary record store, against real files below the
 * fixture's folder. Results are checked through the storage itself and, where it could hide
 * something, directly through std::filesystem or engine::File.
 */
#include "foundation/LocalFileStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "foundation/BinaryFileStore.h"
#include "foundation/FoundationTestSupport.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

class LocalFileStorageTest : public testing::FoundationTest {
protected:
    // Builds a full path below `folder`, which the base fixture supplies.
    std::string PathOf(const char* relative) const { return (folder / relative).string(); }
    LocalFileStorage files;
};

TEST_F(LocalFileStorageTest, SavesCreateFoldersAndReturnThePath) {
    const std::string text = PathOf("a/b/c.txt");
    EXPECT_EQ(files.Save(text, "hello"), text);
    EXPECT_TRUE(files.Exists(text));
    EXPECT_EQ(files.Load(text), "hello");

    const std::string bytes = PathOf("x/y/z.bin");
    const std::vector<std::uint8_t> data = {0, 1, 2, 255};
    EXPECT_EQ(files.SaveBytes(bytes, data), bytes);
    EXPECT_EQ(files.LoadBytes(bytes), data);
    // A vector of bytes converts to a span but not to a string_view, so this picks the overload
    // that forwards to SaveBytes().
    EXPECT_EQ(files.Save(bytes, std::vector<std::uint8_t>{9}), bytes) << "the byte form of Save";
    EXPECT_EQ(files.LoadBytes(bytes), std::vector<std::uint8_t>{9});
}

TEST_F(LocalFileStorageTest, ASaveReplacesTheWholeFile) {
    const std::string path = PathOf("sub/replace.txt");
    // The first content is longer on purpose: 1000 characters, then 5. Writing over the old bytes
    // in place would leave 995 of them behind the new text.
    files.Save(path, std::string(1000, 'x'));
    files.Save(path, "short");
    EXPECT_EQ(files.Load(path), "short") << "no tail of the longer old content";
    files.SaveBytes(path, std::vector<std::uint8_t>(500, 7));
    files.SaveBytes(path, std::vector<std::uint8_t>{1, 2});
    EXPECT_EQ(files.LoadBytes(path), (std::vector<std::uint8_t>{1, 2}));
    // Nothing but the file itself is left in the folder (no temporary files).
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder / "sub")) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(LocalFileStorageTest, SavingOverADirectoryFailsAndLeavesItAlone) {
    const std::string dir = PathOf("dir");
    // The inner folder gives the directory some content, so the check below can tell whether the
    // failed saves touched it.
    fs::create_directories(folder / "dir" / "inner");
    engine::LogCapture log;
    EXPECT_EQ(files.Save(dir, "text"), "");
    EXPECT_EQ(files.SaveBytes(dir, std::vector<std::uint8_t>{1}), "");
    EXPECT_TRUE(fs::is_directory(folder / "dir" / "inner"));
    // At least one error per failed save; the exact number is left open.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(LocalFileStorageTest, DeletesAreQuietWhenNothingIsThere) {
    // These two calls have no check of their own; they must simply return without throwing.
    files.Delete(PathOf("missing.txt"));
    files.DeleteDirectory(PathOf("missing-dir"));
    files.Save(PathOf("tree/a/b.txt"), "b");
    files.DeleteDirectory(PathOf("tree"));
    EXPECT_FALSE(fs::exists(folder / "tree"));
    files.Save(PathOf("one.txt"), "1");
    files.Delete(PathOf("one.txt"));
    EXPECT_FALSE(files.Exists(PathOf("one.txt")));
    files.DeleteDirectory(PathOf("tree"));  // a second time: still nothing
}

TEST_F(LocalFileStorageTest, LoadingAMissingFileGivesNothingAndLogs) {
    engine::LogCapture log;
    EXPECT_EQ(files.Load(PathOf("missing.txt")), "");
    EXPECT_TRUE(files.LoadBytes(PathOf("missing.bin")).empty());
    // Exactly one error per load, since an empty result alone looks the same as an empty file.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

struct BeatRecord {
    std::vector<float> beats;
    std::string song;
    void Reflect(engine::Reflector& r) {
        r.Field("beats", beats);
        r.Field("song", song);
    }
};

TEST_F(LocalFileStorageTest, BinaryStoreWritesOneRecordIntoTheDataFolder) {
    auto& store = BinaryFileStore::Instance();
    EXPECT_EQ(&store, &BinaryFileStore::Instance());
    BeatRecord record{{0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f}, "long-song-name"};
    ASSERT_TRUE(store.Save(record));
    ASSERT_TRUE(store.Save(record, "beats"));
    // Without a name the record goes to "gamedata.dat"; a given name replaces that stem, so the
    // two saves do not overwrite each other.
    EXPECT_TRUE(engine::File::Exists(folder / "data" / "gamedata.dat"));
    EXPECT_TRUE(engine::File::Exists(folder / "data" / "beats.dat"));

    // Shorter than the record already in "beats.dat", so leftovers of the old one would show up
    // when the text is parsed below.
    BeatRecord shorter{{1.f}, "s"};
    ASSERT_TRUE(store.Save(shorter, "beats"));
    const auto written = engine::File::ReadText(folder / "data" / "beats.dat");
    ASSERT_TRUE(written);
    const auto back = engine::JsonUtility::FromJson<BeatRecord>(*written);
    EXPECT_EQ(back.song, "s") << "the file holds exactly the new record";
    EXPECT_EQ(back.beats, std::vector<float>{1.f});

    engine::LogCapture log;
    // Taken literally, this name would lead from "data" up into `folder`, so the save must be
    // refused, with one error and no file at that place.
    EXPECT_FALSE(store.Save(record, "../outside"));
    EXPECT_FALSE(engine::File::Exists(folder / "outside.dat"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace starcue
