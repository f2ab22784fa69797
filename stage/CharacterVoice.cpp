// A singer's own voice: chart notes sung through its sound font.
#include "songs/BoxBaseData.h"
#include "songs/VoicePlayer.h"
#include "stage/Character.h"

namespace starcue {

void Character::Sing(const BoxBaseData& note) {
    if (!HasVoiceData()) return;
    int lane = ((note.note_id % 4) + 4) % 4;  // an id of -1 (no lane) must not give a negative lane
    IVoicePlayer::Sing(note, this, lane);
}

}  // namespace starcue
