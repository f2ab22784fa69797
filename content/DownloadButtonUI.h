#pragma once
// The download button of a song or character cell: carries the busy icon the cell shows while
// its item is queued or running. The cells switch the icon and the button themselves.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace starcue {

class DownloadButtonUI final : public engine::Component {
    ENGINE_COMPONENT(DownloadButtonUI)

public:
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("iconLoading", iconLoading);
    }

    engine::Ref<engine::GameObject> iconLoading;
};

}  // namespace starcue
