/*
 * Starts the engine's asynchronous onset analysis and keeps the handle of the latest one, which
 * IsDone polls.
 */
#include "songs/RhythmAnalyzer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace starcue {

RhythmData RhythmAnalyzer::Analyze(const engine::AudioClip& clip, int secondsPerFrame) {
    started = true;
    current = engine::OnsetAnalysis::AnalyzeAsync(clip, {}, static_cast<double>(std::max(1, secondsPerFrame)));
    return current;
}

}  // namespace starcue
