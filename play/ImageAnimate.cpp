/*
 * Steps a sprite list over time and writes the current sprite to the image, the sprite renderer or
 * both. The play calls meet in StartPlaying, which copies the chosen list into currentFrames and
 * resets the clock; Update then advances frameIndex, and ShowFrame does the drawing.
 */
#include "play/ImageAnimate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/AssetField.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace starcue {

void ImageAnimateData::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("spriteList", spriteList);
}

void ImageAnimate::FindTargets() {
    // Looks a target up only while it is unset, so one assigned beforehand is kept.
    if (!image) image = GetComponent<engine::Image>();
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ImageAnimate::Start() {
    FindTargets();
    // Set even without autoPlay, so that Stop and UpdateSprite have frames to show before the
    // first Play.
    currentFrames = spriteList;
    if (autoPlay) StartPlaying(spriteList);
}

void ImageAnimate::Play() { StartPlaying(spriteList); }

void ImageAnimate::Play(const std::string& name) {
    for (const ImageAnimateData& data : dataList) {
        if (data.name == name) {
            StartPlaying(data.spriteList);
            return;
        }
    }
    StartPlaying(spriteList);
}

void ImageAnimate::StartPlaying(const std::vector<std::shared_ptr<engine::Sprite>>& frames) {
    FindTargets();
    currentFrames = frames;
    elapsed = 0.f;
    frameIndex = 0;
    isPlaying = true;
    // Shows frame 0 but leaves frameIndex at 0, so the first step in Update shows it again. That
    // is why it stays for two intervals.
    ShowFrame(0);
}

void ImageAnimate::Stop() {
    isPlaying = false;
    const int count = static_cast<int>(currentFrames.size());
    if (count == 0) return;
    ShowFrame(count - 1);
    frameIndex = count - 1;
}

void ImageAnimate::UpdateSpriteList(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    spriteList = sprites;
    StartPlaying(spriteList);
}

void ImageAnimate::UpdateSprite(int index) { ShowFrame(index); }

void ImageAnimate::ShowFrame(int index) {
    const int count = static_cast<int>(currentFrames.size());
    if (count == 0) return;
    // The second modulo handles negative indexes: with 3 frames, -1 gives (-1 + 3) % 3 = 2, and 4
    // gives 1.
    const int at = ((index % count) + count) % count;
    const std::shared_ptr<engine::Sprite>& frame = currentFrames[static_cast<size_t>(at)];
    if (image) image->sprite = frame;
    if (spriteRenderer) spriteRenderer->sprite = frame;
}

void ImageAnimate::Update() {
    const int count = static_cast<int>(currentFrames.size());
    if (count == 0 || (!image && !spriteRenderer) || timeChange <= 0.f || !isPlaying) return;
    if (!isLoop && frameIndex > count) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed <= timeChange) return;
    // Subtracts instead of clearing, so the time left over counts towards the next frame. One
    // update advances at most one frame, however long it took.
    elapsed -= timeChange;
    ShowFrame(frameIndex);
    // In a loop the index keeps growing past the list, and ShowFrame wraps it.
    ++frameIndex;
    if (!isLoop && frameIndex >= count) isPlaying = false;
}

void ImageAnimate::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("spriteList", spriteList);
    r.Field("dataList", dataList);
    r.Field("timeChange", timeChange);
    r.Field("isLoop", isLoop);
    r.Field("autoPlay", autoPlay);
    r.Method("Play", static_cast<void (ImageAnimate::*)()>(&ImageAnimate::Play), this);
    r.Method("Stop", &ImageAnimate::Stop, this);
    r.Method("UpdateSprite", &ImageAnimate::UpdateSprite, this);
}

}  // namespace starcue
