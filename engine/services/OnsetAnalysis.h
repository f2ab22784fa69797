#pragma once
// Onset analysis of audio with aubio: the times at which notes or beats start. The input is
// interleaved float PCM (mixed down to mono), or an audio clip. Analyze runs at once;
// AnalyzeAsync works through a slice of the audio each frame (no thread) and completes with the
// same result, so a loading screen can wait on it frame by frame.
#include <span>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AudioClip;

struct OnsetOptions {
    std::string method = "default";  // an aubio onset method: default (hfc), energy, complex, specflux, ...
    int bufferSize = 1024;           // frames per analysis window
    int hopSize = 512;               // frames between windows
    float threshold = 0.3f;          // peak-picking threshold; higher finds fewer onsets
    float minimumInterval = 0.05f;   // seconds between two onsets at least
    float silenceDb = -70.f;         // quieter than this is never an onset
};

struct OnsetResult {
    bool ok = false;
    std::string error;            // why the analysis could not run
    std::vector<double> onsets;   // seconds from the start, ascending
};

class OnsetAnalysis {
public:
    static OnsetResult Analyze(std::span<const float> interleaved, int sampleRate, int channels, const OnsetOptions& options = {});
    static OnsetResult Analyze(const AudioClip& clip, const OnsetOptions& options = {});

    // The samples are copied (as mono); `secondsPerFrame` of audio is analysed each frame.
    static AsyncResult<OnsetResult> AnalyzeAsync(std::span<const float> interleaved, int sampleRate, int channels,
                                                 const OnsetOptions& options = {}, double secondsPerFrame = 30.0);
    static AsyncResult<OnsetResult> AnalyzeAsync(const AudioClip& clip, const OnsetOptions& options = {},
                                                 double secondsPerFrame = 30.0);
};

}  // namespace engine
