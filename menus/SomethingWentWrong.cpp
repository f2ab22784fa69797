/*
 * Puts the warning into the label and switches the box's own game object on until Hide switches it
 * off; with no label assigned, the box still opens, keeping whatever text it had.
 */
#include "menus/SomethingWentWrong.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"

namespace starcue {

void SomethingWentWrong::ShowWarning(const std::string& text) {
    if (txtContent) txtContent->text = text;
    gameObject()->SetActive(true);
}

void SomethingWentWrong::Hide() { gameObject()->SetActive(false); }

void SomethingWentWrong::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("txtContent", txtContent);
    r.Method("ShowWarning", &SomethingWentWrong::ShowWarning, this);
    r.Method("Hide", &SomethingWentWrong::Hide, this);
}

}  // namespace starcue
