#include "songs/MapDataUnitTest.h"

#include "engine/core/Log.h"

namespace starcue {
namespace {

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A clip belongs to a stage when the stage's name holds the part of the clip's name before its
// first "_" (alpha_Inst belongs to any stage called ...alpha...).
bool NamedAfter(const std::string& stageName, const std::string& clipName) {
    const std::string key = Lower(clipName.substr(0, clipName.find('_')));
    return Lower(stageName).find(key) != std::string::npos;
}

}  // namespace

void MapDataUnitTest::CheckMusicFiles() {
    engine::Log::Info("TestAllMusicFileInMapData");
    for (const auto& map : listMap) {
        if (!map) continue;
        const std::string& name = map->gameObject()->name;
        if (!map->musicInst) {
            engine::Log::Error("Chua gan file nhac cho map " + name);
        } else if (!NamedAfter(name, map->musicInst->name)) {
            engine::Log::Error("File nhac inst gan vao map bi sai ten " + name);
        }
        if (map->musicVoice && !NamedAfter(name, map->musicVoice->name)) {
            engine::Log::Error("File nhac voice gan vao map bi sai ten " + name);
        }
    }
}

void MapDataUnitTest::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("listMap", listMap);
}

}  // namespace starcue
