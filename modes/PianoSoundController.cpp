#include "modes/PianoSoundController.h"

#include "engine/core/Engine.h"

namespace starcue {

namespace {
struct VoicePlayerState final : engine::FrameSystem {
    int sampleRate = 48000;
    float minLength = 0.f;
};
}  // namespace

void PianoSoundController::PlaySound(const BoxBaseData& /*note*/, Character* /*singer*/, int /*lane*/) {}

void PianoSoundController::Init() {}

float PianoSoundController::minLength() { return engine::Engine::System<VoicePlayerState>().minLength; }

void PianoSoundController::SetMinLength(float seconds) { engine::Engine::System<VoicePlayerState>().minLength = seconds; }

int PianoSoundController::sampleRate() { return engine::Engine::System<VoicePlayerState>().sampleRate; }

void PianoSoundController::SetSampleRate(int rate) { engine::Engine::System<VoicePlayerState>().sampleRate = rate; }

}  // namespace starcue
