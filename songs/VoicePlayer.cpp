/*
 * Static entry points that look up the provided player anew on each call, so no pointer is kept
 * here and a provider set later is used from the next call on.
 */
#include "songs/VoicePlayer.h"

#include "foundation/ServicePort.h"

namespace starcue {

void IVoicePlayer::Sing(const BoxBaseData& note, CharacterBase* singer, int lane) {
    if (IVoicePlayer* player = ServicePort<IVoicePlayer>::Get()) player->PlaySound(note, singer, lane);
}

void IVoicePlayer::Prepare() {
    if (IVoicePlayer* player = ServicePort<IVoicePlayer>::Get()) player->Init();
}

void IVoicePlayer::SetShortestNote(float seconds) {
    if (IVoicePlayer* player = ServicePort<IVoicePlayer>::Get()) player->SetMinLength(seconds);
}

void IVoicePlayer::SetFontSampleRate(int rate) {
    if (IVoicePlayer* player = ServicePort<IVoicePlayer>::Get()) player->SetSampleRate(rate);
}

}  // namespace starcue
