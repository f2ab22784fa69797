#pragma once
// A frame animator for sprite lists on an interface image or a sprite renderer of the same
// object: the lane press animations of a tap area, the health-bar icons, check boxes, speaker
// expressions. Each frame is shown for `timeChange` seconds; after any start frame 0 stays for
// two intervals. A list that does not loop stops on its last frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace starcue {

struct ImageAnimateData {
    std::string name;
    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    void Reflect(engine::Reflector& r);
};

class ImageAnimate : public engine::Component {
    ENGINE_COMPONENT(ImageAnimate)

public:
    void Play();                         // the default frames
    void Play(const std::string& name);  // the named frame list, else the default frames
    void Stop();                         // shows the last frame
    // Replaces the default frames and plays them.
    void UpdateSpriteList(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void UpdateSprite(int index);  // shows frame index mod the frame count

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<std::shared_ptr<engine::Sprite>> spriteList;
    std::vector<ImageAnimateData> dataList;
    float timeChange = 0.f;  // seconds a frame; no animation while not above 0
    bool isLoop = true;
    bool autoPlay = true;

    std::vector<std::shared_ptr<engine::Sprite>> currentFrames;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float elapsed = 0.f;
    int frameIndex = 0;
    bool isPlaying = false;

private:
    void FindTargets();
    void StartPlaying(const std::vector<std::shared_ptr<engine::Sprite>>& frames);
    void ShowFrame(int index);
};

}  // namespace starcue
