/*
 * Ties a renderer's enabled state to its registration with the render system, and looks up its
 * sorting layer's name and drawing order from the stored id.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void Renderer::SetSortingLayerName(std::string_view layerName) { sortingLayerID = SortingLayer::NameToID(layerName); }
int Renderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sortingLayerID); }

void Renderer::OnEnable() {
    RenderSystem::Get().Add(this);
    OnRendererEnable();
}

// Leaves the render system before the subclass hook runs, so the hook may drop drawing resources.
void Renderer::OnDisable() {
    RenderSystem::Get().Remove(this);
    OnRendererDisable();
}

void Renderer::Reflect(Reflector& r) {
    r.Field("sortingLayerID", sortingLayerID);
    r.Field("sortingOrder", sortingOrder);
}

}  // namespace engine
