#pragma once
// Test fixture of the game state: the foundation's fresh world and store, a resources folder of
// the test's own (catalogues written from records), tuning constants restored after each test,
// and a first scene whose game state wakes with the fields a scene would set.
#include <gtest/gtest.h>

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
