/*
 * Builds the list of drawing commands for a frame and hands it to the backend in the Render phase.
 * Renderers, cameras, masks and canvases are kept in lists through Add and Remove. Build goes
 * through the cameras in depth order, each sorting its renderers and canvases together and letting
 * them draw into a RenderContext, and then draws the overlay canvases on top. Hit testing walks
 * the canvas trees with the same CanvasWalker as drawing, so clipping and group settings agree
 * between the two. Canvases are fitted to the screen before a list is built.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// Adding an item twice has no effect, so nothing is drawn twice for being registered again.
template <class T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Erasing keeps the order of the rest, which matters for canvases: their stable sorts leave equal
// ones in list order. An item that is not in the list is ignored.
template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

Rect ScreenBox(const Affine& toScreen, const Bounds& b) {
    Vector3 lo = b.min(), hi = b.max();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // The two low bits of i pick the corner: 0 is low x and low y, 1 high x, 2 high y, 3 both.
        // The result is an upright box, so a rotated mask covers the box around it.
        Vector3 s = toScreen.Apply({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, lo.z});
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// a minus b, as up to four disjoint rectangles.
void Subtract(const Rect& a, const Rect& b, std::vector<Rect>& out) {
    if (!a.Overlaps(b)) {
        out.push_back(a);
        return;
    }
    // The strips below and above b take a's full width, and the left and right pieces fill just
    // the height between them, so no two overlap. Cutting (4, 4, 2, 2) out of (0, 0, 10, 10)
    // leaves two strips of 10 by 4 and two pieces of 4 by 2, an area of 96 out of 100.
    float top = std::min(a.yMax(), b.yMax()), bottom = std::max(a.y, b.y);
    if (a.y < b.y) out.push_back({a.x, a.y, a.width, b.y - a.y});
    if (a.yMax() > b.yMax()) out.push_back({a.x, b.yMax(), a.width, a.yMax() - b.yMax()});
    if (a.x < b.x) out.push_back({a.x, bottom, b.x - a.x, top - bottom});
    if (a.xMax() > b.xMax()) out.push_back({b.xMax(), bottom, a.xMax() - b.xMax(), top - bottom});
}

// If the rectangles passed in are disjoint, so are those returned, since each is cut into parts of
// itself.
std::vector<Rect> Minus(std::vector<Rect> region, const Rect& cut) {
    std::vector<Rect> out;
    for (auto& r : region) Subtract(r, cut, out);
    return out;
}

struct MaskInfo {
    Rect screen;
    const SpriteMask* mask;
};

// Screen regions where a masked renderer shows, for this camera.
std::vector<Rect> MaskRegions(const std::vector<MaskInfo>& masks, SpriteMaskInteraction mode, int layerValue, int order, Rect viewport) {
    // The regions must not overlap, because RenderContext draws a command once per region and a
    // translucent sprite would come out darker where two met. With no mask that applies, the
    // inside mode gives no region and so draws nothing, while the outside mode gives the whole
    // viewport.
    std::vector<Rect> region;
    if (mode == SpriteMaskInteraction::VisibleInsideMask) {
        for (auto& m : masks) {
            if (!m.mask->Affects(layerValue, order)) continue;
            std::vector<Rect> pieces{m.screen};
            // Each mask adds just the part not yet covered: masks spanning 0 to 10 and 5 to 15
            // give 0 to 10 and 10 to 15.
            for (auto& existing : region) pieces = Minus(pieces, existing);
            region.insert(region.end(), pieces.begin(), pieces.end());
        }
    } else {
        region.push_back(viewport);
        for (auto& m : masks) {
            if (m.mask->Affects(layerValue, order)) region = Minus(region, m.screen);
        }
    }
    return region;
}

// Either the renderer or the canvas is set, and the other is null. The world affine is filled in
// for renderers alone, as a canvas works out its own when drawn.
struct SortEntry {
    int layer, order;
    float depth;
    int id;
    Renderer* renderer;
    Canvas* canvas;
    Affine world;
};

Affine LocalAffine(const Transform& t) { return Affine::TRS(t.localPosition(), t.localRotation(), t.localScale()); }

Affine CanvasRootAffine(const Canvas& c) {
    // Screen canvases ignore their parents: their root is placed in screen pixels.
    if (c.renderMode == RenderMode::WorldSpace) return WorldAffine(*c.transform());
    return LocalAffine(*c.transform());
}

bool ScreenCanvasOfCamera(const Canvas& c, const Camera& cam) {
    return c.renderMode == RenderMode::ScreenSpaceCamera && c.worldCamera.get() == &cam;
}

// A camera canvas with no camera assigned falls back to being an overlay, so it is still shown.
bool DrawsAsOverlay(const Canvas& c) {
    return c.renderMode == RenderMode::ScreenSpaceOverlay || (c.renderMode == RenderMode::ScreenSpaceCamera && !c.worldCamera);
}

// Walks a canvas tree in drawing order with each object's affine, clip and group alpha.
struct CanvasWalker {
    // Used for the clip boxes of masks. The affine passed to visit leaves it out, so visitors
    // apply the projection themselves.
    Affine toScreen;
    std::function<void(GameObject*, const Affine&, bool hasClip, const Rect& clip, float alpha, bool blocks)> visit;

    // Clip, alpha and blocks are passed by value, so what an object changes reaches itself and its
    // descendants but not its siblings. An inactive object ends the walk for its whole subtree.
    void Walk(GameObject* g, const Affine& world, bool hasClip, Rect clip, float alpha, bool blocks) {
        if (!g->activeInHierarchy()) return;
        for (auto& comp : g->components()) {
            Component* c = comp.get();
            if (!c->IsAlive()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->enabled()) {
                // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. A group that
                // ignores its parents starts afresh with its own alpha.
                alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
            }
        }
        // The object is visited before its own mask is worked out, so a mask clips the children
        // and not the graphic on the same object.
        visit(g, world, hasClip, clip, alpha, blocks);
        Rect own;
        bool masks = false;
        auto* rm = g->GetComponent<RectMask2D>();
        auto* mk = g->GetComponent<Mask>();
        if (((rm && rm->enabled()) || (mk && mk->enabled())) && g->rectTransform()) {
            Rect r = g->rectTransform()->rect();
            Affine m = toScreen * world;
            // The clip is the upright screen box around the four transformed corners, since a clip
            // is a plain Rect. A rotated mask therefore clips to that larger box.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (int i = 0; i < 4; ++i) {
                Vector3 p = m.Apply({i & 1 ? r.xMax() : r.x, i & 2 ? r.yMax() : r.y, 0});
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            own = {x0, y0, x1 - x0, y1 - y0};
            masks = true;
        }
        if (masks) {
            // Nested masks narrow one another. If they do not meet, the clip has no size but
            // hasClip stays true, so the children are clipped away instead of drawn unclipped.
            if (hasClip) {
                float x0 = std::max(own.x, clip.x), y0 = std::max(own.y, clip.y);
                float x1 = std::min(own.xMax(), clip.xMax()), y1 = std::min(own.yMax(), clip.yMax());
                clip = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
            } else {
                clip = own;
            }
            hasClip = true;
        }
        Transform* t = g->transform();
        // Children are walked in sibling order after their parent, so later siblings are drawn
        // over earlier ones.
        for (int i = 0, n = t->childCount(); i < n; ++i) {
            Transform* child = t->GetChild(i);
            Walk(child->gameObject(), world * LocalAffine(*child), hasClip, clip, alpha, blocks);
        }
    }
};

}  // namespace

RenderSystem& RenderSystem::Get() { return Engine::System<RenderSystem>(); }

void RenderSystem::SetBackend(RenderBackend* b) { Get().currentBackend = b; }
RenderBackend* RenderSystem::backend() { return Get().currentBackend; }

// Builds the frame without presenting it, so no backend is needed. The reference is to the shared
// frame, which the next build overwrites.
const DrawList& RenderSystem::Capture() {
    auto& s = Get();
    UpdateCanvases();
    s.Build(s.frame);
    return s.frame;
}

const DrawList& RenderSystem::lastFrame() { return Get().frame; }
Event<>& RenderSystem::willRenderCanvases() { return Get().canvasHook; }

void RenderSystem::UpdateCanvases() {
    auto& s = Get();
    if (s.updatingCanvases) return;  // a layout hook asked again
    s.updatingCanvases = true;
    // The loop runs over a copy, so a canvas added or removed while the others are being fitted
    // does not disturb the iteration.
    auto list = s.canvasList;
    for (Canvas* c : list) {
        if (c->IsAlive() && c->isRootCanvas()) c->FitToScreen();
    }
    // Invoked after all root canvases have been fitted, so that layout code sees the final sizes,
    // and with the flag still set, so that a handler asking for an update returns at once.
    s.canvasHook.Invoke();
    s.updatingCanvases = false;
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    UpdateCanvases();
    // Canvases are laid out even with no backend, but the frame is neither built nor presented
    // then.
    if (!currentBackend) return;
    Build(frame);
    currentBackend->Present(frame);
}

void RenderSystem::Add(Renderer* r) {
    AddUnique(renderers, r);
    // Rigs are also kept in a list of their own, so that each camera can let them claim their
    // parts without searching all renderers.
    if (auto* rig = dynamic_cast<SkeletonRig*>(r)) AddUnique(rigs, rig);
}
void RenderSystem::Remove(Renderer* r) {
    // Swap-remove: drawing order comes from sorting, not from this list.
    auto it = std::find(renderers.begin(), renderers.end(), r);
    if (it != renderers.end()) {
        *it = renderers.back();
        renderers.pop_back();
    }
    if (auto* rig = dynamic_cast<SkeletonRig*>(r)) RemoveItem(rigs, rig);
}
void RenderSystem::Add(Camera* c) { AddUnique(cameraList, c); }
void RenderSystem::Remove(Camera* c) { RemoveItem(cameraList, c); }
void RenderSystem::Add(SpriteMask* m) { AddUnique(masks, m); }
void RenderSystem::Remove(SpriteMask* m) { RemoveItem(masks, m); }
void RenderSystem::Add(Canvas* c) { AddUnique(canvasList, c); }
void RenderSystem::Remove(Canvas* c) { RemoveItem(canvasList, c); }

// Lower depth comes first, and the instance id settles ties, so the order does not depend on when
// cameras were added. The position in this list is the camera index stored in commands, and
// DrawCanvas sorts again to find the camera by it.
std::vector<Camera*> RenderSystem::SortedCameras() const {
    std::vector<Camera*> out = cameraList;
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void RenderSystem::Build(DrawList& out) {
    out.Clear();
    out.width = screen.width;
    out.height = screen.height;
    out.frame = Time::frameCount();
    auto cams = SortedCameras();
    for (size_t i = 0; i < cams.size(); ++i) BuildCamera(out, *cams[i], static_cast<int>(i));

    std::vector<Canvas*> overlays;
    for (Canvas* c : canvasList) {
        if (c->isRootCanvas() && DrawsAsOverlay(*c)) overlays.push_back(c);
    }
    std::stable_sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
        int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID), lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    // The index -1 marks commands that belong to no camera.
    for (Canvas* c : overlays) DrawCanvas(out, *c, -1);
}

void RenderSystem::BuildCamera(DrawList& out, Camera& cam, int index) {
    Rect vp = cam.pixelRect();
    // A camera with an empty rectangle adds nothing, not even its clear.
    if (vp.width <= 0 || vp.height <= 0) return;
    // With other clear flags no clear command is added, so what earlier cameras drew stays beneath
    // this one.
    if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) {
        DrawCommand clear;
        clear.kind = DrawKind::Clear;
        clear.objectId = cam.gameObject()->GetInstanceID();
        clear.name = cam.gameObject()->name;
        clear.camera = index;
        clear.color = cam.backgroundColor;
        clear.bounds = vp;
        clear.quad[0] = {vp.x, vp.y};
        clear.quad[1] = {vp.xMax(), vp.y};
        clear.quad[2] = {vp.xMax(), vp.yMax()};
        clear.quad[3] = {vp.x, vp.yMax()};
        out.commands.push_back(std::move(clear));
    }
    Affine toScreen = cam.ScreenFromWorld();

    std::vector<MaskInfo> maskInfo;
    // Mask boxes are in screen pixels and so have to be worked out anew for each camera. A mask
    // outside the culling mask or without a sprite has no effect here.
    for (SpriteMask* m : masks) {
        if (!LayerMask::Contains(cam.cullingMask, m->gameObject()->layer) || !m->sprite) continue;
        maskInfo.push_back({ScreenBox(toScreen, m->bounds()), m});
    }

    // Rigs claim their parts before anything is collected.
    for (SkeletonRig* rig : rigs) rig->ClaimParts();

    // Layer values straight from this system (the static lookups go through the world).
    auto layerValue = [this](int id) {
        for (size_t i = 0; i < sortingLayerIds.size(); ++i) {
            if (sortingLayerIds[i] == id) return static_cast<int>(i);
        }
        // An id that is not in the list counts as the first layer.
        return 0;
    };
    std::vector<SortEntry> entries;
    entries.reserve(renderers.size());
    // Renderers left out for this camera are remembered, so that reordering the list below does
    // not lose them.
    std::vector<Renderer*> skipped;
    for (Renderer* r : renderers) {
        // A renderer with drawnBy set is left out, as it is not to be drawn on its own. That is
        // why the rigs claim their parts first.
        if (r->drawnBy || !LayerMask::Contains(cam.cullingMask, r->gameObject()->layer)) {
            skipped.push_back(r);
            continue;
        }
        // Worked out once here, both for the depth and for the drawing loop further down.
        Affine world = WorldAffine(*r->transform());
        float depth = toScreen.Apply(world.t).z;
        entries.push_back({layerValue(r->sortingLayerID), r->sortingOrder, depth, r->GetInstanceID(), r, nullptr, world});
    }
    for (Canvas* c : canvasList) {
        if (!c->isRootCanvas()) continue;
        // A screen canvas assigned to this camera is taken whatever its layer, while a world
        // canvas must be in the culling mask.
        bool mine = ScreenCanvasOfCamera(*c, cam) ||
                    (c->renderMode == RenderMode::WorldSpace && LayerMask::Contains(cam.cullingMask, c->gameObject()->layer));
        if (!mine) continue;
        // A screen canvas has no place in the world, so its plane distance serves as the depth
        // that sorts it among the renderers.
        float depth = c->renderMode == RenderMode::WorldSpace ? toScreen.Apply(c->transform()->position()).z : c->planeDistance;
        entries.push_back({layerValue(c->sortingLayerID), c->sortingOrder, depth, c->GetInstanceID(), nullptr, c, {}});
    }
    // Sort compact keys rather than the entries (far fewer bytes moved and compared).
    struct Key {
        uint64_t primary;  // layer, then order
        float depth;
        int id;
        uint32_t index;
    };
    std::vector<Key> keys(entries.size());
    for (uint32_t i = 0; i < keys.size(); ++i) {
        const SortEntry& e = entries[i];
        // Flipping the top bit makes signed numbers compare correctly as unsigned ones: -1 becomes
        // 0x7FFFFFFF and 0 becomes 0x80000000. With the layer in the upper half, one 64-bit
        // comparison settles layer first and then order.
        uint64_t layer = static_cast<uint32_t>(e.layer) ^ 0x80000000u, order = static_cast<uint32_t>(e.order) ^ 0x80000000u;
        keys[i] = {(layer << 32) | order, e.depth, e.id, i};
    }
    auto drawnBefore = [](const Key& a, const Key& b) {
        if (a.primary != b.primary) return a.primary < b.primary;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        // The id makes the order definite for equal depths, so std::sort, which is not stable,
        // cannot make such sprites swap from frame to frame.
        return a.id < b.id;
    };
    if (!std::is_sorted(keys.begin(), keys.end(), drawnBefore)) {
        std::sort(keys.begin(), keys.end(), drawnBefore);
        // The renderers are kept in drawing order, so that the next frame's keys, unless
        // something moved in the order, come sorted already.
        std::vector<Renderer*> reordered;
        reordered.reserve(renderers.size());
        for (const Key& k : keys) {
            // Canvas entries have no renderer and are passed over. They live in a list of their
            // own.
            if (Renderer* r = entries[k.index].renderer) reordered.push_back(r);
        }
        reordered.insert(reordered.end(), skipped.begin(), skipped.end());
        // The list is replaced when every renderer is accounted for. The entries hold their own
        // pointers, so the drawing below is not affected.
        if (reordered.size() == renderers.size()) renderers = std::move(reordered);
    }
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;

    RenderContext ctx;
    ctx.list = &out;
    ctx.camera = index;
    ctx.toScreen = toScreen;
    ctx.viewport = vp;
    // Declared outside the loop because the context keeps a pointer to it while the renderer
    // draws.
    std::vector<Rect> regions;
    for (uint32_t at : order) {
        SortEntry& e = entries[at];
        if (e.canvas) {
            DrawCanvas(out, *e.canvas, index);
            continue;
        }
        ctx.sortingLayer = e.layer;
        ctx.sortingOrder = e.order;
        ctx.object = e.renderer->gameObject();
        // Cleared for each renderer, or an unmasked one would inherit the regions of the one
        // before.
        ctx.regions = nullptr;
        SpriteMaskInteraction mode = e.renderer->maskMode();
        if (mode != SpriteMaskInteraction::None) {
            regions = MaskRegions(maskInfo, mode, e.layer, e.order, vp);
            ctx.regions = &regions;
        }
        ctx.toScreen = toScreen * e.world;  // renderers draw in their local space
        e.renderer->Draw(ctx);
        ctx.toScreen = toScreen;
    }
}

// Used for overlays, with index -1, and for a camera's own canvases. Screen canvases keep the
// default toScreen and the whole screen as viewport, as their root is already placed in pixels,
// while a world canvas takes both from its camera.
void RenderSystem::DrawCanvas(DrawList& out, Canvas& canvas, int cameraIndex) {
    RenderContext ctx;
    ctx.list = &out;
    ctx.camera = cameraIndex;
    ctx.viewport = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (canvas.renderMode == RenderMode::WorldSpace) {
        auto cams = SortedCameras();
        // A world canvas cannot be projected without a camera, so an index out of range draws
        // nothing.
        if (cameraIndex < 0 || cameraIndex >= static_cast<int>(cams.size())) return;
        ctx.toScreen = cams[cameraIndex]->ScreenFromWorld();
        ctx.viewport = cams[cameraIndex]->pixelRect();
    }
    ctx.sortingLayer = SortingLayer::GetLayerValueFromID(canvas.sortingLayerID);
    ctx.sortingOrder = canvas.sortingOrder;
    CanvasWalker walker;
    walker.toScreen = ctx.toScreen;
    walker.visit = [&](GameObject* g, const Affine& world, bool hasClip, const Rect& clip, float alpha, bool) {
        auto* ownMask = g->GetComponent<Mask>();
        for (auto& comp : g->components()) {
            auto* graphic = dynamic_cast<Graphic*>(comp.get());
            if (!graphic || !graphic->IsAlive() || !graphic->enabled()) continue;
            // Such a mask hides the graphics on its own object but still clips the children.
            if (ownMask && ownMask->enabled() && !ownMask->showMaskGraphic) continue;
            ctx.object = g;
            ctx.alpha = alpha;
            // A graphic that is not maskable ignores the masks above it, though group alpha still
            // applies to it.
            ctx.hasClip = hasClip && graphic->maskable;
            ctx.clip = clip;
            graphic->Populate(ctx, world);
        }
    };
    walker.Walk(canvas.gameObject(), CanvasRootAffine(canvas), false, {}, 1.f, true);
}

// Collects the hits in drawing order and turns them round at the end, so the graphic on top comes
// first.
std::vector<Graphic*> RenderSystem::RaycastGraphics(Vector2 point) {
    auto& s = Get();
    // Canvases in drawing order: camera and world canvases by camera, then overlays.
    std::vector<std::pair<Canvas*, Affine>> order;
    auto cams = s.SortedCameras();
    for (Camera* cam : cams) {
        std::vector<Canvas*> mine;
        for (Canvas* c : s.canvasList) {
            if (c->isRootCanvas() && (ScreenCanvasOfCamera(*c, *cam) || c->renderMode == RenderMode::WorldSpace)) mine.push_back(c);
        }
        std::stable_sort(mine.begin(), mine.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        // The projection is kept beside each canvas: the camera's for world space, and the default
        // for screen canvases, whose coordinates are pixels already.
        for (Canvas* c : mine) order.emplace_back(c, c->renderMode == RenderMode::WorldSpace ? cam->ScreenFromWorld() : Affine{});
    }
    std::vector<Canvas*> overlays;
    for (Canvas* c : s.canvasList) {
        if (c->isRootCanvas() && DrawsAsOverlay(*c)) overlays.push_back(c);
    }
    std::stable_sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
        int la = SortingLayer::GetLayerValueFromID(a->sortingLayerID), lb = SortingLayer::GetLayerValueFromID(b->sortingLayerID);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* c : overlays) order.emplace_back(c, Affine{});

    std::vector<Graphic*> hits;  // drawing order
    for (auto& [canvas, toScreen] : order) {
        CanvasWalker walker;
        walker.toScreen = toScreen;
        const Affine& proj = toScreen;
        walker.visit = [&](GameObject* g, const Affine& world, bool hasClip, const Rect& clip, float, bool blocks) {
            // This passes over the graphics of this object alone. The walk goes on to the
            // children, where a group that ignores its parents may block again.
            if (!blocks) return;
            // The edges of the clip count as inside, and a point outside it cannot hit what the
            // mask hides.
            if (hasClip && !(point.x >= clip.x && point.x <= clip.xMax() && point.y >= clip.y && point.y <= clip.yMax())) return;
            for (auto& comp : g->components()) {
                auto* graphic = dynamic_cast<Graphic*>(comp.get());
                if (!graphic || !graphic->IsAlive() || !graphic->enabled() || !graphic->raycastTarget) continue;
                if (graphic->HitTest(point, proj * world)) hits.push_back(graphic);
            }
        };
        walker.Walk(canvas->gameObject(), CanvasRootAffine(*canvas), false, {}, 1.f, true);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
