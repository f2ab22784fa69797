#include "modes/PianoSoundController.h"

#include "engine/core/Engine.h"

namespace starcue {

namespace {
struct VoicePlayerState final : engine::FrameSystem {
    int sampleRate = 48000;
};
}  // namespace

void PianoSoundController::PlaySound(const BoxBaseData& /*note*/, Character* /*singer*/, int /*lane*/) {}

int PianoSoundController::sampleRate() { return engine::Engine::System<VoicePlayerState>().sampleRate; }

void PianoSoundController::SetSampleRate(int rate) { engine::Engine::System<VoicePlayerState>().sampleRate = rate; }

}  // namespace starcue
