#pragma once
// Engine side: where a renderer or an interface graphic adds its drawing commands for one pass
// (one camera, or the overlay canvases). It projects to screen pixels, drops what lies outside
// the viewport, and applies clipping (interface rect masks) and sprite-mask visibility.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Texture;
class Font;

struct RenderContext {
    DrawList* list = nullptr;
    int camera = -1;
    Affine toScreen;  // world (or canvas) space to screen pixels; z is view depth
    Rect viewport;
    int sortingLayer = 0, sortingOrder = 0;
    const GameObject* object = nullptr;
    float alpha = 1.f;  // canvas groups
    bool hasClip = false;
    Rect clip;
    // When set, the command is drawn once per region, clipped to it (sprite-mask visibility).
    const std::vector<Rect>* regions = nullptr;

    // A rectangle of local space (`local` maps it to world or canvas space).
    void Quad(const Affine& local, Rect localRect, Rect uv, const std::shared_ptr<const Texture>& texture, Color color);
    // Corners already in screen pixels, carrying uv bottom-left, bottom-right, top-right, top-left.
    void QuadScreen(const Vector2 corners[4], Rect uv, const std::shared_ptr<const Texture>& texture, Color color);
    // Triangles whose positions are in world (or canvas) space.
    void Mesh(const std::vector<DrawVertex>& triangles, const std::shared_ptr<const Texture>& texture);
    // A text run whose box is `box` in local space of `local`.
    void TextRun(const Affine& local, Rect box, const std::string& text, const std::shared_ptr<const Font>& font,
                 int pixelSize, bool bold, bool italic, Color color);

    Vector2 ToScreen(Vector3 p) const {
        Vector3 s = toScreen.Apply(p);
        return {s.x, s.y};
    }

private:
    // A new command at the end of the list, or none when it would not be seen (transparent,
    // off the viewport, outside the clip); Finish applies the sprite-mask regions.
    DrawCommand* Begin(DrawKind kind, const Rect& bounds, const Color& color);
    void Finish();
    void Fill(DrawCommand& c) const;
};

}  // namespace engine
