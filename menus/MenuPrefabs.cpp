/*
 * Assembles the shared menu pieces from UiPrefabs primitives under the parent it is given, and
 * returns the object or component that the caller goes on to use. Nothing is kept between calls,
 * so each call makes a new piece. Clicks are bound by handler name as a string, so renaming a
 * method such as NextMode or Hide means changing the string here too.
 */
#include "menus/MenuPrefabs.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/ScreenServices.h"
#include "menus/SelectMode.h"
#include "menus/SomethingWentWrong.h"
#include "menus/UiPrefabs.h"

namespace starcue {

// With both anchors on one point the rect keeps its own size instead of stretching, and its
// position counts from that point to the rect's centre.
void MenuPrefabs::Anchor(engine::GameObject* object, engine::Vector2 anchor) {
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = {0.5f, 0.5f};
}

SelectMode* MenuPrefabs::DifficultySelector(const std::string& name, engine::Transform* parent, engine::Vector2 position, float width,
                                            int fontSize) {
    // All sizes follow from the font size and width. For a font of 40 and a width of 600 the
    // height is 76, the arrows are 76 squares centred at -262 and 262, and the middle button is
    // 600 - 152 - 16 = 432 wide, which leaves a gap of 8 on either side.
    const float height = static_cast<float>(fontSize) * 1.9f;
    engine::GameObject* root = UiPrefabs::Rect(name, parent, {0.5f, 0.5f}, position, {width, height});
    auto* selector = root->AddComponent<SelectMode>();
    const float arrow = height;
    engine::Button* previous = UiPrefabs::Button("Previous", root->transform(), "<", {-(width - arrow) / 2.f, 0}, {arrow, height},
                                                 UiPrefabs::kButtonColor);
    UiPrefabs::OnClick(previous, selector, "PreviousMode");
    engine::Button* current = UiPrefabs::Button("Current", root->transform(), "", {0, 0}, {width - 2.f * arrow - 16.f, height},
                                                UiPrefabs::kPanelColor);
    // The button's own label is hidden because the difficulty labels added below take its place.
    UiPrefabs::LabelOf(current)->gameObject()->SetActive(false);
    UiPrefabs::OnClick(current, selector, "OnClickCurrentMode");
    const char* names[] = {TranslatableText("EASY"), TranslatableText("NORMAL"), TranslatableText("HARD"), TranslatableText("HELL")};
    const engine::Color colours[] = {{0.45f, 0.9f, 0.5f, 1.f}, {0.55f, 0.8f, 1.f, 1.f}, {1.f, 0.7f, 0.3f, 1.f}, {1.f, 0.35f, 0.35f, 1.f}};
    // Names and colours share this index, which also becomes the label's place in
    // listDifficultMode, so the three orders must agree. kDifficultyCount must not exceed the four
    // entries of the arrays.
    for (int i = 0; i < SelectMode::kDifficultyCount; ++i) {
        engine::Text* label = UiPrefabs::TranslatedLabel(names[i], current->transform(), names[i], {0, 0}, {width - 2.f * arrow, height},
                                                         fontSize);
        label->color = colours[i];
        label->fontStyle = engine::FontStyle::Bold;
        label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        selector->listDifficultMode.emplace_back(label->gameObject());
    }
    engine::Button* next = UiPrefabs::Button("Next", root->transform(), ">", {(width - arrow) / 2.f, 0}, {arrow, height},
                                             UiPrefabs::kButtonColor);
    UiPrefabs::OnClick(next, selector, "NextMode");
    // Comes after the loop because the labels must be in the list before the selector can bring
    // them in line with its current mode.
    selector->UpdateTextDifficultMode();
    return selector;
}

engine::GameObject* MenuPrefabs::FullPanel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* panel = UiPrefabs::Stretch(name, parent);
    panel->AddComponent<engine::Image>()->color = UiPrefabs::kBackgroundColor;
    return panel;
}

engine::Text* MenuPrefabs::Title(engine::Transform* parent, const std::string& english, float y) {
    engine::Text* title = UiPrefabs::TranslatedLabel("Title", parent, english, {0, y}, {1000, 130}, 88);
    // From here y counts from the parent's top edge: the default of -270 with a height of 130 puts
    // the title 205 to 335 units below it.
    Anchor(title->gameObject(), {0.5f, 1.f});
    title->fontStyle = engine::FontStyle::Bold;
    title->color = kAccentColor;
    return title;
}

engine::Button* MenuPrefabs::BackButton(engine::Transform* parent, const std::string& english) {
    engine::Button* back = UiPrefabs::TranslatedButton("Back", parent, english, {150, -95}, {250, 120}, UiPrefabs::kPanelColor, 52);
    // Measured from the top-left corner, the button covers 25 to 275 units across and 35 to 155
    // down.
    Anchor(back->gameObject(), {0.f, 1.f});
    return back;
}

SomethingWentWrong* MenuPrefabs::WarningBox(engine::Transform* parent) {
    engine::GameObject* root = UiPrefabs::Stretch("ModeWarning", parent);
    root->AddComponent<engine::Image>()->color = UiPrefabs::kShadeColor;
    auto* box = root->AddComponent<SomethingWentWrong>();
    engine::Image* panel = UiPrefabs::Panel("Panel", root->transform(), {0, 0}, {940, 640}, UiPrefabs::kPanelColor);
    // The text spans -140 to 280 in the panel and the button below it -295 to -165, so 25 units
    // separate them. A taller text box would run into the button.
    box->txtContent = UiPrefabs::Label("Text", panel->transform(), "", {0, 70}, {860, 420}, 52);
    engine::Button* ok = UiPrefabs::TranslatedButton("Ok", panel->transform(), TranslatableText("OK"), {0, -230}, {360, 130}, UiPrefabs::kButtonColor, 56);
    UiPrefabs::OnClick(ok, box, "Hide");
    root->SetActive(false);
    return box;
}

}  // namespace starcue
