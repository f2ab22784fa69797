#pragma once
// The on-screen frame-rate counter with the game's version. It lives with the songs rather than
// the foundation because it reads the settings of menus/.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Text.h"

namespace starcue {

class FpsCounter : public engine::Component {
    ENGINE_COMPONENT(FpsCounter)

public:
    static inline engine::Ref<FpsCounter> ins;  // the counter that woke last

    engine::Ref<engine::Text> _fpsText;
    float _hudRefreshRate = 1.f;
    bool isShown = true;
    float nextRefreshTime = 0.f;

    // Shows or hides the text; a hidden counter stops refreshing it.
    void ShowFPS(bool show);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
