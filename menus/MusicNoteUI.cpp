/*
 * Drives a note from its controller's clock, speed and offset; SetInfo has to bind the controller
 * first, as an unbound note stays still.
 */
#include "menus/MusicNoteUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "menus/SettingMusicDelayController.h"

namespace starcue {

void MusicNoteUI::Update() {
    // IsMoving comes first because it also rules out a null controller.
    if (IsMoving() && controller->IsMusicPlaying()) transform()->Translate({0.f, -controller->timeLineSpeed * engine::Time::deltaTime(), 0.f});
}

void MusicNoteUI::SetInfo(SettingMusicDelayController* owner, int noteId, float noteStartTime, float x, float y, float z) {
    controller.Reset(owner);
    id = noteId;
    startTime = noteStartTime;
    transform()->SetLocalPosition({x, y, z});
    if (offsetTimeText) offsetTimeText->text.clear();
    isTouched = false;
}

bool MusicNoteUI::IsMoving() const {
    if (isTouched || !controller) return false;
    // Start 10 s, offset 200 ms and timeMoving 2 s: falling begins at 10 + 0.2 - 2 = 8.2 s.
    return controller->PlayerTime() >= startTime + controller->offsetTime / 1000.f - controller->timeMoving;
}

void MusicNoteUI::OnTouchedNote() {
    isTouched = true;
    // Without a controller the difference is 0; a late tap gives a positive number.
    const float played = controller ? controller->PlayerTime() : startTime;
    if (offsetTimeText) offsetTimeText->text = SettingMusicDelayController::WholeMsText((played - startTime) * 1000.f);
}

void MusicNoteUI::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("offsetTimeText", offsetTimeText);
}

}  // namespace starcue
