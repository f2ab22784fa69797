/*
 * Hands out the voice player held in an engine frame system, so callers of `ins()` share the note
 * length and sample rate stored there.
 */
#include "modes/PianoSoundController.h"

#include "engine/core/Engine.h"

namespace starcue {

namespace {
struct VoicePlayerSlot final : engine::FrameSystem {
    PianoSoundController player;
};
}  // namespace

PianoSoundController& PianoSoundController::ins() { return engine::Engine::System<VoicePlayerSlot>().player; }

void PianoSoundController::PlaySound(const BoxBaseData& /*note*/, CharacterBase* /*singer*/, int /*lane*/) {}

void PianoSoundController::Init() {}

}  // namespace starcue
