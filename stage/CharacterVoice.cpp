// A singer's own voice: chart notes sung through its sound font.
#include "modes/PianoSoundController.h"
#include "songs/BoxBaseData.h"
#include "stage/Character.h"

namespace starcue {

void Character::Sing(const BoxBaseData& note) {
    if (!HasVoiceData()) return;
    int lane = ((note.note_id % 4) + 4) % 4;  // an id of -1 (no lane) must not give a negative lane
    PianoSoundController::PlaySound(note, this, lane);
}

}  // namespace starcue
