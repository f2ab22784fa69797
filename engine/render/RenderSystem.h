#pragma once
// The world's renderer: keeps the live cameras, renderers, sprite masks and canvases, brings
// canvases up to date every frame (scaling, layout) and, when a backend is installed or a test
// asks, builds the frame's draw list and hands it over. Runs in the Render frame phase.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;
class RenderBackend;
class SkeletonRig;
class SpriteMask;

class RenderSystem final : public FrameSystem {
public:
    static RenderSystem& Get();

    // The backend that draws each frame (none: frames are not built unless captured).
    static void SetBackend(RenderBackend* backend);
    static RenderBackend* backend();
    // Brings canvases up to date and builds the frame as it stands now.
    static const DrawList& Capture();
    // The frame built last (by the Render phase or by Capture).
    static const DrawList& lastFrame();

    // Interface graphics under a screen point that take pointer events, topmost first.
    static std::vector<Graphic*> RaycastGraphics(Vector2 screenPoint);
    // Scales canvases to the screen and runs the layout hooks (also done each frame).
    static void UpdateCanvases();
    // Raised before canvases are drawn or hit-tested: layout groups rebuild here.
    static Event<>& willRenderCanvases();

    void OnPhase(FramePhase phase) override;

    // Engine side: registration by the components themselves.
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(SpriteMask* m);
    void Remove(SpriteMask* m);
    void Add(Canvas* c);
    void Remove(Canvas* c);
    std::vector<Camera*> SortedCameras() const;
    const std::vector<Canvas*>& canvases() const { return canvasList; }

    // Per-world display and project settings behind Screen, QualitySettings and SortingLayer.
    struct ScreenState {
        int width = 720, height = 1280;
        float dpi = 320.f;
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        bool safeAreaSet = false;
        Rect safeArea;
        std::vector<Resolution> modes{{720, 1280, 60}};
        bool fullScreen = false;
        bool platformControlled = false;
        std::optional<Resolution> requested;
        Event<int, int> resized;
        int qualityLevel = 2;
        int vSyncCount = 0;
    } screen;
    std::vector<std::string> sortingLayers{"Default"};  // drawing order
    std::vector<int> sortingLayerIds{0};                // id of each, same order
    int nextSortingLayerId = 1;

private:
    void Build(DrawList& out);
    void BuildCamera(DrawList& out, Camera& camera, int index);
    void DrawCanvas(DrawList& out, Canvas& canvas, int cameraIndex);

    std::vector<Renderer*> renderers;
    std::vector<SkeletonRig*> rigs;  // also in renderers
    std::vector<Camera*> cameraList;
    std::vector<SpriteMask*> masks;
    std::vector<Canvas*> canvasList;
    RenderBackend* currentBackend = nullptr;
    DrawList frame;
    Event<> canvasHook;
    bool updatingCanvases = false;
};

}  // namespace engine
