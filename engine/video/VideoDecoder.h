#pragma once
// Engine-internal: decodes one video on its own thread with FFmpeg, a few frames ahead of the
// time the player asks for, and seeks on request. Frames come out as RGBA8. When asked for sound,
// the sound track is decoded too, resampled to the output's rate, and kept about a second ahead
// in an audio stream for the mixer; a seek restarts that stream at the new time. All calls are
// from the main thread; FFmpeg's headers stay in the .cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioStream;

struct VideoInfo {
    double length = 0;      // seconds; 0 when the file does not say
    double frameRate = 0;   // frames per second
    int64_t frameCount = 0;
    int width = 0;
    int height = 0;
    bool hasSound = false;  // a sound track is decoded (only when asked for)
};

struct DecodedFrame {
    double pts = 0;  // seconds from the start of the video
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class VideoDecoder {
public:
    enum class State { Opening, Ready, Failed };

    // Starts opening `source`: a local path or an http(s) address. With `soundRate` above 0 its
    // sound track (if any) is decoded at that sample rate.
    explicit VideoDecoder(std::string source, int soundRate = 0);
    ~VideoDecoder();  // stops the thread (aborting any network wait)
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    State state() const;
    VideoInfo info() const;       // once Ready
    std::string error() const;    // once Failed
    bool WaitOpened(double timeoutSeconds);

    // The decoded sound track, once Ready; none for a silent video.
    std::shared_ptr<AudioStream> sound() const;

    // Starts a seek; frames after it come from `time` on, and the sound restarts at `time`.
    // Returns its number.
    uint64_t Seek(double time);
    uint64_t seeksDone() const;   // number of the last finished seek

    // The latest decoded frame at or before `time` not handed out yet.
    bool TakeFrame(double time, DecodedFrame& out);
    // Blocks until the frame showing at `time` is decoded (or the stream ended, or an error), or
    // the time-out passed. False on time-out.
    bool WaitForFrame(double time, double timeoutSeconds);
    bool endOfStream() const;
    // What the decoding thread noticed since the last call: (is error, text).
    std::vector<std::pair<bool, std::string>> TakeMessages();
    double lastFrameEnd() const;  // end time of the last frame decoded before the stream ended

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// How a player's address opens: the path or address FFmpeg gets and the protocols it may use.
struct VideoSource {
    std::string location;   // what FFmpeg opens
    std::string protocols;  // its protocol whitelist
    std::string error;      // set when the address cannot be used
};
VideoSource ResolveVideoSource(const std::string& urlOrPath);

}  // namespace engine
