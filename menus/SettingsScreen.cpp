/*
 * Builds the settings screen in code: a title and a close button above a scrolling column of rows,
 * each row wired to a method of one SettingController. Builder turns a few row shapes, such as a
 * check box or a value between two arrows, into widgets, and Build stores those the controller
 * needs in its fields. The root stays inactive until all of this is done, so the controller starts
 * with its references in place. From then on a tap goes from a button's listener to the controller
 * through a member function pointer. The column stacks rows in the order of the calls, so that
 * order is the one the player sees.
 */
#include "menus/SettingsScreen.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ScreenServices.h"
#include "menus/CheckBoxAnimation.h"
#include "menus/SettingController.h"
#include "menus/TextTranslatorUI.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {

constexpr engine::Color kBackground = UiPrefabs::kBackgroundColor;
constexpr engine::Color kRow = UiPrefabs::kPanelColor;
constexpr engine::Color kArrow = UiPrefabs::kButtonColor;
// The two end colours of a switch; SwitchFrames blends between them in either direction.
constexpr engine::Color kOn{0.2f, 0.78f, 0.35f, 1.f};
constexpr engine::Color kOff{0.35f, 0.37f, 0.45f, 1.f};
constexpr float kRowHeight = 120.f;
// Besides sizing the rows, this is the width from which Selector works out how much room is left
// for its label.
constexpr float kRowWidth = 1000.f;
constexpr int kLabelSize = 42;

using Handler = void (SettingController::*)();

// The frames of a switch going from `from` to `to`.
std::vector<std::shared_ptr<engine::Sprite>> SwitchFrames(engine::Color from, engine::Color to) {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    // Dividing by 3 makes the four frames run from 0 to 1 inclusive, so the first and last are the
    // exact end colours. From kOff to kOn red goes 0.35, 0.30, 0.25, 0.20. A different frame count
    // needs a matching divisor.
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) / 3.f;
        const engine::Color c{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1.f};
        // A small texture is enough because each frame is one flat colour, whatever size the panel
        // showing it has.
        frames.push_back(engine::Sprite::FromTexture(engine::Texture::Create(16, 16, c)));
    }
    return frames;
}

// Lives just as long as Build runs. Listeners therefore capture their own references to the
// controller and never the Builder, which is gone by the time anyone taps.
class Builder {
public:
    Builder(SettingController* settings, engine::Transform* content) : settings(settings), content(content) {}

    // Adds an empty row at the end of the current `content`. The position given here doesn't
    // matter, since the layout group places the row.
    engine::GameObject* Row(const std::string& name) {
        engine::GameObject* row = UiPrefabs::Rect(name, content, {0.5f, 1.f}, {0, 0}, {kRowWidth, kRowHeight});
        row->AddComponent<engine::Image>()->color = kRow;
        auto* layout = row->AddComponent<engine::LayoutElement>();
        // The column doesn't stretch its children, so these preferred sizes are what gives a row
        // its height and width.
        layout->preferredHeightValue = kRowHeight;
        layout->preferredWidthValue = kRowWidth;
        return row;
    }

    // A label at the row's left, `width` wide; a long text wraps onto a second line.
    engine::Text* RowLabel(engine::GameObject* row, const std::string& english, bool translated = true, float width = 740.f) {
        // Untranslated labels use the smaller size 34, as the developer rows show long setting
        // names. The default width ends the text 40 + 740 = 780 units into the 1000 wide row,
        // leaving 220 for the switch.
        engine::Text* label = translated ? UiPrefabs::TranslatedLabel("Label", row->transform(), english, {40, 0}, {width, 110}, kLabelSize,
                                                           engine::TextAnchor::MiddleLeft)
                                         : UiPrefabs::Label("Label", row->transform(), english, {40, 0}, {width, 110}, 34,
                                                            engine::TextAnchor::MiddleLeft);
        // With both the anchor and the pivot at the left middle, the position {40, 0} is the
        // text's left edge, so a change of width moves only its right end.
        label->rectTransform()->anchorMin = label->rectTransform()->anchorMax = {0.f, 0.5f};
        label->rectTransform()->pivot = {0.f, 0.5f};
        return label;
    }

    // A row whose tap flips its check box and calls the handler. Developer rows (under `parent`)
    // keep their labels untranslated.
    void Check(const std::string& name, const std::string& english, engine::Ref<CheckBoxAnimation>& box, Handler handler,
               engine::Transform* parent = nullptr) {
        // Row adds to `content`, so a different parent is swapped in for that one call and the
        // column put back right after. Without the restore, all later rows would land in the
        // developer group.
        engine::Transform* saved = content;
        if (parent) content = parent;
        engine::GameObject* row = Row(name);
        content = saved;
        RowLabel(row, english, parent == nullptr);
        engine::GameObject* holder = UiPrefabs::Rect("CheckBox", row->transform(), {1.f, 0.5f}, {-90, 0}, {110, 64});
        auto* check = holder->AddComponent<CheckBoxAnimation>();
        check->enable = UiPrefabs::Panel("On", holder->transform(), {0, 0}, {110, 64}, engine::Color::white());
        check->disable = UiPrefabs::Panel("Off", holder->transform(), {0, 0}, {110, 64}, engine::Color::white());
        // The two panels lie over the row, so they must let taps through for the whole row to act
        // as the button.
        check->enable->raycastTarget = check->disable->raycastTarget = false;
        // Each list plays towards the state it is named for: enabling runs from the off colour to
        // the on colour, disabling runs back.
        check->enableSprites = SwitchFrames(kOff, kOn);
        check->disableSprites = SwitchFrames(kOn, kOff);
        // `box` is the controller's own field, passed by reference; this is how the controller
        // gets to know its check box.
        box = check;
        auto* button = row->AddComponent<engine::Button>();
        engine::Ref<SettingController> owner(settings);
        engine::Ref<CheckBoxAnimation> toggled(check);
        // The box flips first and the handler runs after it. Each is checked separately, so a
        // destroyed one is skipped. This listener takes the place of Wire, which would call the
        // handler without flipping the box.
        button->onClick.AddListener([owner, toggled, handler] {
            if (toggled) toggled->Toggle();
            if (owner) (owner.get()->*handler)();
        });
    }

    // A row with "<" value ">" at its right; a code-driven value label carries its translator.
    engine::Text* Selector(const std::string& name, const std::string& english, Handler minus, Handler plus, bool translated,
                           float valueWidth = 200.f) {
        engine::GameObject* row = Row(name);
        constexpr float kPlus = -80.f, kArrowHalf = 45.f, kGap = 10.f;
        // Positions are centres measured from the row's right edge, built leftwards from the plus
        // arrow. For a width of 200 the value sits at -80 - 45 - 10 - 100 = -235 and the minus
        // arrow at -235 - 100 - 10 - 45 = -390.
        const float valueX = kPlus - kArrowHalf - kGap - valueWidth / 2.f;
        const float minusX = valueX - valueWidth / 2.f - kGap - kArrowHalf;
        // The label gets what is left after its 40 margin and a gap before the minus arrow: 1000 -
        // 390 - 45 - 10 - 40 = 515 for a value width of 200. A wider value thus narrows the label
        // instead of overlapping it.
        RowLabel(row, english, true, kRowWidth + minusX - kArrowHalf - kGap - 40.f);
        ArrowButton(row, "Minus", "<", {minusX, 0}, minus);
        // Starts empty; the caller stores the returned label in the controller, which supplies the
        // text.
        engine::Text* value = UiPrefabs::Label("Value", row->transform(), "", {valueX, 0}, {valueWidth, 100}, kLabelSize);
        value->rectTransform()->anchorMin = value->rectTransform()->anchorMax = {1.f, 0.5f};
        // A value longer than its box runs past the edges on one line rather than wrapping in the
        // row.
        value->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        if (translated) value->gameObject()->AddComponent<InScriptTextTranslatorUI>();
        ArrowButton(row, "Plus", ">", {kPlus, 0}, plus);
        return value;
    }

    engine::Button* ArrowButton(engine::GameObject* row, const std::string& name, const std::string& symbol,
                                engine::Vector2 position, Handler handler) {
        // The 90 here must stay twice kArrowHalf in Selector, or the gaps around the value come
        // out wrong.
        engine::Button* button = UiPrefabs::Button(name, row->transform(), symbol, position, {90, 90}, kArrow);
        // Anchored to the right edge because Selector's positions count from there; the value
        // label does the same.
        button->gameObject()->rectTransform()->anchorMin = button->gameObject()->rectTransform()->anchorMax = {1.f, 0.5f};
        Wire(button, handler);
        return button;
    }

    // Connects a button to a controller method that takes no arguments. The reference is captured
    // by value and tested on each click, so a tap after the controller is destroyed does nothing.
    void Wire(engine::Button* button, Handler handler) {
        engine::Ref<SettingController> owner(settings);
        button->onClick.AddListener([owner, handler] {
            if (owner) (owner.get()->*handler)();
        });
    }

    // A full-width button with a translated label.
    engine::Button* Action(const std::string& name, const std::string& english, Handler handler) {
        engine::GameObject* row = Row(name);
        // The row itself becomes the button, so its own background takes the button colour and no
        // separate button object is needed.
        row->GetComponent<engine::Image>()->color = kArrow;
        UiPrefabs::TranslatedLabel("Label", row->transform(), english, {0, 0}, {900, 100}, kLabelSize, engine::TextAnchor::MiddleCenter);
        auto* button = row->AddComponent<engine::Button>();
        Wire(button, handler);
        return button;
    }

    SettingController* settings;
    // Where Row adds the next row; Check changes it for the length of one call.
    engine::Transform* content;
};

}  // namespace

// Creates the screen under `canvas` and returns its controller, which lives on the screen's root
// object and is destroyed with it.
SettingController* SettingsScreen::Build(engine::Transform* canvas) {
    engine::GameObject* root = UiPrefabs::Stretch(kName, canvas);
    // Inactive during construction, so the controller's start code can't run while its widget
    // fields are still empty. The matching SetActive(true) has to remain after the last field is
    // assigned.
    root->SetActive(false);
    root->AddComponent<engine::Image>()->color = kBackground;
    auto* settings = root->AddComponent<SettingController>();

    engine::Text* title = UiPrefabs::TranslatedLabel("Title", root->transform(), TranslatableText("Settings"), {40, -110}, {640, 140}, 76,
                                          engine::TextAnchor::MiddleLeft);
    // Anchored to the top left with the pivot at the text's left middle, so the title starts 40
    // from the left edge and its centre lies 110 below the top, level with the close button.
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.f, 1.f};
    title->rectTransform()->pivot = {0.f, 0.5f};
    title->fontStyle = engine::FontStyle::Bold;
    engine::Button* close = UiPrefabs::Button("Close", root->transform(), "", {-170, -110}, {300, 100}, kArrow);
    close->gameObject()->rectTransform()->anchorMin = close->gameObject()->rectTransform()->anchorMax = {1.f, 1.f};
    UiPrefabs::LabelOf(close)->text = TranslatableText("Close");
    UiPrefabs::LabelOf(close)->fontSize = 44;
    UiPrefabs::LabelOf(close)->gameObject()->AddComponent<TextTranslatorUI>();
    engine::Ref<engine::GameObject> screen(root);
    // Closing hides the screen and keeps its objects, so it can be shown again without another
    // Build.
    close->onClick.AddListener([screen] {
        if (screen) screen->SetActive(false);
    });

    engine::GameObject* view = UiPrefabs::Stretch("Scroll", root->transform());
    // Making the view 220 shorter than the screen would leave 110 free at each end; moving it down
    // by 110 puts all 220 at the top, for the title and the close button.
    view->rectTransform()->sizeDelta = {0, -220};
    view->rectTransform()->anchoredPosition = {0, -110};
    // Clips the rows at the view's edge, so they don't scroll over the title.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollMovementType::Clamped;
    engine::GameObject* content = UiPrefabs::Rect("Content", view->transform(), {0.5f, 1.f}, {0, 0}, {kRowWidth, 0});
    // With the pivot at the top, the content grows downwards as its height is fitted, and the
    // first row stays at the top.
    content->rectTransform()->pivot = {0.5f, 1.f};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16;
    column->padding.top = 20;
    column->padding.bottom = 40;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    // Both expansions are off so that rows keep their preferred size instead of sharing out spare
    // room.
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    // The content's height of 0 is replaced by what the column needs, which sets how far it can
    // scroll. Three rows, for example, take 20 + 3 * 120 + 2 * 16 + 40 = 452.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    scroll->content = content->rectTransform();
    settings->scrollRect = scroll;

    Builder b(settings, content->transform());
    b.Check("Music", TranslatableText("Music"), settings->settingMusic, &SettingController::OnBgMusicClick);
    b.Check("SoundEffects", TranslatableText("Sound effects"), settings->settingSFX, &SettingController::OnSfxClick);
    b.Check("Vibration", TranslatableText("Vibration"), settings->settingVibration, &SettingController::OnVibrationClick);
    // The value has no translator, so it appears just as the controller writes it. The 330 wide
    // box puts the minus arrow at -520 and leaves 385 for the label.
    settings->txtLanguageSetting = b.Selector("Language", TranslatableText("Language"), &SettingController::OnPreviousLanguageIndex,
                                              &SettingController::OnNextLanguageIndex, false, 330.f);
    settings->txtLanguageSetting->fontSize = 40;
    b.Check("OpponentNotes", TranslatableText("Opponent's notes"), settings->settingOpponentNote,
            &SettingController::OnDisPlayOpNoteClick);
    b.Check("HitRating", TranslatableText("Hit rating"), settings->settingShowRating, &SettingController::OnShowRatingClick);
    b.Check("Combo", TranslatableText("Combo"), settings->settingShowCombo, &SettingController::OnShowComboClick);
    b.Check("HitEffects", TranslatableText("Hit effects"), settings->settingShowNoteSplash, &SettingController::OnShowNoteSplashClick);
    b.Check("FlashLights", TranslatableText("Flash lights"), settings->settingShowFlashLight,
            &SettingController::OnShowFlashLightClick);
    b.Check("FpsCounter", TranslatableText("FPS counter"), settings->settingShowFPS, &SettingController::OnShowFPSClick);
    b.Check("SongLength", TranslatableText("Song length"), settings->settingShowSongLength, &SettingController::OnShowSongLengthClick);
    b.Check("Hud", TranslatableText("HUD"), settings->settingShowHUD, &SettingController::OnShowHUDClick);
    b.Check("GunSounds", TranslatableText("Gun sounds"), settings->settingGunSFX, &SettingController::OnGunSFXClick);
    b.Check("CombineNotes", TranslatableText("Combine close notes"), settings->settingCombineNote,
            &SettingController::OnCombineNoteClick);
    b.Check("TransparentTapArea", TranslatableText("Transparent tap area"), settings->settingTapAreaTransparent,
            &SettingController::OnTapAreaTransparentClick);
    settings->txtTapAreaPositionSetting =
        b.Selector("TapAreaHeight", TranslatableText("Tap area height"), &SettingController::OnMinusTapAreaPosition,
                   &SettingController::OnAddTapAreaPosition, true, 300.f);
    // Both arrows call the same method, so the direction pressed makes no difference.
    settings->txtNoteDirection = b.Selector("NoteDirection", TranslatableText("Note direction"), &SettingController::OnNoteDirectionClick,
                                            &SettingController::OnNoteDirectionClick, true, 260.f);
    settings->txtQualitySetting = b.Selector("Quality", TranslatableText("Graphics quality"), &SettingController::OnMinusQuality,
                                             &SettingController::OnAddQuality, true, 300.f);
    settings->txtFPSSetting = b.Selector("FrameRate", TranslatableText("Frame rate"), &SettingController::OnDecreaseFPS,
                                         &SettingController::OnIncreaseFPS, false);
    settings->txtLeaplinePlayerSensitivity =
        b.Selector("BallSensitivity", TranslatableText("Ball sensitivity"), &SettingController::OnMinusLeaplinePlayerSensitivity,
                   &SettingController::OnAddLeaplineePlayerSensitivity, false);
    settings->txtDelayTime = b.Selector("AudioDelay", TranslatableText("Audio delay"), &SettingController::OnMinusDelayTime,
                                        &SettingController::OnAddDelayTime, false);

    engine::GameObject* outputs = b.Row("AudioOutput");
    // Each entry pairs a button with the controller field that receives its Image. At 460 wide and
    // centred 245 from the middle, each button spans 15 to 475 on its side, leaving 30 between the
    // two and 25 at the row's ends.
    for (auto [name, english, x, field, handler] :
         {std::tuple{"Speaker", TranslatableText("Speaker"), -245.f, &settings->buttonInternalSpeaker,
                     &SettingController::OnSelectInternalDeviceSpeakerSetting},
          std::tuple{"Bluetooth", TranslatableText("Bluetooth"), 245.f, &settings->buttonHeadphones,
                     &SettingController::OnSelectBluetoothDeviceSpeakerSetting}}) {
        engine::Button* button = UiPrefabs::Button(name, outputs->transform(), english, {x, 0}, {460, 96}, engine::Color::white());
        engine::Text* label = UiPrefabs::LabelOf(button);
        // Dark text, because these two buttons start out white.
        label->color = {0.1f, 0.1f, 0.15f, 1.f};
        label->gameObject()->AddComponent<TextTranslatorUI>();
        *field = button->GetComponent<engine::Image>();
        b.Wire(button, handler);
    }

    b.Action("ClearCachedData", TranslatableText("Clear cached data"), &SettingController::OClearCachedDataButtonClicked);
    b.Action("ClearAllData", TranslatableText("Clear all data"), &SettingController::OnClearData);

#if defined(STARCUE_DEV_TOOLS)
    // The developer group is hidden when the screen starts, and is built only in developer builds.
    engine::GameObject* developer = UiPrefabs::Rect("Developer", content->transform(), {0.5f, 1.f}, {0, 0}, {kRowWidth, 0});
    // A column within the column: it stacks its own rows, and its fitter reports their total
    // height to the outer layout, so hiding this one object takes the whole group away.
    auto* group = developer->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 16;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    developer->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
    // Passing the group as parent both places the row there and leaves its label untranslated.
    b.Check("RemoteConfig", "is_enable_remote_config", settings->settingEnableRemoteConfig, &SettingController::ToogleEnableRemoteConfig,
            developer->transform());
    b.Check("RemoteSongData", "IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA",
            settings->settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA,
            &SettingController::ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA, developer->transform());
    b.Check("RemoteCharacterUrl", "IsEnableRemoteConfig_CHARACTER_CLOUD_URL", settings->settingEnableRemoteConfig_CHARACTER_CLOUD_URL,
            &SettingController::ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL, developer->transform());
    engine::Image* field = UiPrefabs::Panel("DebugSongDataUrl", developer->transform(), {0, 0}, {kRowWidth, kRowHeight}, kRow);
    field->gameObject()->AddComponent<engine::LayoutElement>()->preferredHeightValue = kRowHeight;
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    // The input field shows what is typed through this label, which is 40 narrower than the row to
    // leave 20 on each side.
    input->textComponent = UiPrefabs::Label("Text", field->transform(), "", {0, 0}, {kRowWidth - 40, 100}, 36,
                                            engine::TextAnchor::MiddleLeft);
    engine::Ref<SettingController> owner(settings);
    // Runs when editing ends, not on each keystroke. The text arrives by value, so it can be moved
    // on to the controller without another copy.
    input->onEndEdit.AddListener([owner](std::string address) {
        if (owner) owner->OnSongDataUrlChanged(std::move(address));
    });
    settings->debugSongDataUrl = input;
    settings->debugEntity = developer;
#endif

    // Has to stay last: activating the root is what lets the controller start, and by now its
    // fields are filled, including the developer ones where those are built.
    root->SetActive(true);
    return settings;
}

}  // namespace starcue
