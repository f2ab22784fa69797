/*
 * Feeds mono audio through an aubio onset detector hop by hop and collects the onset times. The
 * span overloads check the input and build a Detector through MakeDetector. The synchronous one
 * steps it over all samples in one call; the asynchronous one queues it in OnsetJobs, which gives
 * each queued job one step per AfterUpdate phase. Both use the same Step over the same hop
 * boundaries, so slicing does not change the onsets. The clip overloads fetch the PCM and forward
 * to the span overloads.
 */
#include "engine/services/OnsetAnalysis.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One analysis in progress: mono samples and the aubio state, fed hop by hop.
class Detector {
public:
    Detector(std::vector<float> mono, int rate, const OnsetOptions& options) : samples(std::move(mono)), sampleRate(rate) {
        // Checked before the casts below, where a negative size would turn into a huge unsigned
        // one. The window may equal the hop but not be shorter.
        if (rate <= 0 || options.hopSize <= 0 || options.bufferSize < options.hopSize) {
            error = "bad sample rate or window sizes";
            return;
        }
        hop = static_cast<size_t>(options.hopSize);
        onset = new_aubio_onset(options.method.c_str(), static_cast<uint_t>(options.bufferSize), static_cast<uint_t>(hop),
                                static_cast<uint_t>(rate));
        if (!onset) {
            error = "aubio has no onset method \"" + options.method + "\"";
            return;
        }
        aubio_onset_set_threshold(onset, options.threshold);
        aubio_onset_set_minioi_s(onset, options.minimumInterval);
        aubio_onset_set_silence(onset, options.silenceDb);
        in = new_fvec(static_cast<uint_t>(hop));
        // aubio writes one value per hop, nonzero when it found an onset.
        out = new_fvec(1);
    }
    ~Detector() {
        // Each pointer is still null if the constructor returned early, so each is tested.
        if (onset) del_aubio_onset(onset);
        if (in) del_fvec(in);
        if (out) del_fvec(out);
    }
    // A copy would free the same aubio objects twice.
    Detector(const Detector&) = delete;
    Detector& operator=(const Detector&) = delete;

    bool failed() const { return !error.empty(); }
    // A failed detector counts as done, so Step never touches its null vectors.
    bool done() const { return failed() || position >= samples.size(); }

    // Analyses up to `frames` more frames (whole hops; the last one padded with silence).
    void Step(size_t frames) {
        if (done()) return;
        // At least one hop is taken, so a small `frames` still makes progress. With a hop of 512
        // and 44100 frames the loop runs 87 hops and stops at 44544, past `end`; the next call
        // goes on from there.
        size_t end = std::min(samples.size(), position + std::max(frames, hop));
        while (position < end) {
            size_t n = std::min(hop, samples.size() - position);
            // Cleared first, so a short last hop is followed by zeros and not by samples of the
            // hop before.
            std::fill(in->data, in->data + hop, 0.f);
            std::copy_n(samples.data() + position, n, in->data);
            aubio_onset_do(onset, in, out);
            if (out->data[0] != 0.f) {
                double t = aubio_onset_get_last_s(onset);
                // Only a time later than the last kept one is added, which keeps the list strictly
                // ascending; a negative time becomes 0.
                if (onsets.empty() || t > onsets.back()) onsets.push_back(std::max(0.0, t));
            }
            // After a short last hop this passes samples.size(), so done() compares with >=.
            position += hop;
        }
    }

    OnsetResult Result() const {
        OnsetResult r;
        r.ok = !failed();
        r.error = error;
        if (r.ok) r.onsets = onsets;
        return r;
    }

    std::vector<float> samples;
    int sampleRate;

private:
    size_t hop = 0, position = 0;
    aubio_onset_t* onset = nullptr;
    fvec_t* in = nullptr;
    fvec_t* out = nullptr;
    std::vector<double> onsets;
    std::string error;
};

// Averages the channels of each frame: a stereo frame of 0.5 and -0.1 becomes 0.2. `channels` must
// be above zero, which MakeDetector checks first.
std::vector<float> Mono(std::span<const float> interleaved, int channels) {
    size_t frames = interleaved.size() / static_cast<size_t>(channels);
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0.f;
        for (int c = 0; c < channels; ++c) sum += interleaved[f * channels + c];
        mono[f] = sum / static_cast<float>(channels);
    }
    return mono;
}

// The checked input, or an error.
std::unique_ptr<Detector> MakeDetector(std::span<const float> interleaved, int sampleRate, int channels,
                                       const OnsetOptions& options, std::string& error) {
    // Has to come first, because the modulo below and Mono both divide by the channel count.
    if (channels <= 0 || sampleRate <= 0) {
        error = "bad audio format (" + std::to_string(channels) + " channels at " + std::to_string(sampleRate) + " Hz)";
        return nullptr;
    }
    if (interleaved.size() % static_cast<size_t>(channels) != 0) {
        error = "sample count is not a whole number of frames";
        return nullptr;
    }
    auto d = std::make_unique<Detector>(Mono(interleaved, channels), sampleRate, options);
    // Window sizes and the method name are checked in the constructor, so the error is copied out
    // here before the detector is dropped.
    if (d->failed()) {
        error = d->Result().error;
        return nullptr;
    }
    return d;
}

// `ok` keeps its default of false, so only the reason needs filling in.
OnsetResult Failure(std::string error) {
    Log::Error("onset analysis: " + error);
    OnsetResult r;
    r.error = std::move(error);
    return r;
}

class OnsetJobs final : public FrameSystem {
public:
    struct Job {
        std::unique_ptr<Detector> detector;
        size_t framesPerStep;
        AsyncResult<OnsetResult> result;
    };

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::AfterUpdate || jobs.empty()) return;
        // The list is moved aside so that unfinished jobs can go back into `jobs` while the loop
        // walks the old list.
        auto running = std::move(jobs);
        jobs.clear();
        for (auto& job : running) {
            job.detector->Step(job.framesPerStep);
            if (job.detector->done()) finished.push_back(std::move(job));
            else jobs.push_back(std::move(job));
        }
        // Also moved to a local list, since a callback run by Complete may add to `jobs`. Results
        // go out only after each running job had its step.
        auto done = std::move(finished);
        finished.clear();
        for (auto& job : done) job.result.Complete(job.detector->Result());  // may start new jobs
    }

    std::vector<Job> jobs, finished;
};

// `keep` holds a share of the PCM, so the returned pointer stays valid as long as the caller keeps
// it; null means the clip has no samples.
const AudioPcm* ClipPcm(const AudioClip& clip, std::shared_ptr<const AudioPcm>& keep) {
    keep = clip.pcm();
    return keep.get();
}

}  // namespace

OnsetResult OnsetAnalysis::Analyze(std::span<const float> interleaved, int sampleRate, int channels, const OnsetOptions& options) {
    std::string error;
    auto d = MakeDetector(interleaved, sampleRate, channels, options, error);
    if (!d) return Failure(error);
    // One step of the full length covers everything, as Step rounds up to whole hops. Empty input
    // is done at once and gives an ok result without onsets.
    d->Step(d->samples.size());
    return d->Result();
}

OnsetResult OnsetAnalysis::Analyze(const AudioClip& clip, const OnsetOptions& options) {
    std::shared_ptr<const AudioPcm> keep;
    const AudioPcm* pcm = ClipPcm(clip, keep);
    if (!pcm) return Failure("clip " + clip.name + " has no samples loaded");
    return Analyze(pcm->samples, pcm->frequency, pcm->channels, options);
}

AsyncResult<OnsetResult> OnsetAnalysis::AnalyzeAsync(std::span<const float> interleaved, int sampleRate, int channels,
                                                     const OnsetOptions& options, double secondsPerFrame) {
    AsyncResult<OnsetResult> result;
    std::string error;
    auto d = MakeDetector(interleaved, sampleRate, channels, options, error);
    if (!d) {
        // Completed before it is returned, so the caller sees a finished result without waiting a
        // frame.
        result.Complete(Failure(error));
        return result;
    }
    // Zero or negative seconds are raised to 0.01, which is 441 frames at 44100 Hz; Step raises
    // that further to one hop if needed.
    auto frames = static_cast<size_t>(std::max(0.01, secondsPerFrame) * sampleRate);
    Engine::System<OnsetJobs>().jobs.push_back({std::move(d), frames, result});
    return result;
}

AsyncResult<OnsetResult> OnsetAnalysis::AnalyzeAsync(const AudioClip& clip, const OnsetOptions& options, double secondsPerFrame) {
    std::shared_ptr<const AudioPcm> keep;
    const AudioPcm* pcm = ClipPcm(clip, keep);
    if (!pcm) {
        AsyncResult<OnsetResult> result;
        result.Complete(Failure("clip " + clip.name + " has no samples loaded"));
        return result;
    }
    // `keep` only has to last until this call returns, because the detector works on its own mono
    // copy.
    return AnalyzeAsync(pcm->samples, pcm->frequency, pcm->channels, options, secondsPerFrame);
}

}  // namespace engine
