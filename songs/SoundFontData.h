#pragma once
// Only what the singers need so far; the voice modes' issue fills it in.
// A singer's sound font: the sample clip and the region list that cuts it into notes. The singer
// builds and owns it (stage/), the voice player reads it (modes/), so it sits below both.
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/storage/TextAsset.h"

namespace starcue {

class LevelData;

class SoundFontData {
public:
    SoundFontData(engine::AudioClip* sampleClip, engine::TextAsset* regionList);

    // Shifts the font by the song's average key; the octave arithmetic comes with its own issue.
    void ApplySongOffset(const LevelData& levelData);

    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::TextAsset> regions;
    int octaveOffset = 0;
};

}  // namespace starcue
