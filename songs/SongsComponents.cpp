#include "songs/SongsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "songs/BPMTick.h"
#include "songs/DataEventHandler.h"
#include "songs/EventHandler.h"
#include "songs/ImageScaleTick.h"
#include "songs/IntroData.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MapDataUnitTest.h"
#include "songs/NoteMappingData.h"
#include "songs/SongDataUnitTest.h"
#include "songs/TestMap.h"

namespace starcue {

void RegisterSongsComponents() {
    engine::ComponentRegistry::Register<BPMTick>();
    engine::ComponentRegistry::Register<ImageScaleTick>();
    engine::ComponentRegistry::Register<MapData>();
    engine::ComponentRegistry::Register<IntroData>();
    engine::ComponentRegistry::Register<SongDataUnitTest>();
    engine::ComponentRegistry::Register<MapDataUnitTest>();
    engine::ComponentRegistry::Register<TestMap>();
    engine::ComponentRegistry::Register<LevelData>();
    engine::ComponentRegistry::Register<Vyn::EventHandler>();
    engine::ComponentRegistry::Register<DataEventHandler>();
    NoteMappingData::RegisterAssetKind();
}

}  // namespace starcue
