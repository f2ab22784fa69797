/*
 * Registers the renderer's component types with ComponentRegistry in one call, then the properties
 * that animation can key on them. The registry has to be filled before a prefab or scene that
 * names one of these types is read.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderProperties.h"
#include "engine/render/SkeletonRig.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasScaler>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<SafeArea>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<Mask>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<RawImage>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<SpriteMask>();
    ComponentRegistry::Register<ParticleSystem>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<SkeletonRig>();
    // Included here so that callers of this function, such as the test fixtures, get the animated
    // properties without a second call.
    RegisterRenderProperties();
}

}  // namespace engine
