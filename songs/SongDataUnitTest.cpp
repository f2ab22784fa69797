#include "songs/SongDataUnitTest.h"

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TextAsset.h"

namespace starcue {
namespace {

bool HasPackagedStage(const std::string& id) {
    // Only the file is looked for: loading a whole stage to check it exists would build it.
    return engine::Resources::Find("maps/" + id, {".json"}).has_value();
}

bool HasPackagedChart(const std::string& fileId) {
    const auto chart = engine::Resources::Load<engine::TextAsset>("Level/" + fileId);
    return chart && !chart->text().empty();
}

}  // namespace

void SongDataUnitTest::Check() {
    for (const auto& song : songData.listSong) {
        if (song.isIncludeInBuild && !HasPackagedStage(song.id)) engine::Log::Error("Thieu map trong build " + song.id);
        if (!HasPackagedChart(song.GetFileId())) engine::Log::Error("Thieu level trong build " + song.id);
    }
    engine::Log::Info("Hoan thanh unit test songData");
}

void SongDataUnitTest::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("songData", songData);
}

}  // namespace starcue
