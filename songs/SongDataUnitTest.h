#pragma once
// Developer check placed in a scene: when it starts, reports every song of a catalogue whose
// packaged stage or chart is missing, to the engine's log.
#include "engine/core/Component.h"
#include "songs/SongData.h"

namespace starcue {

class SongDataUnitTest : public engine::Component {
    ENGINE_COMPONENT(SongDataUnitTest)

public:
    void Check();

    void Start() override { Check(); }
    void Reflect(engine::Reflector& r) override;

    SongData songData;
};

}  // namespace starcue
