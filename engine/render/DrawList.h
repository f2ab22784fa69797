#pragma once
// One frame as a list of drawing commands, back to front: what is drawn, where on the screen,
// in which colour and in which order. Built in the Render phase; backends draw it, tests read
// it to check what a player would see. Screen coordinates are pixels from the bottom-left.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;
class Font;

enum class DrawKind {
    Clear,  // fill `bounds` with `color` (a camera's background)
    Quad,   // a textured or plain quadrilateral
    Mesh,   // triangles in `vertices` (lines, radial fills)
    Text,   // one run of text of one style on one line; `quad` is its box
};

struct DrawVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // normalised, v from the bottom
    Color color;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    int objectId = 0;     // instance id of the game object that drew it
    std::string name;     // that object's name
    int camera = -1;      // index of the camera that drew it; -1 for overlay interfaces
    int sortingLayer = 0; // layer value (position in drawing order)
    int sortingOrder = 0;
    Color color = Color::white();
    // Corners carrying the texture's bottom-left, bottom-right, top-right and top-left uv.
    Vector2 quad[4];
    Rect uv{0, 0, 1, 1};
    int texture = -1;  // index in DrawList::textures; -1 draws plain colour
    int firstVertex = 0, vertexCount = 0;
    Rect bounds;       // screen box of what is drawn, before clipping
    bool clipped = false;
    Rect clip;         // only this part of the screen is drawn, when clipped
    // Text runs.
    std::string text;
    int font = -1;     // index in DrawList::fonts
    int fontSize = 0;  // pixels
    bool bold = false, italic = false;

    // The visible box: bounds cut by the clip.
    Rect VisibleBounds() const;
};

struct DrawList {
    int width = 0, height = 0;  // screen size in pixels
    int frame = 0;              // frame count when built
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<std::shared_ptr<const Texture>> textures;
    std::vector<std::shared_ptr<const Font>> fonts;

    void Clear();
    int AddTexture(const std::shared_ptr<const Texture>& texture);
    int AddFont(const std::shared_ptr<const Font>& font);
    const Texture* TextureOf(const DrawCommand& c) const { return c.texture >= 0 ? textures[c.texture].get() : nullptr; }
    const Font* FontOf(const DrawCommand& c) const { return c.font >= 0 ? fonts[c.font].get() : nullptr; }

    // Queries for tests and tools.
    const DrawCommand* Find(std::string_view objectName) const;  // first, i.e. lowest
    std::vector<const DrawCommand*> FindAll(std::string_view objectName) const;
    int IndexOf(std::string_view objectName) const;              // draw position of the first; -1 none
    // The command drawn last (topmost) whose visible box holds the point; none when nothing.
    const DrawCommand* TopmostAt(Vector2 screenPoint, bool skipClears = true) const;
    // Every text run of an object joined in drawing order.
    std::string TextOf(std::string_view objectName) const;

private:
    const Texture* lastTexture = nullptr;
    int lastTextureIndex = -1;
};

}  // namespace engine
