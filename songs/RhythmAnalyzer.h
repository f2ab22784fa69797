#pragma once
// The audio rhythm analyser: finds the onsets (the starts of notes and beats) of a clip with the
// engine's onset analysis, a slice of the audio each frame, so a loading screen keeps drawing
// while a whole song is analysed.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/services/OnsetAnalysis.h"

namespace engine {
class AudioClip;
}

namespace starcue {

// What the analyser found in a clip; filled in once the analysis is done.
using RhythmData = engine::AsyncResult<engine::OnsetResult>;

class RhythmAnalyzer : public engine::Component {
    ENGINE_COMPONENT(RhythmAnalyzer)

public:
    // Starts analysing `clip` (its samples are copied), `secondsPerFrame` seconds of its audio
    // each frame (at least 1).
    RhythmData Analyze(const engine::AudioClip& clip, int secondsPerFrame);
    // The analysis started last has finished; false before any was started.
    bool IsDone() const { return started && current.isDone(); }

private:
    RhythmData current;
    bool started = false;
};

}  // namespace starcue
