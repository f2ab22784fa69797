#pragma once
// Engine-internal: PCM that arrives while it plays, for a mixer voice (a video's sound track). A
// decoder thread appends blocks stamped with their media time, the device thread reads. The
// stream keeps its own timeline in media seconds: a block that starts after the end of what is
// buffered is preceded by silence, one that overlaps it is trimmed, so the read position is
// always the media time of the next frame read. A restart (a seek) drops what is buffered and
// opens a new epoch; blocks of an older epoch are dropped. In lock-step runs a read waits for the
// decoder instead of running dry, so headless runs hear exactly the same audio every time.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class AudioStream {
public:
    AudioStream(int frequency, int channels);

    int frequency() const { return rate; }
    int channels() const { return channelCount; }

    // --- producer (any thread) ---
    // `frames` interleaved frames whose first is heard at media time `time`.
    void Append(uint64_t epoch, double time, const float* samples, int64_t frames);
    // Nothing follows the last frame appended in `epoch`.
    void End(uint64_t epoch);
    // Seconds buffered ahead of the reader (no lock).
    double bufferedSeconds() const { return static_cast<double>(available.load(std::memory_order_acquire)) / rate; }
    // Called on the reader's thread, under the stream's lock, when it took frames or found too
    // few: it may wake the producer but must not call the stream.
    void SetDemandListener(std::function<void()> listener);

    // --- the player (main thread) ---
    // Drops what is buffered; the next frame read is at media time `time`, from `epoch` on.
    void Restart(uint64_t epoch, double time);
    // Reads wait up to this long for the decoder instead of running dry (0: never wait).
    void SetLockstep(double maxWaitSeconds);

    // --- reader (the mixer, device thread) ---
    // Copies up to `frames` frames from the read position without taking them; returns how many.
    int64_t Peek(float* out, int64_t frames);
    // Takes `frames` frames (at most what is buffered).
    void Consume(int64_t frames);
    // Makes sure `frames` frames are buffered, waiting in lock-step runs; returns what is.
    int64_t Await(int64_t frames);
    double position() const;  // media seconds of the next frame to read
    bool complete() const;    // nothing more will arrive
    bool ended() const;       // the end was reached: nothing buffered and nothing follows

private:
    int64_t HeadFrames() const { return static_cast<int64_t>(head.size()) / channelCount; }
    int64_t Buffered() const { return HeadFrames() - readFrame; }
    double WriteTime() const { return restartTime + static_cast<double>(headStart + HeadFrames()) / rate; }
    void Published();  // under the lock: after the buffered amount changed

    const int rate;
    const int channelCount;
    mutable std::mutex mutex;
    std::condition_variable arrived;
    uint64_t epoch = 0;
    double restartTime = 0;    // media time of the first frame after the restart
    int64_t headStart = 0;     // frames since the restart before `head` frame 0
    std::vector<float> head;   // buffered frames, interleaved; the reader is at `readFrame`
    int64_t readFrame = 0;
    bool endOfStream = false;
    double maxWait = 0;
    std::atomic<int64_t> available{0};
    std::function<void()> demand;
};

}  // namespace engine
