/*
 * Wraps the given clip and region list in references, leaving octaveOffset at zero.
 */
#include "songs/SoundFontData.h"

namespace starcue {

SoundFontData::SoundFontData(engine::AudioClip* sampleClip, engine::TextAsset* regionList)
    : clip(sampleClip), regions(regionList) {}

void SoundFontData::ApplySongOffset(const LevelData& /*levelData*/) {}

}  // namespace starcue
