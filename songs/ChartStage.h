#pragma once
// What the chart data needs of the stage a chart is loaded for: its charts per difficulty, its
// note mapping (side conversion of the extra lanes and remapping rows) and its voice windows.
// The stage record implements it; a chart loaded without a stage uses none of this.
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/storage/TextAsset.h"

namespace starcue {

struct BoxBaseData;

class IChartStage {
public:
    virtual ~IChartStage() = default;

    // One chart per difficulty, easy, normal, hard, hell (`noteDatas`); entries may be none.
    virtual std::span<const engine::Ref<engine::TextAsset>> ChartTexts() const = 0;

    // Whether the stage has a note mapping record, and its two side-conversion flags.
    virtual bool HasNoteMapping() const = 0;
    virtual bool IsConvertBfToOpId4_7() const = 0;
    virtual bool IsConvertOpToBfId4_7() const = 0;
    // Looks up the mapping row for these as-read values (`NoteMappingData::FindMapping`) and,
    // when there is one, applies it to `note` (`NoteMappingItem::ApplyTo`). False without a row.
    virtual bool ApplyNoteMapping(int noteId, const std::string& tag, bool ownSide, BoxBaseData& note) const = 0;

    // Beats before and after a chart note in which a voice note is matched to it.
    virtual float VoiceBpmBefore() const = 0;
    virtual float VoiceBpmAfter() const = 0;
};

}  // namespace starcue
