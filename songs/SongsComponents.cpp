/*
 * Registers the component types of the songs subsystem with the engine, one call for each type,
 * and finally the note mapping asset kind, which has its own registration function.
 */
#include "songs/SongsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "songs/AudioBandAnalyzer.h"
#include "songs/AudioManager2.h"
#include "songs/BPMTick.h"
#include "songs/ColorFromVideo.h"
#include "songs/DataEventHandler.h"
#include "songs/EventHandler.h"
#include "songs/FpsCounter.h"
#include "songs/GameAccuracyHandler.h"
#include "songs/GameHealthChangeEventHandler.h"
#include "songs/ImageScaleTick.h"
#include "songs/IntroData.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MapDataUnitTest.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/MusicTimeBar.h"
#include "songs/NoteMappingData.h"
#include "songs/QualityTrigger.h"
#include "songs/RhythmAnalyzer.h"
#include "songs/RhythmDataConverter.h"
#include "songs/SongDataUnitTest.h"
#include "songs/SoundTriggers.h"
#include "songs/TextAnimation.h"
#include "songs/TextScoreBonusEffect.h"
#include "songs/TestMap.h"
#include "songs/TimeMusicTrigger.h"
#include "songs/VideoPlayerListener.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

// Must run before a prefab or stage file naming one of these types is read. A new component needs
// its own line here, and its class definition must be visible through the includes above.
void RegisterSongsComponents() {
    engine::ComponentRegistry::Register<BPMTick>();
    engine::ComponentRegistry::Register<ImageScaleTick>();
    engine::ComponentRegistry::Register<MapData>();
    engine::ComponentRegistry::Register<IntroData>();
    // Registration only makes the type known; the catalogue check runs in Start, so it costs
    // nothing until a scene holds the component.
    engine::ComponentRegistry::Register<SongDataUnitTest>();
    engine::ComponentRegistry::Register<MapDataUnitTest>();
    engine::ComponentRegistry::Register<TestMap>();
    engine::ComponentRegistry::Register<LevelData>();
    engine::ComponentRegistry::Register<MusicController>();
    engine::ComponentRegistry::Register<MusicPlayer>();
    // No include above bears this name, so the declaration arrives through another header. The
    // same goes for VideoPlayerController, AudioSessionSetter, TimeMusicTriggerManager,
    // SpectrumEffects and GameValueChangeEventHandler; an include that looks unused may be what
    // declares them.
    engine::ComponentRegistry::Register<MusicVideoPlayer>();
    engine::ComponentRegistry::Register<YoutubeVideoPlayer>();
    engine::ComponentRegistry::Register<VideoPlayerListener>();
    engine::ComponentRegistry::Register<VideoPlayerController>();
    // Needs the qualifier because this class sits in the namespace Vyn, not directly in starcue
    // like the others.
    engine::ComponentRegistry::Register<Vyn::EventHandler>();
    engine::ComponentRegistry::Register<DataEventHandler>();
    engine::ComponentRegistry::Register<AudioManager2>();
    engine::ComponentRegistry::Register<RhythmAnalyzer>();
    engine::ComponentRegistry::Register<RhythmDataConverter>();
    engine::ComponentRegistry::Register<AudioSessionSetter>();
    // This line and the next four register the classes of SoundTriggers.h.
    engine::ComponentRegistry::Register<PlaySoundTrigger>();
    engine::ComponentRegistry::Register<PlaySoundOnEnable>();
    engine::ComponentRegistry::Register<PlaySoundOnDisable>();
    engine::ComponentRegistry::Register<ButtonSound>();
    engine::ComponentRegistry::Register<PlayOnEnable>();
    engine::ComponentRegistry::Register<QualityTrigger>();
    engine::ComponentRegistry::Register<FpsCounter>();
    engine::ComponentRegistry::Register<TimeMusicTrigger>();
    engine::ComponentRegistry::Register<TimeMusicTriggerManager>();
    engine::ComponentRegistry::Register<MusicTimeBar>();
    engine::ComponentRegistry::Register<ColorFromVideo>();
    engine::ComponentRegistry::Register<SpectrumEffects>();
    engine::ComponentRegistry::Register<AudioBandAnalyzer>();
    engine::ComponentRegistry::Register<TextScoreBonusEffect>();
    engine::ComponentRegistry::Register<TextAnimation>();
    engine::ComponentRegistry::Register<GameValueChangeEventHandler>();
    engine::ComponentRegistry::Register<GameAccuracyHandler>();
    engine::ComponentRegistry::Register<GameHealthChangeEventHandler>();
    // An asset kind is not a component, so it does not go through ComponentRegistry::Register.
    NoteMappingData::RegisterAssetKind();
}

}  // namespace starcue
