#pragma once
// Plays a video file or stream into a frame buffer (RGBA8) that the renderer shows, and its sound
// track through the audio output. Decoding runs on an engine thread; every notice is raised on
// the main thread, at the start of a frame.
//
// A video whose sound plays takes its time from that sound as it is heard, the way an audio
// source reports its position, so a video can be a song's clock: the time is the played
// position of the sound track (a seek shows once its sound is heard), and after the sound track
// ends it runs on with the frames. A silent video (no sound track, or audioOutputMode None)
// follows the game's frames (unscaled by default), not the wall clock. Headless runs are exact:
// the player and the output wait for the decoder, so the frames and the sound are exactly the
// ones due. Play before Prepare prepares first and starts once ready. Setting the time seeks; the
// time holds until seekCompleted.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/audio/PlaybackClock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/VideoFrameBuffer.h"

namespace engine {

class AudioSource;
class Camera;
class SourceMixer;
class VideoDecoder;
struct Voice;

class VideoPlayer final : public Component {
    ENGINE_COMPONENT(VideoPlayer)

public:
    enum class TimeUpdateMode { UnscaledGameTime, GameTime };
    // Where the sound track goes: nowhere, straight to the output, or through an audio source
    // (its volume, mute and mixer group apply, each frame). None when the video is prepared
    // leaves the sound undecoded.
    enum class AudioOutputMode { None, Direct, AudioSource };

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare();
    bool isPrepared() const { return prepared; }
    void Play();
    void Pause();
    void Stop();  // back to the start, stays prepared
    bool isPlaying() const { return playing || playRequested; }
    bool isPaused() const { return prepared && !playing && !playRequested; }

    double time() const { return position; }  // seconds
    void SetTime(double seconds);              // the seek: seekCompleted when done
    int64_t frame() const { return shownFrame; }  // index of the frame shown, -1 before the first
    void SetFrame(int64_t index);
    bool canSetTime() const { return prepared; }
    double length() const;
    uint64_t frameCount() const;
    float frameRate() const;
    int width() const;
    int height() const;
    bool hasSound() const { return voice != nullptr; }  // prepared with a sound track that plays

    // The picture; none until the first frame was decoded.
    const VideoFrameBuffer* texture() const { return output.version > 0 ? &output : nullptr; }

    std::string url;             // a file path, "file://...", or an http(s) address
    bool playOnAwake = true;     // plays when enabled with an address set
    bool isLooping = false;
    bool sendFrameReadyEvents = false;
    float playbackSpeed = 1.f;
    TimeUpdateMode timeUpdateMode = TimeUpdateMode::UnscaledGameTime;  // of a silent video
    Ref<Camera> targetCamera;    // the camera that shows the picture in camera render modes
    AudioOutputMode audioOutputMode = AudioOutputMode::Direct;
    Ref<AudioSource> targetAudioSource;  // AudioSource mode; none: the one on this object

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;   // the end was reached (looping or not)
    Event<VideoPlayer*> seekCompleted;
    Event<VideoPlayer*, int64_t> frameReady;  // only with sendFrameReadyEvents
    Event<VideoPlayer*, const std::string&> errorReceived;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class VideoSystem;
    void Step();  // once a frame, from the video system
    void StepPrepare();
    bool StepSeek();
    void Present();
    void SeekInternal(double seconds, bool notify);
    void Fail(const std::string& why);
    void OpenSound();
    void CloseSound();
    void SyncSound();                 // once a frame, before the time moves
    void SetSoundPlaying(bool on);
    float SoundGain() const;
    bool SoundIsClock() const { return voice && !soundEnded; }
    double PictureTime() const;       // where the picture is: a seek's target before its sound is heard
    template <class... A>
    bool Raise(const Event<VideoPlayer*, A...>& event, std::type_identity_t<A>... args);  // false when a handler destroyed it

    std::unique_ptr<VideoDecoder> decoder;
    std::string preparedUrl;
    std::string pendingError;
    bool prepared = false;
    bool playing = false;
    bool playRequested = false;
    bool seekPending = false;
    bool seekNotifies = false;
    uint64_t seekNumber = 0;
    double pendingSeek = -1;
    double position = 0;
    int64_t shownFrame = -1;
    double videoLength = 0;
    double fps = 0;
    int64_t frames = 0;
    int pictureWidth = 0;
    int pictureHeight = 0;
    VideoFrameBuffer output;
    std::shared_ptr<SourceMixer> mixer;
    std::shared_ptr<Voice> voice;     // the sound track's, while prepared with one
    PlaybackClock soundClock;
    bool soundEnded = false;
};

void RegisterVideoComponents();

}  // namespace engine
