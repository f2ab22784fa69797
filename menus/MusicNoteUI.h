#pragma once
// One chart note on the tap calibration's time line. An untouched note waits at its start
// height and falls from `timeMoving` seconds before its start time (shifted by the slider's
// offset) so that it reaches height 0 at that time; a tapped note stops and shows how far off
// the tap was. It moves only while the song plays.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace starcue {

class SettingMusicDelayController;

class MusicNoteUI : public engine::Component {
    ENGINE_COMPONENT(MusicNoteUI)

public:
    void Update() override;

    // Binds the note to the screen and chart note `id`, puts it at (x, y, z) and clears it.
    void SetInfo(SettingMusicDelayController* owner, int noteId, float noteStartTime, float x, float y, float z);
    bool IsMoving() const;
    // Marks the note tapped; its label shows the tap's offset in whole milliseconds.
    void OnTouchedNote();

    void Reflect(engine::Reflector& r) override;

    int id = 0;            // index of the chart note
    float startTime = 0;   // s
    engine::Ref<engine::Text> offsetTimeText;
    bool isTouched = false;
    engine::Ref<SettingMusicDelayController> controller;
};

}  // namespace starcue
