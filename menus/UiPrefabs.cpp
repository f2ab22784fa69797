/*
 * Builds the basic pieces of a screen in code: rectangles, panels, labels, buttons and the canvas
 * that holds them. The larger pieces are made from the smaller ones, with Rect under Panel and
 * Label, and those two under Button. The Translated variants add a TextTranslatorUI to a finished
 * label, which then takes its English text from it. A screen normally starts with ScreenCanvas and
 * puts its pieces under the transform it returns.
 */
#include "menus/UiPrefabs.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "menus/CanvasHelper.h"
#include "menus/TextTranslatorUI.h"

namespace starcue {

// Both anchors are the same point, so `size` is the true size of the rectangle and `position` its
// offset from that point of the parent.
engine::GameObject* UiPrefabs::Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, engine::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

// The anchors sit on opposite corners of the parent and sizeDelta adds nothing to the span between
// them, so the object follows the parent's size when it changes.
engine::GameObject* UiPrefabs::Stretch(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, engine::TransformKind::Rect);
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return object;
}

// Anchored to the middle of the parent: a position of {0, 100} lies 100 units above its centre.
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
    // Lets clicks pass through the text to whatever lies behind it, such as the image of a button.
    label->raycastTarget = false;
    return label;
}

engine::Button* UiPrefabs::Button(const std::string& name, engine::Transform* parent, const std::string& label,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    engine::Image* image = Panel(name, parent, position, size, color);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    engine::Text* text = Label("Text", image->transform(), label, {0, 0}, size, 54);
    // Turns the fixed label into one that fills the button and follows its size. The sizeDelta
    // must be cleared along with this: on a button 300 wide, a leftover 300 would be added to the
    // full span and make the label 600 wide.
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

// Finds the first text below the button even while it is inactive, and gives null for a null
// button.
engine::Text* UiPrefabs::LabelOf(const engine::Button* button) {
    return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

engine::Text* UiPrefabs::TranslatedLabel(const std::string& name, engine::Transform* parent, const std::string& english,
                                         engine::Vector2 position, engine::Vector2 size, int fontSize, engine::TextAnchor alignment) {
    engine::Text* label = Label(name, parent, english, position, size, fontSize, alignment);
    // Added only once the label has its text, because TextTranslatorUI::Awake copies that text as
    // the English source; added earlier, it would remember an empty one and translate nothing.
    label->gameObject()->AddComponent<TextTranslatorUI>();
    return label;
}

engine::Button* UiPrefabs::TranslatedButton(const std::string& name, engine::Transform* parent, const std::string& english,
                                            engine::Vector2 position, engine::Vector2 size, engine::Color color, int fontSize) {
    engine::Button* button = Button(name, parent, english, position, size, color);
    // Not null here, since Button has just made a text child. The size given by the caller
    // replaces the 54 that Button sets.
    engine::Text* label = LabelOf(button);
    label->fontSize = fontSize;
    label->gameObject()->AddComponent<TextTranslatorUI>();
    return button;
}

// Stores the call as a target and a method name instead of a function, so the name has to match
// one the target offers, such as those registered in a Reflect method. Calls are added to the
// list: wiring the same method twice leaves two entries. The button must not be null.
void UiPrefabs::OnClick(engine::Button* button, engine::Object* target, const char* method, engine::MethodArg argument) {
    engine::PersistentCall call;
    call.target = target;
    call.method = method;
    call.argument = std::move(argument);
    button->onClick.persistentCalls.push_back(std::move(call));
}

engine::Transform* UiPrefabs::ScreenCanvas(const std::string& name, int sortingOrder) {
    // A camera is made only when there is no main one, so a second canvas shares the first one's
    // camera.
    if (!engine::Camera::main()) {
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->backgroundColor = kBackgroundColor;
    }
    auto* root = engine::GameObject::Create(name, nullptr, engine::TransformKind::Rect);
    OverlayCanvas(root, sortingOrder);
    // Given the same reference resolution as the scaler in OverlayCanvas, so both work from one
    // layout size.
    root->AddComponent<CanvasScaleMatchModifier>()->ReferenceResolution = kReferenceResolution;
    root->AddComponent<CanvasHelper>();
    engine::GameObject* safeArea = Stretch("SafeArea", root->transform());
    // The screens are laid out for a phone held upright: on a wide screen they keep that width,
    // in the middle, at the full height.
    engine::GameObject* column = Stretch("Column", safeArea->transform());
    // The anchors meet in the middle across the width but span the full height. So sizeDelta.x is
    // the column's whole width, while a sizeDelta.y of 0 keeps the height of the safe area.
    column->rectTransform()->anchorMin = {0.5f, 0.f};
    column->rectTransform()->anchorMax = {0.5f, 1.f};
    column->rectTransform()->sizeDelta = {kReferenceResolution.x, 0.f};
    (void)engine::EventSystem::current();
    // The column is returned, not the canvas root, so what callers add stays within the upright
    // layout; a background for the whole screen has to go higher up.
    return column->transform();
}

}  // namespace starcue
