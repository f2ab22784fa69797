#pragma once
// A button that opens a web address: its own `url`, or the text field of GameConfig named by
// `gameConfigNameUrl`, or the remote text value named by `remoteConfigNameUrl` (with the
// address so far as its default). Addresses from configuration can be overwritten remotely, so
// only an https address is opened (ConfiguredAddress); every click plays the click sound.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace starcue {

class ButtonController final : public engine::Component {
    ENGINE_COMPONENT(ButtonController)

public:
    void OnClick();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    std::string url;
    std::string gameConfigNameUrl;
    std::string remoteConfigNameUrl;

private:
    engine::Ref<engine::Button> button;
};

}  // namespace starcue
