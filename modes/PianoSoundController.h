#pragma once
// Only what the singers need so far; its own issue fills it in.
// The voice player: sings chart notes through a singer's sound font. One per running world;
// the modes provide it to the folders below as their voice player (songs/VoicePlayer.h).
#include "songs/VoicePlayer.h"

namespace starcue {

class PianoSoundController final : public IVoicePlayer {
public:
    // The running world's voice player.
    static PianoSoundController& ins();

    // Sings `note` as `singer` on `lane`; silent until the voice player is built.
    void PlaySound(const BoxBaseData& note, CharacterBase* singer, int lane) override;
    // Readies the voice player for a song (its source pool once the player is built).
    void Init() override;
    void SetMinLength(float seconds) override { minLength = seconds; }
    void SetSampleRate(int rate) override { sampleRate = rate; }

    float minLength = 0.f;   // the shortest voice note it plays, seconds
    int sampleRate = 48000;  // of the sound-font clip in use
};

}  // namespace starcue
