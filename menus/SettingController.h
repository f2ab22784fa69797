#pragma once
// Only what the chart data, the quality trigger and the frame counter need so far; its own issue
// fills it in.
// The settings screen and the stored play settings it edits.

namespace starcue {

class SettingController {
public:
    // Crowded notes are combined on easy and normal: the stored int "is_combine_note"
    // (default 1) is above 0.
    static bool IsCombineNote();
    // The stored quality level: int "setting_quality", default GameConfig::DEFAULT_QUALITY_LEVEL.
    static int Quality();
    // The frame counter shows: the stored ints "is_show_fps" and "is_show_hud" (default 1) are
    // both above 0.
    static bool IsShowFPSStatus();
};

}  // namespace starcue
