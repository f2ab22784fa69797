#pragma once
// The headless backend's renderer: keeps the draw lists of the last frames instead of drawing
// them, so tests, bot runs and tools can ask what a player would have seen.
#include <deque>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessRenderer final : public FrameSystem, public RenderBackend {
public:
    // The world's recorder, installed as the render backend.
    static HeadlessRenderer& Install(size_t framesKept = 1);

    void Present(const DrawList& frame) override;

    size_t framesRecorded() const { return recorded; }
    const DrawList& last() const;          // an empty list before the first frame
    const std::deque<DrawList>& frames() const { return kept; }  // oldest first
    void SetFramesKept(size_t count);

private:
    std::deque<DrawList> kept;
    size_t keep = 1;
    size_t recorded = 0;
    DrawList empty;
};

}  // namespace engine
