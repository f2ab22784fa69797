#pragma once
// What both latency calibration screens do when they open and close. They may open over a
// paused play: the play's stage is hidden and time runs while the screen shows, and the play
// is left paused as it was when the screen closes. Menu music pauses for the click and the song.
namespace starcue {

class LatencyCalibration {
public:
    LatencyCalibration() = delete;

    // Pauses the menu music and sets a paused play aside; true when the menu music was playing.
    static bool Enter();
    // Refreshes the settings screen's latency text, resumes the menu music when it was playing,
    // and shows a paused play's stage again with time stopped.
    static void Leave(bool wasMenuMusicPlaying);
};

}  // namespace starcue
