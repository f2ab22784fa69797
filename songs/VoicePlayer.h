#pragma once
// The voice player that sings chart notes through the singers' sound fonts, as the music clock
// and the singers reach it. The modes provide it (see ServicePort.h); without it every voice is
// silent and its settings are dropped, so the folders below run and test on their own.
namespace starcue {

class CharacterBase;
struct BoxBaseData;

class IVoicePlayer {
public:
    virtual ~IVoicePlayer() = default;

    // Sings `note` as `singer` (may be none) on `lane`.
    virtual void PlaySound(const BoxBaseData& note, CharacterBase* singer, int lane) = 0;
    // Readies the player for a play of a stage with voice singers.
    virtual void Init() = 0;
    // The shortest voice note it plays, seconds; shorter notes are held this long.
    virtual void SetMinLength(float seconds) = 0;
    // The sample rate of the sound-font clip in use.
    virtual void SetSampleRate(int rate) = 0;

    // Through the provided player; each does nothing without one.
    static void Sing(const BoxBaseData& note, CharacterBase* singer, int lane);
    static void Prepare();
    static void SetShortestNote(float seconds);
    static void SetFontSampleRate(int rate);
};

}  // namespace starcue
