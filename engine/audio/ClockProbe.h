#pragma once
// Tests and benchmarks: measures the time a source reports against the position actually heard.
//
// A position clip's sample i is (i + 1) / (frames + 1), so the first and last samples of every
// block a device hands out say which clip frames it carries (0 is silence). A block is taken to
// sound from its hand-out until the next hand-out, evenly: that is how SDL's dummy and disk
// drivers consume (one block per wake-up), and how the simulated devices of the tests do. The
// heard position at any moment between two hand-outs is therefore known from the audio itself,
// and a reading of the clock is compared with it afterwards; nothing depends on wall time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

// The frame of a position track of `frames` frames that `sample` is; -1 for silence.
inline int64_t PositionFrame(float sample, int64_t frames) {
    return sample <= 0.f ? -1 : std::llround(static_cast<double>(sample) * static_cast<double>(frames + 1)) - 1;
}

inline std::unique_ptr<AudioClip> PositionClip(int frequency, double seconds) {
    AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    const auto frames = static_cast<int64_t>(seconds * frequency);
    pcm.samples.resize(static_cast<size_t>(frames));
    for (int64_t i = 0; i < frames; ++i) pcm.samples[static_cast<size_t>(i)] = static_cast<float>(static_cast<double>(i + 1) / static_cast<double>(frames + 1));
    return AudioClip::FromPcm("position", std::move(pcm));
}

struct HeardBlock {
    double time = 0;     // when it was handed out, in the device's timeline
    int frames = 0;
    int64_t first = -1;  // clip frame of the block's first output frame; -1: silence
    int64_t last = -1;   // of its last output frame
    bool contiguous() const { return first >= 0 && last - first == frames - 1; }
};

// Collects the blocks a device hands out; Add may run on the device's thread.
class HeardLog {
public:
    explicit HeardLog(int64_t clipFrames, size_t capacity = 1 << 16) : clipFrames(clipFrames) { blocks.reserve(capacity); }

    void Add(double time, const float* block, int frames, int channels) {
        if (frames <= 0) return;
        HeardBlock b{time, frames, PositionFrame(block[0], clipFrames), PositionFrame(block[static_cast<size_t>(frames - 1) * channels], clipFrames)};
        std::lock_guard lock(mutex);
        if (blocks.size() < blocks.capacity()) blocks.push_back(b);
    }
    SdlAudioDevice::BlockTap Tap() {
        return [this](double time, const float* block, int frames, int channels) { Add(time, block, frames, channels); };
    }
    std::vector<HeardBlock> Blocks() const {
        std::lock_guard lock(mutex);
        return blocks;
    }

private:
    int64_t clipFrames;
    mutable std::mutex mutex;
    std::vector<HeardBlock> blocks;
};

// Clip seconds sounding at `t`, or NaN where the log cannot tell: before the first or after the
// last hand-out, silence, a block that does not run straight through the clip, or a block whose
// next hand-out came more than `lateness` seconds off `period` (the device thread was not woken
// in time: a real output would have gone on playing at its pace, so the even spread of this
// block over its stretched time is not what would be heard).
inline double HeardAt(const std::vector<HeardBlock>& blocks, double t, int clipFrequency, double period = 0, double lateness = 0) {
    auto next = std::upper_bound(blocks.begin(), blocks.end(), t, [](double v, const HeardBlock& b) { return v < b.time; });
    if (next == blocks.begin() || next == blocks.end()) return std::numeric_limits<double>::quiet_NaN();
    const HeardBlock& b = *(next - 1);
    if (!b.contiguous()) return std::numeric_limits<double>::quiet_NaN();
    const double length = next->time - b.time;
    if (lateness > 0 && std::abs(length - period) > lateness) return std::numeric_limits<double>::quiet_NaN();
    return (static_cast<double>(b.first) + (t - b.time) / length * b.frames) / clipFrequency;
}

// The usual time between two hand-outs (the median).
inline double MedianPeriod(const std::vector<HeardBlock>& blocks) {
    std::vector<double> periods;
    for (size_t i = 1; i < blocks.size(); ++i) periods.push_back(blocks[i].time - blocks[i - 1].time);
    if (periods.empty()) return 0;
    std::nth_element(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2), periods.end());
    return periods[periods.size() / 2];
}

struct Reading {
    double now = 0;       // the device time the frame's audio step used
    double reported = 0;  // the source's time in that frame
};

struct ClockFigures {
    // Frames away from any start or seek (more than `kSettle` after it).
    double meanError = 0;  // reported - heard, ms; negative: behind (a steady lag)
    double p99Error = 0;   // of |reported - heard|, ms
    double maxError = 0;
    int steadyReadings = 0;
    int backwardSteps = 0;  // the report went back, away from a seek
    // Frames within `kSettle` after a start or a seek, against the steady mean error.
    double overshoot = 0;     // most the report ran ahead, ms (readings off by the seek excluded)
    int framesToSettle = 0;   // most frames any jump took until the error stayed within 0.5 ms
    int framesOffBySeek = 0;  // readings more than 100 ms away from the audio heard
    int mostJumpsPerSeek = 0; // steps more than 5 ms longer or shorter than their frame, after one jump
    int lateReadings = 0;     // left out: the device was woken off its period (see HeardAt)

    static constexpr double kSettle = 0.5;     // seconds
    static constexpr double kLateness = 0.00025;  // seconds off the usual period
};

// `jumps`: the device times of every start and seek (the call, on the main thread).
inline ClockFigures Evaluate(const std::vector<HeardBlock>& blocks, const std::vector<Reading>& readings, const std::vector<double>& jumps,
                             int clipFrequency) {
    ClockFigures f;
    auto jumpOf = [&](double t) {  // index of the last jump at or before t, within kSettle; -1: none
        int found = -1;
        for (size_t j = 0; j < jumps.size(); ++j) {
            if (jumps[j] <= t && t - jumps[j] <= ClockFigures::kSettle) found = static_cast<int>(j);
        }
        return found;
    };
    std::vector<double> errors(readings.size(), std::numeric_limits<double>::quiet_NaN());
    std::vector<bool> late(readings.size(), false);
    std::vector<double> abs;
    double sum = 0;
    const double period = MedianPeriod(blocks);
    for (size_t i = 0; i < readings.size(); ++i) {
        const Reading& r = readings[i];
        const double heard = HeardAt(blocks, r.now, clipFrequency, period, ClockFigures::kLateness);
        if (!std::isnan(heard)) {
            errors[i] = (r.reported - heard) * 1000.0;
        } else if (!std::isnan(HeardAt(blocks, r.now, clipFrequency))) {
            late[i] = true;
            ++f.lateReadings;
        }
        if (jumpOf(r.now) >= 0) continue;
        if (i > 0 && r.reported < readings[i - 1].reported - 1e-6 && jumpOf(readings[i - 1].now) < 0 &&
            std::none_of(jumps.begin(), jumps.end(), [&](double j) { return j > readings[i - 1].now && j <= r.now; })) {
            ++f.backwardSteps;
        }
        if (std::isnan(errors[i])) continue;
        sum += errors[i];
        abs.push_back(std::abs(errors[i]));
    }
    f.steadyReadings = static_cast<int>(abs.size());
    if (!abs.empty()) {
        std::sort(abs.begin(), abs.end());
        f.meanError = sum / static_cast<double>(abs.size());
        f.p99Error = abs[std::min(abs.size() - 1, abs.size() * 99 / 100)];
        f.maxError = abs.back();
    }
    std::vector<int> settle(jumps.size(), 0), steps(jumps.size(), 0), count(jumps.size(), 0);
    for (size_t i = 0; i < readings.size(); ++i) {
        const int j = jumpOf(readings[i].now);
        if (j < 0) continue;
        ++count[j];
        const bool stepAfterJump = i > 0 && !late[i] && !late[i - 1] && (jumpOf(readings[i - 1].now) == j || readings[i - 1].now < jumps[j]);
        if (stepAfterJump &&
            std::abs((readings[i].reported - readings[i - 1].reported) - (readings[i].now - readings[i - 1].now)) > 0.005) {
            ++steps[j];
        }
        if (std::isnan(errors[i])) continue;
        const double e = errors[i] - f.meanError;
        if (std::abs(e) > 100.0) {
            ++f.framesOffBySeek;
            settle[j] = count[j];
            continue;
        }
        f.overshoot = std::max(f.overshoot, e);
        if (std::abs(e) > 0.5) settle[j] = count[j];
    }
    for (size_t j = 0; j < jumps.size(); ++j) {
        f.framesToSettle = std::max(f.framesToSettle, settle[j]);
        f.mostJumpsPerSeek = std::max(f.mostJumpsPerSeek, steps[j]);
    }
    return f;
}

enum class FramePattern { Steady, Jittered, Hitched };

inline const char* Name(FramePattern p) {
    switch (p) {
        case FramePattern::Steady: return "steady";
        case FramePattern::Jittered: return "jittered";
        case FramePattern::Hitched: return "hitched";
    }
    return "?";
}

// Frame lengths: 60 a second; jittered 10..24 ms; hitched steady with a 80..250 ms stall about
// every two seconds.
class FrameTimes {
public:
    explicit FrameTimes(FramePattern pattern, uint32_t seed = 7) : pattern(pattern), gen(seed) {}
    double Next() {
        switch (pattern) {
            case FramePattern::Steady: return 1.0 / 60;
            case FramePattern::Jittered: return std::uniform_real_distribution<double>(0.010, 0.024)(gen);
            case FramePattern::Hitched:
                if (std::uniform_int_distribution<int>(0, 119)(gen) == 0) return std::uniform_real_distribution<double>(0.08, 0.25)(gen);
                return 1.0 / 60;
        }
        return 1.0 / 60;
    }

private:
    FramePattern pattern;
    std::mt19937 gen;
};

struct Seek {
    double at;      // seconds after the start
    double target;  // clip seconds
};

struct ClockRun {
    bool opened = false;  // false: the driver is not available here
    std::vector<HeardBlock> heard;
    std::vector<Reading> readings;
    std::vector<double> jumps;
    int clipFrequency = 0;
    ClockFigures Figures() const { return Evaluate(heard, readings, jumps, clipFrequency); }
};

// What a run plays: a position track of `trackFrames` frames at 48 kHz. `start` begins playing
// it, `seek` moves it (track seconds), `time` is what it reports.
struct ClockSubject {
    int64_t trackFrames = 0;
    std::function<void()> start;
    std::function<void(double)> seek;
    std::function<double()> time;
};

// Plays `subject` on the real SDL device with `driver` ("dummy", "disk") for `seconds` of real
// time, a frame at a time in `pattern`, seeking as asked, and records what was reported and what
// was heard. Needs a world on the system clock (Engine::Init with a SystemClock).
inline ClockRun RunOnSdlDriver(const char* driver, FramePattern pattern, double seconds, const std::vector<Seek>& seeks,
                               const ClockSubject& subject) {
    ClockRun run;
    setenv("SDL_AUDIODRIVER", driver, 1);
    const auto diskFile = std::filesystem::temp_directory_path() / ("starcue-clock-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    const int rate = 48000;
    HeardLog log(subject.trackFrames, static_cast<size_t>(seconds * rate / 256) + 1024);
    auto device = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice* sdl = device.get();
    sdl->SetBlockTap(log.Tap());
    AudioSettings::SetDevice(std::move(device));
    if (&AudioSettings::device() != sdl || AudioSettings::outputSampleRate() != rate) {
        AudioSettings::SetDevice(std::make_unique<VirtualAudioDevice>());
        std::filesystem::remove(diskFile);
        return run;
    }
    run.opened = true;
    run.clipFrequency = rate;
    FrameTimes frames(pattern);
    Engine::RunFrame();
    subject.start();
    const double begin = AudioSettings::device().Now();
    run.jumps.push_back(begin);
    size_t nextSeek = 0;
    auto due = std::chrono::steady_clock::now();
    for (;;) {
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frames.Next()));
        std::this_thread::sleep_until(due);
        Engine::RunFrame();
        const double now = AudioSystem::Get().frameTime();
        run.readings.push_back({now, subject.time()});
        if (now - begin >= seconds) break;
        if (nextSeek < seeks.size() && now - begin >= seeks[nextSeek].at) {
            run.jumps.push_back(AudioSettings::device().Now());
            subject.seek(seeks[nextSeek].target);
            ++nextSeek;
        }
    }
    AudioSettings::SetDevice(std::make_unique<VirtualAudioDevice>());  // stops the device thread
    run.heard = log.Blocks();
    std::filesystem::remove(diskFile);
    return run;
}

// The same with an audio source playing a position clip.
inline ClockRun RunOnSdlDriver(const char* driver, FramePattern pattern, double seconds, const std::vector<Seek>& seeks = {}) {
    auto clip = PositionClip(48000, seconds + 20.0);
    auto* source = GameObject::Create("probe")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetClip(clip.get());
    ClockSubject subject{clip->samples(), [source] { source->Play(); }, [source](double t) { source->SetTime(static_cast<float>(t)); },
                         [source] { return static_cast<double>(source->time()); }};
    ClockRun run = RunOnSdlDriver(driver, pattern, seconds, seeks, subject);
    Object::DestroyImmediate(source->gameObject());
    return run;
}

}  // namespace engine::testing
