/*
 * Sums voices into one interleaved float block per call. Render holds the lock, clears the block,
 * lets MixVoice add each voice, clamps the sum and only then advances the rendered frame count,
 * which is the device frame that scheduled starts and ends are compared with. Clips and one-shots
 * go through MixClip, which adds whole frames directly or falls back to the interpolating loop
 * that MixStream also uses. Both voice paths end by publishing a position for the block. AddVoice,
 * RemoveVoice and SetFormat do not lock, so the caller must already hold Lock().
 */
#include "engine/audio/SourceMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kRampFrames = 256;  // volume changes glide over this many frames instead of clicking

// Linear ramp indexed by frame within the block, not by frames since the voice began. From 0 to 1
// over 256 frames, frame 64 gets 0.25 and frame 256 onward exactly 1, so a voice starting at frame
// 300 has its full gain at once.
struct Gain {
    float from, to;
    int rampLength;
    float at(int i) const {
        return i >= rampLength ? to : from + (to - from) * (static_cast<float>(i) * (1.f / static_cast<float>(rampLength)));
    }
};

// The resampling loop for one layout (CH clip channels into OUT output channels; 0: any).
template <int CH, int OUT>
bool MixResampled(const float* s, int64_t n, int chRuntime, double& cursor, double* travelled, bool loop, double step,
                  float* out, int outRuntime, int begin, int end, const Gain& gain) {
    // With nonzero template arguments these are compile-time constants, so the layout branches
    // inside the loop can be dropped.
    const int ch = CH ? CH : chRuntime;
    const int outCh = OUT ? OUT : outRuntime;
    const double length = static_cast<double>(n);
    double moved = 0;
    bool ranOut = false;
    for (int i = begin; i < end; ++i) {
        // Needs 0 <= cursor < n on entry, which makes the cast a floor. Cursor 10.25 blends 75% of
        // frame 10 with 25% of frame 11.
        auto idx = static_cast<int64_t>(cursor);
        float frac = static_cast<float>(cursor - static_cast<double>(idx));
        // The last frame blends into frame 0 when looping, which keeps the seam smooth, and into
        // itself otherwise, so nothing past the clip is read.
        int64_t next = idx + 1 < n ? idx + 1 : (loop ? 0 : idx);
        const float* a = s + idx * ch;
        const float* b = s + next * ch;
        float g = gain.at(i);
        float* dst = out + static_cast<int64_t>(i) * outCh;
        if (ch == 1) {
            float v = g * (a[0] + (b[0] - a[0]) * frac);
            for (int c = 0; c < outCh; ++c) dst[c] += v;
        } else if (outCh == 1) {
            // Only the first two clip channels are averaged here; further ones are dropped.
            float l = a[0] + (b[0] - a[0]) * frac;
            float r = a[1] + (b[1] - a[1]) * frac;
            dst[0] += g * 0.5f * (l + r);
        } else {
            for (int c = 0; c < outCh; ++c) {
                // Outputs beyond the clip's channels repeat its last one: stereo into four outputs
                // reads channels 0, 1, 1, 1.
                int sc = c < ch ? c : ch - 1;
                dst[c] += g * (a[sc] + (b[sc] - a[sc]) * frac);
            }
        }
        cursor += step;
        // Summed apart from the cursor because the cursor wraps on a loop and this distance must
        // not.
        moved += step;
        if (cursor >= length) {
            if (!loop) {
                ranOut = true;
                break;
            }
            // One step can be longer than the clip, so a single subtraction is not enough: length
            // 3 and cursor 10.5 give 1.5.
            cursor = std::fmod(cursor, length);
        }
    }
    if (travelled) *travelled += moved;
    return ranOut;
}

// The resampling loop for any layout: the common ones unrolled.
bool MixFrames(const float* s, int64_t n, int ch, double& cursor, double* travelled, bool loop, double step, float* out, int outChannels,
               int begin, int end, const Gain& gain) {
    if (ch == 1 && outChannels == 2) return MixResampled<1, 2>(s, n, ch, cursor, travelled, loop, step, out, outChannels, begin, end, gain);
    if (ch == 2 && outChannels == 2) return MixResampled<2, 2>(s, n, ch, cursor, travelled, loop, step, out, outChannels, begin, end, gain);
    return MixResampled<0, 0>(s, n, ch, cursor, travelled, loop, step, out, outChannels, begin, end, gain);
}

// Adds frames [begin, end) of one clip into `out`, resampled by `step` clip frames per output
// frame with linear interpolation. Returns true when a non-looping clip ran out.
bool MixClip(const AudioPcm& pcm, double& cursor, double* travelled, bool loop, double step, float* out, int outChannels,
             int begin, int end, const Gain& gain) {
    const int64_t n = pcm.frames();
    const int ch = pcm.channels;
    const float* s = pcm.samples.data();
    // An empty clip counts as run out even when looping, which also keeps fmod away from a zero
    // length.
    if (n <= 0) return true;
    if (cursor < 0) cursor = 0;
    if (cursor >= static_cast<double>(n)) {
        if (!loop) return true;
        cursor = std::fmod(cursor, static_cast<double>(n));
    }

    // Fast path: no resampling, same layout, playhead on a whole frame.
    if (step == 1.0 && ch == outChannels && cursor == std::floor(cursor)) {
        int i = begin;
        auto idx = static_cast<int64_t>(cursor);
        while (i < end) {
            // Each run stops at the block's end or the clip's end, whichever is nearer. A looping
            // clip of 1000 frames at cursor 900 fills 256 frames with runs of 100 and 156, leaving
            // the cursor at 156 and `travelled` 256 higher.
            int64_t run = std::min<int64_t>(end - i, n - idx);
            for (int64_t k = 0; k < run; ++k) {
                float g = gain.at(i + static_cast<int>(k));
                const float* src = s + (idx + k) * ch;
                float* dst = out + static_cast<int64_t>(i + k) * outChannels;
                for (int c = 0; c < ch; ++c) dst[c] += g * src[c];
            }
            i += static_cast<int>(run);
            idx += run;
            if (travelled) *travelled += static_cast<double>(run);
            // Tested after the run, so a clip ending exactly on the block's last frame is reported
            // in this block and not the next.
            if (idx >= n) {
                if (!loop) {
                    cursor = static_cast<double>(n);
                    return true;
                }
                idx = 0;
            }
        }
        cursor = static_cast<double>(idx);
        return false;
    }
    return MixFrames(s, n, ch, cursor, travelled, loop, step, out, outChannels, begin, end, gain);
}

}  // namespace

// A rate of at least 1 keeps the divisions by it defined.
SourceMixer::SourceMixer(int sampleRate, int channels) : rate(std::max(1, sampleRate)), outChannels(std::clamp(channels, 1, 8)) {}

std::shared_ptr<Voice> SourceMixer::AddVoice() {
    auto v = std::make_shared<Voice>();
    voices.push_back(v);
    return v;
}

void SourceMixer::RemoveVoice(const std::shared_ptr<Voice>& voice) { std::erase(voices, voice); }

void SourceMixer::SetFormat(int sampleRate, int channels) {
    sampleRate = std::max(1, sampleRate);
    int old = rate.load();
    if (old != sampleRate) {
        // From 44100 to 48000, a count of 44100 becomes 48000, still one second. Clip playheads
        // stay untouched because they count clip frames.
        double scale = static_cast<double>(sampleRate) / old;
        rendered.store(std::llround(static_cast<double>(rendered.load()) * scale), std::memory_order_release);
        for (auto& v : voices) {
            // Negative means unscheduled and must not be scaled.
            if (v->startFrame >= 0) v->startFrame = std::llround(static_cast<double>(v->startFrame) * scale);
            if (v->endFrame >= 0) v->endFrame = std::llround(static_cast<double>(v->endFrame) * scale);
        }
    }
    rate.store(sampleRate);
    outChannels.store(std::clamp(channels, 1, 8));
}

void SourceMixer::Render(float* out, int frames, double stamp) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex);
    const int ch = channels();
    // Voices add to what is there, so the block has to start as silence.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * ch);
    const int64_t blockStart = rendered.load(std::memory_order_relaxed);
    for (auto& v : voices) MixVoice(*v, out, frames, blockStart, stamp);
    // Clamped once after all voices are in; clamping per voice would distort sums that later
    // voices bring back into range.
    for (size_t i = 0, n = static_cast<size_t>(frames) * ch; i < n; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    // The release store pairs with the acquire in renderedFrames().
    rendered.store(blockStart + frames, std::memory_order_release);
}

void SourceMixer::MixVoice(Voice& v, float* out, int frames, int64_t blockStart, double stamp) {
    if (v.stream) {
        MixStream(v, out, frames, stamp);
        return;
    }
    const int ch = channels();
    auto publish = [&](double rateNow) {
        // A voice that moved did so evenly over the block (one that started inside it is
        // counted back to the block's start); one that did not move holds where it is.
        const double freq = v.pcm && v.pcm->frequency > 0 ? v.pcm->frequency : 1.0;
        // For 480 frames at 48000 Hz and pitch 1, a block ending at 2.00 s is published as
        // starting at 1.99 s. Without a usable clip rate the divisor is 1.
        const double end = v.travelled / freq;
        const double span = static_cast<double>(frames) / sampleRate();
        v.published = {end - rateNow * span, stamp, rateNow, end, v.generation};
    };
    // Returns before `appliedGain` is touched, so the next mixed block still ramps from the last
    // gain heard.
    if (v.paused || (!v.active && v.oneShots.empty())) {
        publish(0);
        return;
    }
    // The ramp never outlasts the block, so the target can be recorded as reached right away.
    Gain gain{v.appliedGain < 0 ? v.gain : v.appliedGain, v.gain, std::min(frames, kRampFrames)};
    v.appliedGain = v.gain;
    // Negative pitch counts as 0: the voice holds its place and is not played backwards.
    const double pitch = std::max(0.f, v.pitch);

    bool advancing = false;
    if (v.active) {
        if (!v.pcm || v.pcm->frames() == 0) {
            v.active = false;
            v.finished = true;
        } else {
            // Clip frames per output frame: a 44100 Hz clip at pitch 1 into 48000 Hz gives
            // 0.91875.
            const double step = pitch * v.pcm->frequency / sampleRate();
            int begin = 0, end = frames;
            if (v.startFrame >= 0) {
                // With blockStart 48000 and 512 frames, a start at 48100 gives begin 100, and one
                // already past gives 0. A start beyond the block keeps its value, which also keeps
                // `advancing` false below.
                if (v.startFrame >= blockStart + frames) begin = frames;  // not yet
                else {
                    begin = static_cast<int>(std::max<int64_t>(0, v.startFrame - blockStart));
                    v.startFrame = -1;
                }
            }
            bool endReached = false;
            // An end exactly on the block boundary is left for the next block, which clamps it to
            // 0 and finishes the voice without mixing.
            if (v.endFrame >= 0 && v.endFrame < blockStart + frames) {
                end = static_cast<int>(std::clamp<int64_t>(v.endFrame - blockStart, 0, frames));
                endReached = true;
            }
            bool ranOut = false;
            if (begin < end && step > 0) ranOut = MixClip(*v.pcm, v.cursor, &v.travelled, v.loop, step, out, ch, begin, end, gain);
            if (ranOut || endReached) {
                v.active = false;
                v.finished = true;
                // Cleared so that a spent end cannot cut off a later play.
                v.endFrame = -1;
            } else {
                advancing = v.startFrame < 0;
            }
        }
    }

    // One-shots follow the voice's pitch and gain ramp but ignore its schedule. They pass no
    // `travelled`, so they never move the published position.
    for (auto& shot : v.oneShots) {
        if (!shot.pcm) continue;
        const double step = pitch * shot.pcm->frequency / sampleRate();
        Gain shotGain{gain.from * shot.gainScale, gain.to * shot.gainScale, gain.rampLength};
        if (step <= 0) continue;
        // A finished shot is only marked by dropping its clip; erasing waits until the loop over
        // the vector is done.
        if (MixClip(*shot.pcm, shot.cursor, nullptr, false, step, out, ch, 0, frames, shotGain)) shot.pcm.reset();
    }
    std::erase_if(v.oneShots, [](const OneShotVoice& s) { return !s.pcm; });
    publish(advancing ? pitch : 0.0);
}

void SourceMixer::MixStream(Voice& v, float* out, int frames, double stamp) {
    AudioStream& stream = *v.stream;
    const double freq = stream.frequency();
    const int ch = stream.channels();
    // Read before Consume moves the stream on, since this is the position at the block's start.
    const double start = stream.position() + v.cursor / freq;
    auto publish = [&](double rateNow, double end) { v.published = {start, stamp, rateNow, end, v.generation}; };
    const double pitch = std::max(0.f, v.pitch);
    const double step = pitch * freq / sampleRate();
    if (!v.active || v.paused || step <= 0) {
        publish(0, start);
        return;
    }
    if (stream.ended()) {
        v.active = false;
        v.finished = true;
        publish(0, start);
        return;
    }
    // The frames this block reads, one more for the interpolation; in lock-step runs the stream
    // waits for them. Whatever has not arrived yet is silence, and the position holds there.
    const int64_t need = static_cast<int64_t>(std::floor(v.cursor + (frames - 1) * step)) + 2;
    // With cursor 0.5, 512 frames and step 0.91875, the last output frame reads position 469.98,
    // so `need` is 471: frames 0 to 469 plus a neighbour.
    stream.Await(need);
    streamFrames.resize(static_cast<size_t>(need * ch));
    const int64_t have = stream.Peek(streamFrames.data(), need);
    const bool last = have < need && stream.complete();
    // The newest frame is held back as the interpolation neighbour until the stream is complete;
    // then it may blend with itself.
    const double usable = static_cast<double>(last ? have : have - 1) - v.cursor;
    // Counts the outputs that read below `usable`: 100 usable frames at step 0.75 give 134, the
    // last reading 99.75.
    const int playable = usable <= 0 ? 0 : static_cast<int>(std::min<double>(frames, std::ceil(usable / step)));
    Gain gain{v.appliedGain < 0 ? v.gain : v.appliedGain, v.gain, std::min(frames, kRampFrames)};
    v.appliedGain = v.gain;
    double cursor = v.cursor;
    if (playable > 0) MixFrames(streamFrames.data(), have, ch, cursor, nullptr, false, step, out, channels(), 0, playable, gain);
    // At steps above 1 the cursor can end past the frames present. With 10 frames and cursor 11.5,
    // 10 are consumed and 1.5 carries over, so no distance is lost between blocks.
    const auto taken = std::min(have, static_cast<int64_t>(std::floor(cursor)));
    stream.Consume(taken);
    v.cursor = cursor - static_cast<double>(taken);
    publish(playable > 0 ? pitch : 0.0, stream.position() + v.cursor / freq);
}

}  // namespace engine
