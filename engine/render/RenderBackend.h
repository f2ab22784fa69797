#pragma once
// What draws a finished frame: the SDL window, an off-screen surface, or a recorder for tests.
namespace engine {

struct DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace engine
