/*
 * Stores a frame's draw commands with the textures and fonts they use, and answers questions about
 * them. AddTexture and AddFont return an index, reusing the entry of an asset already listed. The
 * lookups scan the commands in drawing order, apart from TopmostAt, which goes backwards to meet
 * the uppermost first.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

Rect DrawCommand::VisibleBounds() const {
    if (!clipped) return bounds;
    float x0 = std::max(bounds.x, clip.x), y0 = std::max(bounds.y, clip.y);
    float x1 = std::min(bounds.xMax(), clip.xMax()), y1 = std::min(bounds.yMax(), clip.yMax());
    // A command wholly outside its clip gets zero size instead of a negative one, and TopmostAt
    // then passes over it.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void DrawList::Clear() {
    commands.clear();
    vertices.clear();
    textures.clear();
    fonts.clear();
    // The remembered texture must go with the list, or its old index would be returned for an
    // entry that no longer exists.
    lastTexture = nullptr;
    lastTextureIndex = -1;
}

int DrawList::AddTexture(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return -1;
    // Runs of commands with the same texture skip the search. The raw pointer stays valid because
    // the list shares ownership.
    if (texture.get() == lastTexture) return lastTextureIndex;
    int index = -1;
    for (size_t i = 0; i < textures.size(); ++i) {
        if (textures[i] == texture) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        textures.push_back(texture);
        index = static_cast<int>(textures.size()) - 1;
    }
    lastTexture = texture.get();
    lastTextureIndex = index;
    return index;
}

int DrawList::AddFont(const std::shared_ptr<const Font>& font) {
    if (!font) return -1;
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i] == font) return static_cast<int>(i);
    }
    fonts.push_back(font);
    return static_cast<int>(fonts.size()) - 1;
}

const DrawCommand* DrawList::Find(std::string_view objectName) const {
    for (auto& c : commands) {
        // The pointer leads into the command list, so use it before the list is cleared or
        // refilled.
        if (c.name == objectName && c.kind != DrawKind::Clear) return &c;
    }
    return nullptr;
}

std::vector<const DrawCommand*> DrawList::FindAll(std::string_view objectName) const {
    std::vector<const DrawCommand*> out;
    for (auto& c : commands) {
        if (c.name == objectName && c.kind != DrawKind::Clear) out.push_back(&c);
    }
    return out;
}

int DrawList::IndexOf(std::string_view objectName) const {
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].name == objectName && commands[i].kind != DrawKind::Clear) return static_cast<int>(i);
    }
    return -1;
}

const DrawCommand* DrawList::TopmostAt(Vector2 p, bool skipClears) const {
    for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
        if (skipClears && it->kind == DrawKind::Clear) continue;
        Rect r = it->VisibleBounds();
        // Edges count as hits, so the size test is needed to keep an empty rectangle from matching
        // a point on its corner.
        if (p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax() && r.width > 0 && r.height > 0) return &*it;
    }
    return nullptr;
}

std::string DrawList::TextOf(std::string_view objectName) const {
    std::string out;
    for (auto& c : commands) {
        // Several text commands of one object are joined in drawing order, with no separator.
        if (c.kind == DrawKind::Text && c.name == objectName) out += c.text;
    }
    return out;
}

}  // namespace engine
