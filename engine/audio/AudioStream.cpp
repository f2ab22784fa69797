/*
 * Buffers interleaved PCM between a producer and a reader, with one mutex guarding the queue and
 * its timeline. Append and End feed the queue, Peek copies from it and Consume advances the read
 * position, while Restart empties it under a new epoch. Positions are derived from the restart
 * time plus whole frame counts, so rounding does not build up from block to block.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Media times this close to the end of what is buffered count as contiguous (rounding of
// time stamps); farther off, silence fills the gap or the overlap is cut.
constexpr double kContiguous = 0.002;
// A gap longer than this in the media's sound is not filled frame by frame: the rest is cut.
constexpr double kLongestGap = 60.0;
// Consumed frames are dropped from the front once there are this many seconds of them.
constexpr double kCompactAfter = 1.0;

}  // namespace

AudioStream::AudioStream(int frequency, int channels) : rate(std::max(1, frequency)), channelCount(std::clamp(channels, 1, 8)) {}

void AudioStream::SetDemandListener(std::function<void()> listener) {
    std::lock_guard lock(mutex);
    demand = std::move(listener);
}

void AudioStream::SetLockstep(double maxWaitSeconds) {
    std::lock_guard lock(mutex);
    maxWait = std::max(0.0, maxWaitSeconds);
}

// The caller holds the mutex. Storing the count in the atomic lets bufferedSeconds() read it
// without locking, and the notify makes a waiting Await check its condition again.
void AudioStream::Published() {
    available.store(Buffered(), std::memory_order_release);
    arrived.notify_all();
}

void AudioStream::Restart(uint64_t newEpoch, double time) {
    std::lock_guard lock(mutex);
    epoch = newEpoch;
    restartTime = time;
    headStart = 0;
    head.clear();
    readFrame = 0;
    endOfStream = false;
    Published();
}

void AudioStream::Append(uint64_t forEpoch, double time, const float* samples, int64_t frames) {
    std::lock_guard lock(mutex);
    if (forEpoch != epoch || endOfStream || frames <= 0) return;
    // At 1000 Hz with the write time at 1.005 s, a block stamped 1.008 gets 3 silent frames before
    // it, one stamped 1.002 loses its first 3, and one stamped 1.006 is joined on unchanged.
    const double offset = time - WriteTime();
    if (offset > kContiguous) {
        const auto silence = static_cast<int64_t>(std::llround(std::min(offset, kLongestGap) * rate));
        head.resize(head.size() + static_cast<size_t>(silence * channelCount), 0.f);
    } else if (offset < -kContiguous) {
        const auto overlap = static_cast<int64_t>(std::llround(-offset * rate));
        if (overlap >= frames) return;
        samples += overlap * channelCount;
        frames -= overlap;
    }
    head.insert(head.end(), samples, samples + frames * channelCount);
    Published();
}

void AudioStream::End(uint64_t forEpoch) {
    std::lock_guard lock(mutex);
    if (forEpoch != epoch) return;
    // Later appends of this epoch are refused until a Restart. Publishing matters although the
    // count is unchanged: it ends an Await that would otherwise sit out its timeout.
    endOfStream = true;
    Published();
}

int64_t AudioStream::Peek(float* out, int64_t frames) {
    std::lock_guard lock(mutex);
    const int64_t n = std::clamp<int64_t>(Buffered(), 0, frames);
    if (n > 0) std::memcpy(out, head.data() + readFrame * channelCount, sizeof(float) * static_cast<size_t>(n * channelCount));
    return n;
}

void AudioStream::Consume(int64_t frames) {
    std::lock_guard lock(mutex);
    readFrame += std::clamp<int64_t>(frames, 0, Buffered());
    // Waiting until at least half the queue is consumed means an erase never moves more frames
    // than it drops. Adding readFrame to headStart keeps position() and WriteTime() unchanged.
    if (readFrame >= static_cast<int64_t>(kCompactAfter * rate) && readFrame * 2 >= HeadFrames()) {
        head.erase(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(readFrame * channelCount));
        headStart += readFrame;
        readFrame = 0;
    }
    Published();
    if (demand) demand();
}

int64_t AudioStream::Await(int64_t frames) {
    std::unique_lock lock(mutex);
    if (Buffered() >= frames || endOfStream || maxWait <= 0) return Buffered();
    if (demand) demand();
    // The wait releases the mutex, so a Restart can slip in. Comparing epochs ends the wait then,
    // and the result counts the new epoch's frames, possibly fewer than requested.
    const uint64_t waitingFor = epoch;
    arrived.wait_for(lock, std::chrono::duration<double>(maxWait),
                     [&] { return Buffered() >= frames || endOfStream || epoch != waitingFor; });
    return Buffered();
}

double AudioStream::position() const {
    std::lock_guard lock(mutex);
    return restartTime + static_cast<double>(headStart + readFrame) / rate;
}

bool AudioStream::complete() const {
    std::lock_guard lock(mutex);
    return endOfStream;
}

bool AudioStream::ended() const {
    std::lock_guard lock(mutex);
    return endOfStream && Buffered() == 0;
}

}  // namespace engine
