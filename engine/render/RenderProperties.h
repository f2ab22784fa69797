#pragma once
// What animator clips can key on what the renderer draws, beside the transform: colours
// ("SpriteRenderer.color.a", "Image.color.r", also RawImage, Text and SkeletonRig), the fill of an
// image ("Image.fillAmount"), the alpha of a canvas group ("CanvasGroup.alpha"), the camera's
// size ("Camera.orthographicSize") and a text's size ("Text.fontSize"). Switching a renderer on
// and off is "<Type>.enabled", the sprite shown is a clip's sprite track, and an interface
// object's size is "sizeDelta.x|y". RegisterRenderComponents() registers them.
namespace engine {

void RegisterRenderProperties();

}  // namespace engine
