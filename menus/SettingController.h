#pragma once
// Only what the chart data needs so far; its own issue fills it in.
// The settings screen and the stored play settings it edits.

namespace starcue {

class SettingController {
public:
    // Crowded notes are combined on easy and normal: the stored int "is_combine_note"
    // (default 1) is above 0.
    static bool IsCombineNote();
};

}  // namespace starcue
