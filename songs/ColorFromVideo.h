#pragma once
// Tints a sprite with the colours of a playing video, from a colour timeline recorded from the
// same video beforehand: colour i applies from video time ColorTimes[i] on. Developer builds
// record the timeline when it is empty (an authoring aid: play the video once, then keep the
// lists in the scene); playback applies at most one entry per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
class Routine;
class SpriteRenderer;
class VideoPlayer;
struct VideoFrameBuffer;
}  // namespace engine

namespace starcue {

class ColorFromVideo : public engine::Component {
    ENGINE_COMPONENT(ColorFromVideo)

public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    // The frame's mean colour: each channel's mean of 8-bit values, cut to a whole step, over
    // 255; alpha 1. Black for an empty frame.
    static engine::Color AverageColor(const engine::VideoFrameBuffer& frame);
    // Recording: keeps `color` at `videoTime` (and tints the sprite with it) when some channel
    // moved more than deltaColorChange steps from the last kept colour. True when kept.
    bool RecordColor(engine::Color color, double videoTime);
    // Playback, once a frame: applies the next entry when the video is past its time. False
    // once the video reached the last recorded time (or there is nothing to play).
    bool PlaybackStep(double videoTime);

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Renderer> rend;  // shows the video; the scene wires the picture to it
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;  // may be none
    float deltaColorChange = 5.f;  // 0..255 colour steps
    std::vector<engine::Color> Colors;
    std::vector<double> ColorTimes;  // video seconds, one per colour

private:
    size_t EntryCount() const;
    void Tint(engine::Color color);
    engine::Routine Playback();
#if STARCUE_DEV_TOOLS
    engine::Routine Recording();
    void OnFrameReady(engine::VideoPlayer* player);
    int frameListener = -1;
#endif

    engine::Color lastColor{0.f, 0.f, 0.f, 0.f};
    size_t playbackIndex = 0;
};

}  // namespace starcue
