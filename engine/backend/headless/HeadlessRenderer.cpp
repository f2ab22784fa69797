/*
 * Copies presented draw lists into a bounded queue owned by the engine's own instance, dropping
 * the oldest when it is full.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

HeadlessRenderer& HeadlessRenderer::Install(size_t framesKept) {
    auto& r = Engine::System<HeadlessRenderer>();
    r.SetFramesKept(framesKept);
    RenderSystem::SetBackend(&r);
    return r;
}

void HeadlessRenderer::SetFramesKept(size_t count) {
    // A count of 0 becomes 1, so after one Present last() has a frame to return.
    keep = std::max<size_t>(count, 1);
    while (kept.size() > keep) kept.pop_front();
}

void HeadlessRenderer::Present(const DrawList& frame) {
    if (kept.size() >= keep) kept.pop_front();
    kept.push_back(frame);
    ++recorded;
}

const DrawList& HeadlessRenderer::last() const { return kept.empty() ? empty : kept.back(); }

}  // namespace engine
