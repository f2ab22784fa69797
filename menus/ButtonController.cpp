/*
 * Start hooks the component to the button on its own object, and each click then plays the sound,
 * settles the address and opens it. The sources are tried in order, so a later one overrides an
 * earlier one.
 */
#include "menus/ButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/ConfiguredAddress.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "songs/AudioManager2.h"

namespace starcue {

void ButtonController::Start() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a Ref and tests it, so a click after this component is destroyed does
    // nothing.
    engine::Ref<ButtonController> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void ButtonController::OnClick() {
    AudioManager2::Instance()->PlaySFX("clickText", "", -1.f);
    if (!gameConfigNameUrl.empty()) {
        // A name that GameConfig does not know leaves url as it was.
        if (auto configured = GameConfig::GetTextField(gameConfigNameUrl)) url = *configured;
    }
    if (!remoteConfigNameUrl.empty()) url = IRemoteConfig::RemoteString(remoteConfigNameUrl, url);
    if (!url.empty()) ConfiguredAddress::Open(url);
}

void ButtonController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("url", url);
    r.Field("gameConfigNameUrl", gameConfigNameUrl);
    r.Field("remoteConfigNameUrl", remoteConfigNameUrl);
    r.Method("OnClick", &ButtonController::OnClick, this);
}

}  // namespace starcue
