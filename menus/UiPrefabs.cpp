#include "menus/UiPrefabs.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

namespace starcue {

engine::GameObject* UiPrefabs::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, engine::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

engine::GameObject* UiPrefabs::Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, engine::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return object;
}

engine::Image* UiPrefabs::Panel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color) {
    auto* image = Rect(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* UiPrefabs::Label(const std::string& name, engine::Transform* parent, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size, int fontSize, engine::TextAnchor alignment) {
    auto* label = Rect(name, parent, {0.5f, 0.5f}, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

engine::Button* UiPrefabs::Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::Image* image = Panel(name, parent, position, size, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = Label("Text", image->transform(), label, {0, 0}, size, 54);
    text->rectTransform()->anchorMin = {0, 0};
    text->rectTransform()->anchorMax = {1, 1};
    text->rectTransform()->sizeDelta = {0, 0};
    return button;
}

engine::Canvas* UiPrefabs::OverlayCanvas(engine::GameObject* root, int sortingOrder) {
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kReferenceResolution;
    scaler->matchWidthOrHeight = 0.f;
    return canvas;
}

engine::Text* UiPrefabs::LabelOf(const engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace starcue
