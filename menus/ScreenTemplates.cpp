/*
 * Builds the shared screens in code and hands out copies of them by path. Get prefers a packaged
 * .json file, then a template built earlier, and otherwise runs the matching builder and keeps the
 * result; Instantiate clones what Get returns. Each builder assembles a detached object tree and
 * links the children into the fields of its main component. The templates belong to an engine
 * system, so callers get a pointer to look at or clone, not one to delete.
 */
#include "menus/ScreenTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "menus/AlphaLoading.h"
#include "menus/CommonPopup.h"
#include "menus/SceneLoading.h"
#include "menus/Toast.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {

// Drawn above every scene's own canvases.
constexpr int kToastOrder = 32000;
// The gaps fix the stacking: a toast stays readable over the loading screen, and the loading
// screen covers the alpha overlay.
constexpr int kSceneLoadingOrder = 31000;
constexpr int kAlphaLoadingOrder = 30000;

std::unique_ptr<engine::GameObject> RectTemplate(const std::string& name) {
    return engine::GameObject::CreateTemplate(name, engine::TransformKind::Rect);
}

// With the anchors on opposite corners, sizeDelta is added to the parent's size, so zero means
// exactly as large as the parent: 1080 by 1920 inside a parent of that size.
void StretchToParent(engine::RectTransform* rect) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
}

std::unique_ptr<engine::GameObject> BuildToastHolder() {
    auto root = RectTemplate("ToastHolder");
    UiPrefabs::OverlayCanvas(root.get(), kToastOrder);
    return root;
}

// Has no canvas of its own, so a clone is drawn only when placed under one, such as the toast
// holder.
std::unique_ptr<engine::GameObject> BuildToast() {
    auto root = RectTemplate("Toast");
    root->rectTransform()->sizeDelta = {600, 100};
    auto* bg = root->AddComponent<engine::Image>();
    bg->color = {0.24f, 0.26f, 0.34f, 0.94f};
    // The toast takes no pointer input, so buttons beneath it can still be pressed.
    bg->raycastTarget = false;
    auto* toast = root->AddComponent<Toast>();
    engine::Text* label = UiPrefabs::Label("Text", root->transform(), "", {0, 0}, {600, 90}, 46);
    // Resizes the label to the text it is given later; the 600 by 90 passed above is only its
    // starting size.
    auto* fitter = label->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    fitter->verticalFit = engine::FitMode::PreferredSize;
    toast->textComponent = label;
    return root;
}

std::unique_ptr<engine::GameObject> BuildSceneLoading() {
    auto root = RectTemplate("SceneLoadingCanvas");
    UiPrefabs::OverlayCanvas(root.get(), kSceneLoadingOrder);
    auto* loading = root->AddComponent<SceneLoading>();
    engine::GameObject* bg = UiPrefabs::Stretch("bg", root->transform());
    bg->AddComponent<engine::Image>()->color = UiPrefabs::kBackgroundColor;
    // Both visible parts start hidden while the root stays active, so making the overlay does not
    // flash it on the screen; StartLoading switches them on.
    bg->SetActive(false);
    engine::GameObject* content = UiPrefabs::Stretch("content", root->transform());
    engine::Text* label = UiPrefabs::Label("LoadingText", content->transform(), "0%", {0, 0}, {1000, 160}, 72);
    // Equal anchors pin the label to one point and keep its fixed size: centred across, at 0.2 of
    // the height, which is 384 units up in a parent 1920 high.
    label->rectTransform()->anchorMin = label->rectTransform()->anchorMax = {0.5f, 0.2f};
    content->SetActive(false);
    loading->bg = bg;
    loading->content = content;
    loading->loadingText = label;
    return root;
}

std::unique_ptr<engine::GameObject> BuildAlphaLoading() {
    auto root = RectTemplate("AlphaLoadingCanvas");
    UiPrefabs::OverlayCanvas(root.get(), kAlphaLoadingOrder);
    auto* loading = root->AddComponent<AlphaLoading>();
    engine::GameObject* bg = UiPrefabs::Stretch("bg", root->transform());
    auto* shade = bg->AddComponent<engine::Image>();
    // Starts fully transparent, so the shade has no visible effect until its alpha is raised. The
    // component holds this Image itself, not its object as the loading screen does.
    shade->color = {0.f, 0.f, 0.f, 0.f};
    engine::Text* label = UiPrefabs::Label("LoadingText", root->transform(), "0%", {0, 0}, {1000, 160}, 64);
    loading->bg = shade;
    loading->loadingText = label;
    return root;
}

std::unique_ptr<engine::GameObject> BuildCommonPopup() {
    auto root = RectTemplate("CommonPopup");
    // The popup brings no canvas, so it has to fill whatever parent it is cloned into.
    StretchToParent(root->rectTransform());
    auto* popup = root->AddComponent<CommonPopup>();
    engine::GameObject* container = UiPrefabs::Stretch("container", root->transform());
    popup->container = container;
    // The full-size shade is itself the close button. It is created before the panel because later
    // siblings are drawn on top; in the other order it would cover the panel and take its clicks.
    engine::GameObject* outside = UiPrefabs::Stretch("buttonClose", container->transform());
    outside->AddComponent<engine::Image>()->color = UiPrefabs::kShadeColor;
    popup->buttonClose = outside->AddComponent<engine::Button>();

    engine::Image* panel = UiPrefabs::Panel("Panel", container->transform(), {0, 0}, {940, 820}, UiPrefabs::kPanelColor);
    popup->titleText = UiPrefabs::Label("Title", panel->transform(), "", {0, 320}, {860, 110}, 64);
    popup->titleText->fontStyle = engine::FontStyle::Bold;
    popup->messageText = UiPrefabs::Label("Message", panel->transform(), "", {0, 40}, {860, 400}, 46);
    popup->icon = UiPrefabs::Panel("Icon", panel->transform(), {0, 180}, {160, 160}, engine::Color::white());
    popup->icon->raycastTarget = false;
    // Hidden by default, so a popup without an icon does not show a white square.
    popup->icon->gameObject()->SetActive(false);

    engine::GameObject* row = UiPrefabs::Rect("Buttons", panel->transform(), {0.5f, 0.5f}, {0, -300}, {880, 140});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // Four buttons of 200 with three gaps of 24 take 872 units, which just fits the row's 880; a
    // wider button or gap would overflow it.
    layout->spacing = 24;
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Pointers to the popup's own fields, so the loop below fills them in place. Both arrays must
    // keep the same order: index 0 is "Button1", button1 and button1Text.
    engine::Ref<engine::Button>* buttons[] = {&popup->button1, &popup->button2, &popup->button3, &popup->button4};
    engine::Ref<engine::Text>* labels[] = {&popup->button1Text, &popup->button2Text, &popup->button3Text, &popup->button4Text};
    for (int i = 0; i < 4; ++i) {
        engine::Button* button =
            UiPrefabs::Button("Button" + std::to_string(i + 1), row->transform(), "", {0, 0}, {200, 130}, UiPrefabs::kButtonColor);
        *buttons[i] = button;
        *labels[i] = UiPrefabs::LabelOf(button);
    }
    // Only the container is switched off, so a new popup starts closed while the component on the
    // root stays active.
    container->SetActive(false);
    return root;
}

using Builder = std::function<std::unique_ptr<engine::GameObject>()>;

// The table is made once, on the first call. The transparent comparison std::less<> lets Get
// search by string_view without building a string; a new screen needs an entry here to be found by
// its path.
const std::map<std::string, Builder, std::less<>>& Builders() {
    static const std::map<std::string, Builder, std::less<>> builders{
        {std::string(ScreenTemplates::kToast), BuildToast},
        {std::string(ScreenTemplates::kToastHolder), BuildToastHolder},
        {std::string(ScreenTemplates::kSceneLoading), BuildSceneLoading},
        {std::string(ScreenTemplates::kAlphaLoading), BuildAlphaLoading},
        {std::string(ScreenTemplates::kCommonPopup), BuildCommonPopup},
    };
    return builders;
}

// The built templates of the running world.
struct BuiltTemplates final : engine::FrameSystem {
    std::map<std::string, std::unique_ptr<engine::GameObject>, std::less<>> byPath;
};

}  // namespace

const engine::GameObject* ScreenTemplates::Get(std::string_view path) {
    // Checked on every call and ahead of the built templates, so a packaged file replaces the
    // screen made in code under the same path.
    if (engine::Resources::Find(path, {".json"})) {
        if (engine::Ref<engine::GameObject> file = engine::Resources::Load<engine::GameObject>(path)) return file.get();
    }
    auto& built = engine::Engine::System<BuiltTemplates>().byPath;
    if (auto it = built.find(path); it != built.end()) return it->second.get();
    auto builder = Builders().find(path);
    if (builder == Builders().end()) {
        engine::Log::Error("ScreenTemplates: no template \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The builder runs once per path. Later additions to the map do not move existing entries, and
    // each tree is held by its own unique_ptr, so pointers returned earlier stay valid for as long
    // as the system keeps the map.
    return built.emplace(std::string(path), builder->second()).first->second.get();
}

engine::GameObject* ScreenTemplates::Instantiate(std::string_view path, engine::Transform* parent) {
    const engine::GameObject* original = Get(path);
    // An unknown path has already been logged by Get; the caller receives null and has to check
    // for it.
    if (!original) return nullptr;
    engine::GameObject* clone = engine::Instantiate(*original, parent, false);
    // Clones are named "<name> (Clone)"; the services look their objects up by plain name.
    if (clone) clone->name = original->name;
    return clone;
}

}  // namespace starcue
