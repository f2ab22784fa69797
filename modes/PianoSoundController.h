#pragma once
// Only what the singers need so far; its own issue fills it in.
// The voice player: sings chart notes through a singer's sound font.

namespace starcue {

class Character;
struct BoxBaseData;

class PianoSoundController {
public:
    PianoSoundController() = delete;

    // Sings `note` as `singer` on `lane`; silent until the voice player is built.
    static void PlaySound(const BoxBaseData& note, Character* singer, int lane);
    // Readies the voice player for a song (its source pool once the player is built).
    static void Init();
    // The shortest voice note it plays, seconds; shorter notes are held this long.
    static float minLength();
    static void SetMinLength(float seconds);
    // The sample rate of the sound-font clip in use (per world).
    static int sampleRate();
    static void SetSampleRate(int rate);
};

}  // namespace starcue
