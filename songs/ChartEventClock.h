#pragma once
// What the chart-event handler needs of the running play: whether it is playing, its music
// time, and the chart tempo that turns a time into steps and beats. The play controller (with
// its music clock) implements it and hands it to the stage's handler when the level loads.
#include <span>

#include "songs/BPMInfo.h"

namespace starcue {

class IChartEventClock {
public:
    virtual ~IChartEventClock() = default;

    // The play controller exists and is playing.
    virtual bool IsPlaying() const = 0;
    // The music clock's play time in seconds (`GetCurrentTimePlay`).
    virtual float GetCurrentTimePlay() const = 0;
    // The tempo intervals of the play's chart (`listBPMChanged` of its `LevelData`).
    virtual std::span<const BPMInfo> ChartTempoIntervals() const = 0;
    // The music clock's current tick tempo (`tick.bpm`).
    virtual float TickBpm() const = 0;
};

}  // namespace starcue
