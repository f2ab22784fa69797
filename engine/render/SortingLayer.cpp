/*
 * Maps layer names to stable ids and to positions in drawing order. RenderSystem holds two
 * parallel lists, names and ids, where the index is the drawing position, so both must change
 * together. Renderers can keep an id while SetLayers reorders the lists.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
int IndexOfName(const RenderSystem& s, std::string_view name) {
    for (size_t i = 0; i < s.sortingLayers.size(); ++i) {
        if (s.sortingLayers[i] == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

void SortingLayer::SetLayers(std::initializer_list<std::string_view> names) {
    auto& s = RenderSystem::Get();
    std::vector<std::string> order;
    std::vector<int> ids;
    bool hasDefault = std::find(names.begin(), names.end(), std::string_view("Default")) != names.end();
    if (!hasDefault) {
        order.emplace_back("Default");
        ids.push_back(0);
    }
    for (auto n : names) {
        if (std::find(order.begin(), order.end(), n) != order.end()) continue;
        // Looked up in the old lists, which are replaced only after the loop, so a layer that
        // stays keeps its id wherever it moves.
        int existing = IndexOfName(s, n);
        order.emplace_back(n);
        // "Default" has id 0 at any position: in {"Background", "Default"} it has id 0 and
        // position 1. The counter advances only for a new name.
        ids.push_back(n == "Default" ? 0 : existing >= 0 ? s.sortingLayerIds[existing] : s.nextSortingLayerId++);
    }
    s.sortingLayers = std::move(order);
    s.sortingLayerIds = std::move(ids);
}

int SortingLayer::Add(std::string_view name) {
    auto& s = RenderSystem::Get();
    int i = IndexOfName(s, name);
    if (i >= 0) return s.sortingLayerIds[i];
    s.sortingLayers.emplace_back(name);
    s.sortingLayerIds.push_back(s.nextSortingLayerId++);
    return s.sortingLayerIds.back();
}

int SortingLayer::NameToID(std::string_view name) {
    auto& s = RenderSystem::Get();
    int i = IndexOfName(s, name);
    if (i >= 0) return s.sortingLayerIds[i];
    Log::Warning("unknown sorting layer \"" + std::string(name) + "\": using Default");
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    auto& s = RenderSystem::Get();
    for (size_t i = 0; i < s.sortingLayerIds.size(); ++i) {
        if (s.sortingLayerIds[i] == id) return s.sortingLayers[i];
    }
    // An unknown id gives an empty name, without a warning.
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    auto& s = RenderSystem::Get();
    for (size_t i = 0; i < s.sortingLayerIds.size(); ++i) {
        if (s.sortingLayerIds[i] == id) return static_cast<int>(i);
    }
    return 0;  // an unknown id draws as Default
}

std::vector<std::string> SortingLayer::layers() { return RenderSystem::Get().sortingLayers; }

}  // namespace engine
