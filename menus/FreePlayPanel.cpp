/*
 * Builds two pieces of interface in code: the song list panel, for free play or for practice, and
 * the song option popup. Build lays out a header, a sideways scrolling tab bar and a recycling
 * list, and makes templates for rows, tabs and a notice under an inactive holder. The parts are
 * joined by fields set here and by handler names given as strings. The compiler does not check
 * those strings, so renaming a handler means changing its string too. Some buttons share one
 * rectangle, and the components that receive them must show one at a time.
 */
#include "menus/FreePlayPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ScreenServices.h"
#include "menus/FreePlayController.h"
#include "menus/FreePlayTabHeaderController.h"
#include "menus/HighScore.h"
#include "menus/ListSongController.h"
#include "menus/MenuPrefabs.h"
#include "menus/ModeSelectController.h"
#include "menus/SelectMode.h"
#include "menus/SongOptionPopup.h"
#include "menus/SongUI.h"
#include "menus/TextTranslatorUI.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {

constexpr engine::Color kRowLocked{0.17f, 0.18f, 0.26f, 1.f};
constexpr engine::Color kRowUnlocked{0.16f, 0.25f, 0.45f, 1.f};
constexpr engine::Color kRowAdvert{0.28f, 0.16f, 0.36f, 1.f};
constexpr engine::Color kStar{1.f, 0.85f, 0.2f, 1.f};
constexpr engine::Color kCoin{0.86f, 0.66f, 0.16f, 1.f};
// The list's size and the tab bar's position are both worked out from these two heights, so
// changing one moves both and keeps them from overlapping.
constexpr float kHeaderHeight = 200.f;
constexpr float kTabBarHeight = 140.f;

using engine::Vector2;

// A rect anchored at the left or right middle of the row.
engine::GameObject* AtLeft(const std::string& name, engine::Transform* row, Vector2 position, Vector2 size) {
    engine::GameObject* object = UiPrefabs::Rect(name, row, {0.f, 0.5f}, position, size);
    // With the pivot on the left edge, position.x is where the object begins: the first star, at
    // 145 and 40 wide, covers 145 to 185.
    object->rectTransform()->pivot = {0.f, 0.5f};
    return object;
}

// Only the anchors change; the offset set earlier stays and is now measured from the row's right
// edge. Callers therefore pass a negative x.
void ToRight(engine::GameObject* object) { object->rectTransform()->anchorMin = object->rectTransform()->anchorMax = {1.f, 0.5f}; }

engine::Text* LeftLabel(const std::string& name, engine::Transform* row, Vector2 position, Vector2 size, int fontSize) {
    engine::Text* label = AtLeft(name, row, position, size)->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleLeft;
    // Labels let taps through to whatever lies behind them.
    label->raycastTarget = false;
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return label;
}

engine::Button* RightButton(const std::string& name, engine::Transform* row, const std::string& english, Vector2 position,
                            Vector2 size, engine::Color color, int fontSize, bool translated = true) {
    // Untranslated buttons are for labels that hold values, such as the advert count and the coin
    // price. The plain Button helper is given no font size, so that is set on the label
    // afterwards.
    engine::Button* button = translated ? UiPrefabs::TranslatedButton(name, row, english, position, size, color, fontSize)
                                        : UiPrefabs::Button(name, row, english, position, size, color);
    if (!translated) UiPrefabs::LabelOf(button)->fontSize = fontSize;
    ToRight(button->gameObject());
    return button;
}

// Chooses the row's component and parts: Practice gets PracticeSongUI, while Song and Advert share
// SongUI, and Advert also loses its options button and difficulty selector.
enum class RowKind { Song, Practice, Advert };

// One row's template under `holder`, hidden; `list` is the list it reloads after an unlock.
SongUI* BuildRowTemplate(engine::Transform* holder, const std::string& name, RowKind kind, GameMode mode, ListSongController* list) {
    engine::GameObject* row = engine::GameObject::Create(name, holder, engine::TransformKind::Rect);
    row->rectTransform()->sizeDelta = {1040, ListSongController::kSongRowHeight};
    SongUI* ui = kind == RowKind::Practice ? row->AddComponent<PracticeSongUI>() : row->AddComponent<SongUI>();
    ui->gameMode = mode;
    ui->listSongController = list;
    // The order matters: the locked colour comes first, then the unlocked one, which advert rows
    // replace with their own.
    ui->backgroundColor = {kRowLocked, kind == RowKind::Advert ? kRowAdvert : kRowUnlocked};

    engine::GameObject* background = UiPrefabs::Stretch("Background", row->transform());
    // On a stretched rect a negative sizeDelta is an inset shared by both sides, so the background
    // stays 15 units clear at left and right and 11 at top and bottom. The list uses no spacing,
    // so these margins make the 22 unit gap between neighbouring rows.
    background->rectTransform()->sizeDelta = {-30, -22};
    ui->mainBackground = background->AddComponent<engine::Image>();
    ui->mainBackground->color = kRowUnlocked;
    engine::Transform* r = background->transform();

    ui->indexTxt = LeftLabel("Index", r, {20, 0}, {110, 100}, 60);
    ui->indexTxt->alignment = engine::TextAnchor::MiddleCenter;
    ui->indexTxt->color = {0.7f, 0.75f, 0.9f, 1.f};
    ui->songNameTxt = LeftLabel("SongName", r, {140, 62}, {520, 90}, 58);
    ui->songNameTxt->fontStyle = engine::FontStyle::Bold;
    ui->singerTxt = LeftLabel("Singer", r, {140, 0}, {520, 70}, 44);
    ui->singerTxt->color = {0.78f, 0.82f, 0.95f, 1.f};
    for (int i = 0; i < 3; ++i) {
        // The stars start at 145, 197 and 249, leaving 12 units between them. The last one ends at
        // 289, short of the best score, which begins at 320.
        engine::GameObject* star = AtLeft("Star" + std::to_string(i), r, {145.f + 52.f * static_cast<float>(i), -72}, {40, 40});
        star->AddComponent<engine::Image>()->color = kStar;
        ui->Stars.emplace_back(star);
    }

    // Unlocked rows: the best score, the difficulty, play and options.
    engine::GameObject* group = UiPrefabs::Stretch("UnlockGroup", r);
    // Hiding this one object removes the score, the difficulty selector and the play button
    // together.
    ui->unlockGroup = group;
    engine::Text* best = LeftLabel("Highscore", group->transform(), {320, -72}, {360, 60}, 38);
    best->color = MenuPrefabs::kAccentColor;
    ui->highScore = best->gameObject()->AddComponent<HighScore>();
    ui->highScore->gameMode = mode;
    SelectMode* difficulty = MenuPrefabs::DifficultySelector("Difficulty", group->transform(), {-270, 72}, 340, 38);
    ToRight(difficulty->gameObject());
    ui->selectMode = difficulty;
    // Play has the same position and size as UnlockByAds further down, and Options shares its
    // place with UnlockByCoin. Within each pair only one may be visible, or they would cover each
    // other.
    engine::Button* play = RightButton("Play", group->transform(), TranslatableText("PLAY"), {-145, -58}, {240, 112},
                                       MenuPrefabs::kGoodColor, 54);
    UiPrefabs::OnClick(play, ui, "Play");
    // The parent is the background and not UnlockGroup, so hiding the group leaves this button on
    // screen. The songOption field gives the row separate control of it.
    engine::Button* options = RightButton("Options", r, TranslatableText("OPTIONS"), {-395, -58}, {230, 112}, UiPrefabs::kPanelColor, 38);
    UiPrefabs::OnClick(options, ui, "OnClickCustomSongOptionPopup");
    ui->songOption = options->gameObject();

    // The favourite mark: a filled star while on, an outline while off.
    engine::GameObject* favourite = UiPrefabs::Rect("FavoriteMark", r, {1.f, 0.5f}, {-52, 72}, {84, 84});
    // The image is fully transparent: it draws nothing but gives the button a graphic over the
    // whole 84 by 84 square.
    favourite->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    UiPrefabs::OnClick(favourite->AddComponent<engine::Button>(), ui, "toggleLikeSong");
    // TabHeader serves here as a plain two-state switch, with one object shown while on and the
    // other while off.
    auto* mark = favourite->AddComponent<TabHeader>();
    engine::Text* on = UiPrefabs::Label("On", favourite->transform(), "\u2605", {0, 0}, {84, 84}, 70);
    on->color = kStar;
    engine::Text* off = UiPrefabs::Label("Off", favourite->transform(), "\u2606", {0, 0}, {84, 84}, 70);
    off->color = {0.8f, 0.8f, 0.9f, 1.f};
    mark->listObjActive.emplace_back(on->gameObject());
    mark->objInActive = off->gameObject();
    ui->favoriteStar = mark;

    // Locked rows: the lock, the advert count and the coin price.
    engine::Text* lock = UiPrefabs::TranslatedLabel("Lock", r, TranslatableText("LOCKED"), {-250, 70}, {300, 70}, 44);
    ToRight(lock->gameObject());
    lock->color = {1.f, 0.55f, 0.5f, 1.f};
    ui->iconLock = lock->gameObject();
    engine::Button* advert = RightButton("UnlockByAds", r, "", {-145, -58}, {240, 112}, MenuPrefabs::kAdvertColor, 44, false);
    ui->numAdsRemainText = UiPrefabs::LabelOf(advert);
    // The count is squeezed into the lower part of the button to make room for the AD label: it is
    // 44 units shorter than the 112 unit button and moved down by 22, so it still ends at the
    // bottom edge and leaves the top 44 free.
    ui->numAdsRemainText->rectTransform()->anchoredPosition = {0, -22};
    ui->numAdsRemainText->rectTransform()->sizeDelta = {0, -44};
    UiPrefabs::TranslatedLabel("AdLabel", advert->transform(), TranslatableText("AD"), {0, 28}, {230, 56}, 38)->fontStyle =
        engine::FontStyle::Bold;
    UiPrefabs::OnClick(advert, ui, "viewAdsToUnlock");
    ui->unlockButton = advert->gameObject();
    engine::Button* coin = RightButton("UnlockByCoin", r, "", {-395, -58}, {230, 112}, kCoin, 48, false);
    ui->numCoinNeedText = UiPrefabs::LabelOf(coin);
    ui->numCoinNeedText->color = {0.12f, 0.1f, 0.05f, 1.f};
    ui->numCoinNeedText->fontStyle = engine::FontStyle::Bold;
    UiPrefabs::OnClick(coin, ui, "OnClickUnlockByCoin");
    ui->unlockByCoinObject = coin->gameObject();

    // The references are cleared as well as the objects hidden. With a reference left in place,
    // row code that switches these parts on for an unlocked song could bring them back.
    if (kind == RowKind::Advert) {
        options->gameObject()->SetActive(false);
        ui->songOption = nullptr;
        difficulty->gameObject()->SetActive(false);
        ui->selectMode = nullptr;
    }
    row->SetActive(false);
    return ui;
}

SongNoticeCellView* BuildNoticeTemplate(engine::Transform* holder) {
    engine::GameObject* row = engine::GameObject::Create("NoticeRow", holder, engine::TransformKind::Rect);
    // The notice is as wide as a song row but has its own height, so the list has to cope with
    // rows of different heights.
    row->rectTransform()->sizeDelta = {1040, ListSongController::kNoticeRowHeight};
    auto* notice = row->AddComponent<SongNoticeCellView>();
    engine::Text* text = UiPrefabs::TranslatedLabel("Text", row->transform(), TranslatableText("Clear story weeks to unlock the songs below"),
                                                    {0, 0}, {1000, 100}, 44);
    text->color = MenuPrefabs::kAccentColor;
    row->SetActive(false);
    return notice;
}

FreePlayTabHeader* BuildTabTemplate(engine::Transform* holder, const std::string& name, float width) {
    engine::GameObject* tab = UiPrefabs::Rect(name, holder, {0.5f, 0.5f}, {0, 0}, {width, 110});
    tab->AddComponent<engine::Image>()->color = UiPrefabs::kPanelColor;
    // No listener is attached here, so a tab made from this template does nothing when tapped
    // until one is added.
    tab->AddComponent<engine::Button>();
    auto* element = tab->AddComponent<engine::LayoutElement>();
    // The tab bar's layout group places its children by these preferred sizes, so they repeat the
    // size of the rect.
    element->preferredWidthValue = width;
    element->preferredHeightValue = 110;
    auto* header = tab->AddComponent<FreePlayTabHeader>();
    header->text = UiPrefabs::Label("Text", tab->transform(), name, {0, 6}, {width - 10, 90}, 44);
    engine::Image* underline = UiPrefabs::Panel("Underline", tab->transform(), {0, -48}, {width - 20, 10}, MenuPrefabs::kAccentColor);
    underline->raycastTarget = false;
    // Being in listObjActive ties the underline to the tab's active state. It lies from 43 to 53
    // units below the centre, just inside the tab's lower edge at 55.
    header->listObjActive.emplace_back(underline->gameObject());
    // The icon starts hidden and 1 by 1, so a tab shows its text alone until something sizes the
    // icon and turns it on.
    engine::Image* icon = UiPrefabs::Panel("Icon", tab->transform(), {0, 0}, {1, 1}, engine::Color::white());
    icon->raycastTarget = false;
    icon->gameObject()->SetActive(false);
    header->icon = icon;
    tab->SetActive(false);
    return header;
}

engine::InputField* BuildSearchBox(engine::Transform* parent, ListSongController* list) {
    engine::Image* box = UiPrefabs::Panel("SearchBox", parent, {0, 0}, {230, 110}, {0.92f, 0.93f, 0.97f, 1.f});
    // The box ends up in the tab bar beside the tabs, so it needs a layout element of the same
    // height as theirs.
    auto* element = box->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredWidthValue = 230;
    element->preferredHeightValue = 110;
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = UiPrefabs::Label("Text", box->transform(), "", {0, 0}, {210, 100}, 40, engine::TextAnchor::MiddleLeft);
    field->textComponent->color = {0.08f, 0.08f, 0.12f, 1.f};
    engine::Text* hint = UiPrefabs::TranslatedLabel("Placeholder", box->transform(), TranslatableText("Search"), {0, 0}, {210, 100}, 40,
                                                    engine::TextAnchor::MiddleLeft);
    hint->color = {0.45f, 0.46f, 0.52f, 1.f};
    field->placeholder = hint;
    // Each edit of the text calls the list's search by name. FreePlayController fills this field
    // without raising the event and then calls the same method itself.
    engine::PersistentCall search;
    search.target = list;
    search.method = "searchSongValueChange";
    field->onValueChanged.persistentCalls.push_back(search);
    return field;
}

}  // namespace

FreePlayController* FreePlayPanel::Build(engine::Transform* parent, const std::string& name, GameMode mode, ModeSelectController* modes) {
    engine::GameObject* panel = MenuPrefabs::FullPanel(name, parent);
    auto* controller = panel->AddComponent<FreePlayController>();
    controller->gameMode = mode;
    engine::GameObject* templates = UiPrefabs::Stretch("Templates", panel->transform());
    // The holder is switched off before anything is put under it, so the templates are not active
    // in the scene at any point while they are being built.
    templates->SetActive(false);

    engine::Button* back = MenuPrefabs::BackButton(panel->transform());
    // Going back is handled by the mode select controller, which was passed in, and not by the
    // controller of this panel.
    UiPrefabs::OnClick(back, modes, "OnClickBackToModes");
    MenuPrefabs::Title(panel->transform(), mode == GameMode::PracticeFreePlay ? TranslatableText("PRACTICE") : TranslatableText("FREE PLAY"),
                       -95.f)
        ->rectTransform()->sizeDelta = {560, 130};

    // The list, below the header and the tab bar.
    engine::GameObject* view = UiPrefabs::Stretch("Songs", panel->transform());
    // The list is 360 units shorter than the panel and its centre sits 170 lower. In a panel 1920
    // high that makes it 1560 high, starting 350 below the top, which is 10 under the tab bar, and
    // ending 10 above the bottom.
    view->rectTransform()->sizeDelta = {-20, -(kHeaderHeight + kTabBarHeight + 20)};
    view->rectTransform()->anchoredPosition = {0, -(kHeaderHeight + kTabBarHeight) / 2.f};
    // The mask cuts off rows that scroll past the list's edges; without it they would show over
    // the tab bar.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->movementType = engine::ScrollMovementType::Clamped;
    // The content hangs from the top middle of the view and starts with no size of its own.
    engine::GameObject* content = UiPrefabs::Rect("Content", view->transform(), {0.5f, 1.f}, {0, 0}, {0, 0});
    scroll->content = content->rectTransform();
    auto* recycling = view->AddComponent<engine::RecyclingList>();
    recycling->spacing = 0;
    auto* list = view->AddComponent<ListSongController>();
    // The mode goes to the controller, the list, the rows and their high scores separately, so a
    // new mode has to reach all four.
    list->gameMode = mode;
    list->scroller = recycling;
    controller->listSongController = list;
    list->songTemplate = BuildRowTemplate(templates->transform(), "SongRow",
                                          mode == GameMode::PracticeFreePlay ? RowKind::Practice : RowKind::Song, mode, list);
    // Advert rows use the plain SongUI even on the practice panel.
    list->songAdsTemplate = BuildRowTemplate(templates->transform(), "AdvertSongRow", RowKind::Advert, mode, list);
    list->textNoticeSongTemplate = BuildNoticeTemplate(templates->transform());
    engine::Text* inform = UiPrefabs::TranslatedLabel("NothingFound", view->transform(), TranslatableText("No songs found"), {0, 200},
                                                      {900, 120}, 56);
    inform->gameObject()->SetActive(false);
    list->informText = inform;

    // The tab bar scrolls sideways when its tabs do not fit.
    engine::GameObject* bar = UiPrefabs::Rect("TabBar", panel->transform(), {0.5f, 1.f}, {0, -(kHeaderHeight + kTabBarHeight / 2.f)},
                                              {1060, kTabBarHeight});
    bar->AddComponent<engine::RectMask2D>();
    auto* barScroll = bar->AddComponent<engine::ScrollRect>();
    barScroll->vertical = false;
    barScroll->movementType = engine::ScrollMovementType::Clamped;
    engine::GameObject* tabs = UiPrefabs::Rect("Tabs", bar->transform(), {0.f, 0.5f}, {0, 0}, {0, kTabBarHeight});
    // Anchor and pivot are both on the left, so the row of tabs grows to the right as its width
    // increases and the first tab stays in place.
    tabs->rectTransform()->pivot = {0.f, 0.5f};
    auto* row = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->padding.left = 6;
    row->padding.right = 6;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // Without forced expansion the tabs keep their preferred widths and are not stretched to fill
    // the bar.
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    // The fitter takes the width from the children, and that is what gives the bar something to
    // scroll. By the template widths, ALL, Favorite and the search box need 120 + 200 + 230, plus
    // 20 spacing and 12 padding: 582 units, which fit in the 1060 wide bar.
    tabs->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
    barScroll->content = tabs->rectTransform();
    FreePlayTabHeaderController* header = mode == GameMode::PracticeFreePlay ? tabs->AddComponent<PracticeFreePlayTabHeaderController>()
                                                                              : tabs->AddComponent<FreePlayTabHeaderController>();
    header->listSongController = list;
    header->tabAllTemplate = BuildTabTemplate(templates->transform(), "ALL", 120);
    header->tabNewTemplate = BuildTabTemplate(templates->transform(), "NEW", 120);
    header->tabFavoriteTemplate = BuildTabTemplate(templates->transform(), "Favorite", 200);
    header->tabHeaderTemplate = BuildTabTemplate(templates->transform(), "Mod", 160);
    engine::InputField* search = BuildSearchBox(templates->transform(), list);
    // The tab header and the list point at the same box. If a copy were placed in the bar instead,
    // the list would go on reading the original.
    header->gSearchBox = search->gameObject();
    list->searchInputField = search;

    // The panel is returned hidden. Activating it later is what sets off the controller's Start
    // and OnEnable.
    panel->SetActive(false);
    return controller;
}

SongOptionPopup* FreePlayPanel::BuildSongOptionPopup(engine::Transform* parent) {
    engine::GameObject* root = UiPrefabs::Stretch("SongOptionPopup", parent);
    auto* popup = root->AddComponent<SongOptionPopup>();
    // The popup component sits on the root, while the visible part is this child. Only the child
    // is switched off at the end, so the root is left as it was.
    engine::GameObject* container = UiPrefabs::Stretch("Container", root->transform());
    container->AddComponent<engine::Image>()->color = UiPrefabs::kShadeColor;
    popup->container = container;
    engine::Transform* p = UiPrefabs::Panel("Panel", container->transform(), {0, 0}, {1000, 1500}, UiPrefabs::kPanelColor)->transform();
    UiPrefabs::TranslatedLabel("Title", p, TranslatableText("SONG OPTIONS"), {0, 660}, {900, 120}, 72)->color = MenuPrefabs::kAccentColor;

    // Who the player sings: a chosen look over a plain one for each singer.
    const auto singer = [&](const std::string& name, const char* english, float x, const char* handler, engine::Ref<engine::Image>& chosen,
                            engine::Ref<engine::Image>& plain) {
        engine::Button* button = UiPrefabs::Button(name, p, "", {x, 470}, {420, 170}, MenuPrefabs::kLockedColor);
        plain = button->GetComponent<engine::Image>();
        engine::Image* mark = UiPrefabs::Panel("Chosen", button->transform(), {0, 0}, {420, 170}, UiPrefabs::kButtonColor);
        // The mark covers the whole button, so it must not take the taps.
        mark->raycastTarget = false;
        chosen = mark;
        // The button's own label was created before the mark and would be drawn under it. It is
        // hidden, and a translated label added after the mark takes its place.
        UiPrefabs::LabelOf(button)->gameObject()->SetActive(false);
        UiPrefabs::TranslatedLabel("Label", button->transform(), english, {0, 0}, {400, 150}, 48);
        UiPrefabs::OnClick(button, popup, handler);
    };
    singer("Character1", TranslatableText("SING PLAYER"), -230, "OnSelectCharacter1", popup->character1Enable, popup->character1Disable);
    singer("Character2", TranslatableText("SING OPPONENT"), 230, "OnSelectCharacter2", popup->character2Enable, popup->character2Disable);

    // Works like the singer buttons but hands back only the mark, since these options are shown as
    // chosen by switching that one object on or off.
    const auto choice = [&](const std::string& name, const char* english, engine::Vector2 at, const char* handler) {
        engine::Button* button = UiPrefabs::Button(name, p, "", at, {420, 130}, MenuPrefabs::kLockedColor);
        engine::Image* mark = UiPrefabs::Panel("Chosen", button->transform(), {0, 0}, {420, 130}, UiPrefabs::kButtonColor);
        mark->raycastTarget = false;
        UiPrefabs::LabelOf(button)->gameObject()->SetActive(false);
        UiPrefabs::TranslatedLabel("Label", button->transform(), english, {0, 0}, {400, 120}, 44);
        UiPrefabs::OnClick(button, popup, handler);
        return mark->gameObject();
    };
    popup->noteDownEnable = choice("NotesFromAbove", TranslatableText("NOTES FROM ABOVE"), {-230, 290}, "OnSelectNoteDown");
    popup->noteUpEnable = choice("NotesFromBelow", TranslatableText("NOTES FROM BELOW"), {230, 290}, "OnSelectNoteUp");
    popup->botPlayEnable = choice("BotPlay", TranslatableText("BOT PLAY"), {0, 140}, "OnSelectBotPlay");

    popup->selectMode = MenuPrefabs::DifficultySelector("Difficulty", p, {0, -10}, 620, 52);

    const auto secondsField = [&](const std::string& name, const char* english, float x) {
        UiPrefabs::TranslatedLabel(name + "Label", p, english, {x, -150}, {420, 70}, 40);
        engine::Image* box = UiPrefabs::Panel(name, p, {x, -235}, {380, 100}, {0.92f, 0.93f, 0.97f, 1.f});
        auto* field = box->gameObject()->AddComponent<engine::InputField>();
        field->contentType = engine::InputContentType::IntegerNumber;
        // Five characters allow at most 99999 seconds, a little under 28 hours.
        field->characterLimit = 5;
        field->textComponent = UiPrefabs::Label("Text", box->transform(), "", {0, 0}, {340, 90}, 48);
        field->textComponent->color = {0.08f, 0.08f, 0.12f, 1.f};
        engine::PersistentCall changed;
        changed.target = popup;
        // Both time fields call this same method, so a change in either one leads to the same
        // handling of the pair.
        changed.method = "OnStartEndTimeValueChanged";
        field->onValueChanged.persistentCalls.push_back(changed);
        return field;
    };
    popup->startTime = secondsField("StartTime", TranslatableText("Start second"), -230);
    popup->endTime = secondsField("EndTime", TranslatableText("End second"), 230);

    engine::Button* play = UiPrefabs::TranslatedButton("Play", p, TranslatableText("PLAY"), {0, -420}, {600, 140}, MenuPrefabs::kGoodColor, 64);
    UiPrefabs::OnClick(play, popup, "Play");
    popup->buttonPlay = play->gameObject();
    // This button lies exactly over Play, so the popup must show only one of buttonPlay and
    // buttonPlayByAds at a time.
    engine::Button* withAd = UiPrefabs::TranslatedButton("PlayWithAd", p, TranslatableText("WATCH AD TO PLAY"), {0, -420}, {600, 140},
                                                         MenuPrefabs::kAdvertColor, 50);
    UiPrefabs::OnClick(withAd, popup, "PlayWithAds");
    popup->buttonPlayByAds = withAd->gameObject();
    popup->guideText = UiPrefabs::Label("Guide", p, "", {0, -525}, {900, 70}, 38);

    // The three buttons of the bottom row span -460 to -180, -150 to 150 and 180 to 460, which
    // leaves gaps of 30 and stays inside the 1000 wide panel.
    engine::Button* reset = UiPrefabs::TranslatedButton("Reset", p, TranslatableText("RESET"), {-320, -640}, {280, 110}, UiPrefabs::kButtonColor, 44);
    UiPrefabs::OnClick(reset, popup, "OnResetAll");
    engine::Button* story = UiPrefabs::TranslatedButton("StoryMode", p, TranslatableText("STORY MODE"), {0, -640}, {300, 110},
                                                        UiPrefabs::kButtonColor, 44);
    UiPrefabs::OnClick(story, popup, "OpenStoryMode");
    engine::Button* close = UiPrefabs::TranslatedButton("Close", p, TranslatableText("Close"), {320, -640}, {280, 110}, UiPrefabs::kButtonColor, 44);
    UiPrefabs::OnClick(close, popup, "Hide");
    container->SetActive(false);
    return popup;
}

}  // namespace starcue
