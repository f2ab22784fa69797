#pragma once
// Test fixture of the game state: the foundation's fresh world and store, a resources folder of
// the test's own (catalogues written from records), tuning constants restored after each test,
// and a first scene whose game state wakes with the fields a scene would set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/json/JsonArchive.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "play/LevelController.h"
#include "songs/MapDelivery.h"
#include "songs/Song.h"
#include "songs/SongData.h"

namespace starcue::testing {

// Puts a tuning constant (or any variable) back when the test ends.
template <class T>
class Keep {
public:
    explicit Keep(T& value) : ref(value), saved(value) {}
    Keep(T& value, T changed) : ref(value), saved(value) { ref = std::move(changed); }
    ~Keep() { ref = saved; }
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    T& ref;
    T saved;
};

// A stage delivery that "downloads" a stage in half a second (or fails to, when told), so that a
// song that is not built in can be played without a server.
class FakeDelivery final : public IMapDelivery {
public:
    engine::Routine CheckAndDownloadMap(Song song, bool, bool) override {
        requested.push_back(song.id);
        co_await engine::WaitForSeconds(0.5f);
        if (works) loaded.push_back(song.id);
    }
    bool IsLoaded(const Song& song) override {
        return song.isIncludeInBuild || std::find(loaded.begin(), loaded.end(), song.id) != loaded.end();
    }
    bool IsDownloaded(const Song& song) override { return IsLoaded(song); }
    engine::GameObject* GetMap(const Song&) override { return nullptr; }
    engine::GameObject* GetMapAssetFromBunlde(const std::string&) override { return nullptr; }
    void UnloadAllCurrentAssets() override {}
    bool works = true;
    std::vector<std::string> requested, loaded;
};

inline Song MakeSong(const std::string& id, int week, const std::string& weekId) {
    Song song;
    song.id = id;
    song.songName = "Song " + id;
    song.singer = "Singer " + weekId;
    song.week = week;
    song.weekId = weekId;
    return song;
}

inline SongData MakeCatalogue(std::vector<Song> songs) {
    SongData data;
    data.listSong = std::move(songs);
    return data;
}

class GameStateTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        resources = folder / "res";
        std::filesystem::create_directories(resources);
        engine::Resources::SetRoot(resources);
        WriteCatalogue("SongDataAds", SongData());
        WriteCatalogue("SongDataCharacterTest", SongData());
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    // A packaged catalogue ("SongData", "SongDataAds", "SongDataCharacterTest").
    void WriteCatalogue(const std::string& name, SongData data) {
        ASSERT_TRUE(engine::File::WriteText(resources / (name + ".json"), engine::ToJsonValue(data).dump()));
    }

    // The game state of a first scene: `scene` sets the fields a scene would before it wakes.
    LevelController* Wake(const std::function<void(LevelController&)>& scene = {}) {
        auto* object = engine::GameObject::Create("LevelController");
        object->SetActive(false);
        auto* state = object->AddComponent<LevelController>();
        if (scene) scene(*state);
        object->SetActive(true);
        return state;
    }

    std::filesystem::path resources;
};

}  // namespace starcue::testing
