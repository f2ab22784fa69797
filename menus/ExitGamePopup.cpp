/*
 * Awake wires the two buttons, Update polls the key, and Show and Hide switch the gShow object,
 * doing nothing when it is not set.
 */
#include "menus/ExitGamePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace starcue {

void ExitGamePopup::Awake() {
    // The listener belongs to the button, which may outlive this component, hence the checked Ref.
    engine::Ref<ExitGamePopup> self(this);
    if (btnYes) btnYes->onClick.AddListener([] { engine::Engine::Quit(); });
    if (btnNo) {
        btnNo->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void ExitGamePopup::Update() {
    // Pressing the key while the dialogue is open calls Show again; it does not close it.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Show();
}

void ExitGamePopup::Show() {
    if (gShow) gShow->SetActive(true);
}

void ExitGamePopup::Hide() {
    if (gShow) gShow->SetActive(false);
}

void ExitGamePopup::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("btnYes", btnYes);
    r.Field("btnNo", btnNo);
    r.Field("gShow", gShow);
    r.Method("Show", &ExitGamePopup::Show, this);
    r.Method("Hide", &ExitGamePopup::Hide, this);
}

}  // namespace starcue
