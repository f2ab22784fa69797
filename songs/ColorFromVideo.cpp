/*
 * Start picks one of two coroutines: with a filled colour list it plays the timeline back, and
 * with an empty one it records, in developer builds only. Playback polls the video's time once a
 * frame and moves playbackIndex along the two parallel lists. Recording is driven by the player's
 * frame event instead: a frame is averaged, compared with the last kept colour and appended to the
 * same lists. Both ways end in Tint, so the sprite also follows the video while recording.
 */
#include "songs/ColorFromVideo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/video/VideoPlayer.h"

namespace starcue {

void ColorFromVideo::Start() {
    if (Colors.size() != ColorTimes.size()) {
        engine::Log::Error("ColorFromVideo " + gameObject()->name + ": " + std::to_string(Colors.size()) + " colours but " +
                           std::to_string(ColorTimes.size()) + " times; the extra entries are ignored");
    }
    if (!Colors.empty()) {
        StartCoroutine(Playback());
        return;
    }
#if STARCUE_DEV_TOOLS
    StartCoroutine(Recording());
#endif
}

void ColorFromVideo::OnDestroy() {
#if STARCUE_DEV_TOOLS
    // A negative frameListener means nothing was registered, which is the case in playback.
    if (videoPlayer && frameListener >= 0) videoPlayer->frameReady.RemoveListener(frameListener);
    frameListener = -1;
#endif
}

engine::Color ColorFromVideo::AverageColor(const engine::VideoFrameBuffer& frame) {
    // Four bytes a pixel. Taking the smaller of the stated size and the bytes present keeps the
    // loop inside a short buffer, and a negative size counts as 0.
    const size_t pixels = std::min(static_cast<size_t>(std::max(frame.width, 0)) * static_cast<size_t>(std::max(frame.height, 0)),
                                   frame.pixels.size() / 4);
    if (pixels == 0) return engine::Color::black();
    uint64_t sum[3] = {0, 0, 0};
    for (size_t i = 0; i < pixels; ++i) {
        for (size_t c = 0; c < 3; ++c) sum[c] += frame.pixels[i * 4 + c];
    }
    // The integer division does the cut: a sum of 301 over 2 pixels gives 150, then 150 / 255.
    auto channel = [&](size_t c) { return static_cast<float>(sum[c] / pixels) / 255.f; };
    return {channel(0), channel(1), channel(2), 1.f};
}

bool ColorFromVideo::RecordColor(engine::Color color, double videoTime) {
    // Compared in whole colour steps: a float difference of exactly the threshold may come out a
    // hair above it.
    auto steps = [](float a, float b) { return std::round(std::abs(a - b) * 255.f); };
    // With a threshold of 5, a channel going from 100 to 105 is dropped and 106 is kept. lastColor
    // moves only on a kept colour, so a slow drift of 100, 103, 106 still adds up to an entry.
    const bool changed = steps(color.r, lastColor.r) > deltaColorChange || steps(color.g, lastColor.g) > deltaColorChange ||
                         steps(color.b, lastColor.b) > deltaColorChange;
    if (!changed) return false;
    lastColor = color;
    Colors.push_back(color);
    ColorTimes.push_back(videoTime);
    Tint(color);
    return true;
}

size_t ColorFromVideo::EntryCount() const { return std::min(Colors.size(), ColorTimes.size()); }

bool ColorFromVideo::PlaybackStep(double videoTime) {
    const size_t count = EntryCount();
    if (count == 0 || !(videoTime < ColorTimes[count - 1])) return false;
    // After a jump the entries are caught up one per call: with times 1, 2 and 9 and the video at
    // 3, the first call applies entry 0 and the second entry 1.
    if (playbackIndex < count && videoTime > ColorTimes[playbackIndex]) {
        Tint(Colors[playbackIndex]);
        ++playbackIndex;
    }
    return true;
}

void ColorFromVideo::Tint(engine::Color color) {
    if (targetSpriteRenderer) targetSpriteRenderer->color = color;
}

engine::Routine ColorFromVideo::Playback() {
    playbackIndex = 0;
    while (videoPlayer && PlaybackStep(videoPlayer->time())) co_await engine::WaitForNextFrame{};
}

#if STARCUE_DEV_TOOLS
engine::Routine ColorFromVideo::Recording() {
    while (videoPlayer && !videoPlayer->isPrepared()) co_await engine::WaitForNextFrame{};
    // The wait also ends when the player is gone, so it is tested again before use.
    if (!videoPlayer) co_return;
    videoPlayer->sendFrameReadyEvents = true;
    engine::Ref<ColorFromVideo> self(this);
    frameListener = videoPlayer->frameReady.AddListener([self](engine::VideoPlayer* player, int64_t) {
        if (self) self->OnFrameReady(player);
    });
    engine::Log::Info("Playing Video");
    while (videoPlayer && videoPlayer->isPlaying()) {
        engine::Log::Warning("Video Time: " + std::to_string(static_cast<int64_t>(std::floor(videoPlayer->time()))));
        co_await engine::WaitForNextFrame{};
    }
    engine::Log::Info("Done Playing Video");
}

void ColorFromVideo::OnFrameReady(engine::VideoPlayer* player) {
    const engine::VideoFrameBuffer* frame = player ? player->texture() : nullptr;
    if (frame) RecordColor(AverageColor(*frame), player->time());
}
#endif

void ColorFromVideo::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("videoPlayer", videoPlayer);
    r.Field("rend", rend);
    r.Field("targetSpriteRenderer", targetSpriteRenderer);
    r.Field("deltaColorChange", deltaColorChange);
    r.Field("Colors", Colors);
    r.Field("ColorTimes", ColorTimes);
}

}  // namespace starcue
