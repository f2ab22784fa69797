#pragma once
// Anything that moves to the beat: singers, stage decorations, pulsing images. A beat ticker
// (BPMTick, and the music clock of a play) calls Tick once per beat on the registered entities'
// tickable component.

namespace starcue {

class ITickable {
public:
    virtual ~ITickable() = default;
    // Once per beat, with the tempo in force (beats per minute).
    virtual void Tick(int bpm) = 0;
};

}  // namespace starcue
