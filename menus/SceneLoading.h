#pragma once
// The opaque loading screen shown across scene changes. While shown, its percentage creeps from
// 0 towards 99 by itself (by 0 on most frames, 1 to 5 on the others) unless a caller wrote its
// own text, which then stays for the life of the overlay. Made from the packaged template
// "SceneLoadingCanvas" on first use and kept for the whole process; lower folders reach it
// through ISceneLoading.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/ScreenServices.h"

namespace engine {
class Font;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace starcue {

// The creeping percentage of both loading overlays: one entry drawn per frame, added until 99.
inline constexpr std::array<int, 18> kLoadingProgressSteps{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
int NextLoadingProgress(int progress);

class SceneLoading final : public engine::Component, public ISceneLoading {
    ENGINE_COMPONENT(SceneLoading)

public:
    // The overlay in use, made from its template when there is none.
    static SceneLoading* Instance();

    void StartLoading() override;
    // 100 %, then `onHide`, and after `animTime` seconds the overlay is hidden.
    void EndLoading() override;
    // Shows `text` instead of the percentage from now on, in the current language's font.
    void ShowCustomLoadingText(const std::string& text);
    bool isShown() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> loadingImage;  // may be none
    std::vector<std::shared_ptr<engine::Sprite>> loadingSprites;
    engine::SceneEvent<> onHide;
    float animTime = 0.2f;

    int progress = 0;
    std::string progressSuffix = "%";
    bool isCustomText = false;

private:
    void WriteProgress();
    engine::Routine HideRoutine();

    std::shared_ptr<engine::Font> ownFont;
};

}  // namespace starcue
