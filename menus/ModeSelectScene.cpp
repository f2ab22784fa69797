/*
 * Builds the whole mode-select screen in code: it creates the objects, places them, and connects
 * buttons to methods by handler name. Build makes the controller first, because the panels wire
 * their buttons to it, and the warning box next, because the locked mode button needs it. The
 * story panel, difficulty selector and song lists follow, and each panel is handed back to the
 * controller through its own field and the subScenes list. Creation order matters beyond that, as
 * later siblings draw above earlier ones. Several objects are left inactive here for the
 * controllers to show.
 */
#include "menus/ModeSelectScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/GameConfig.h"
#include "foundation/ScreenServices.h"
#include "engine/ui/InputField.h"
#include "menus/ContentServices.h"
#include "menus/FreePlayController.h"
#include "menus/FreePlayPanel.h"
#include "menus/HighScore.h"
#include "menus/HomeScene.h"
#include "menus/LinePathUI.h"
#include "menus/MenuPrefabs.h"
#include "menus/ModeLocker.h"
#include "menus/ModeSelectController.h"
#include "menus/ObjectDisplayController.h"
#include "menus/SelectMode.h"
#include "menus/SomethingWentWrong.h"
#include "menus/TextTranslatorUI.h"
#include "menus/UiPrefabs.h"
#include "menus/WeekProgressionUI.h"
#include "menus/WeekSelect.h"

namespace starcue {

namespace {

using engine::Vector2;

constexpr float kModeButtonWidth = 860.f;
constexpr float kModeButtonHeight = 190.f;

// The handler is given as text, so renaming a controller method means changing the string passed
// here too; the compiler will not notice a mismatch.
engine::Button* ModeButton(engine::Transform* parent, const std::string& name, const char* english, float y,
                           ModeSelectController* modes, const char* handler) {
    engine::Button* button = UiPrefabs::TranslatedButton(name, parent, english, {0, y}, {kModeButtonWidth, kModeButtonHeight},
                                                         UiPrefabs::kButtonColor, 70);
    // Anchored to the top centre, so y counts down from the top edge and the menu passes negative
    // values.
    MenuPrefabs::Anchor(button->gameObject(), {0.5f, 1.f});
    UiPrefabs::LabelOf(button)->fontStyle = engine::FontStyle::Bold;
    UiPrefabs::OnClick(button, modes, handler);
    return button;
}

// A mode that opens after a story week: its badge shows while locked.
template <class Locker>
void Lock(engine::Button* button, SomethingWentWrong* warning) {
    // The badge and warning are filled in only after AddComponent, so a locker cannot count on
    // them while it is being added.
    auto* locker = button->gameObject()->AddComponent<Locker>();
    engine::Text* badge = UiPrefabs::TranslatedLabel("LockIcon", button->transform(), TranslatableText("LOCKED"), {310, 55}, {240, 60}, 40);
    badge->color = {1.f, 0.6f, 0.55f, 1.f};
    locker->lockIcon = badge->gameObject();
    locker->modeWarning = warning;
}

void BuildMainMenu(engine::Transform* screen, ModeSelectController* modes, SomethingWentWrong* warning) {
    engine::GameObject* main = UiPrefabs::Stretch("Modes", screen);
    engine::Button* home = MenuPrefabs::BackButton(main->transform(), TranslatableText("HOME"));
    UiPrefabs::OnClick(home, modes, "OnClickHome");
    MenuPrefabs::Title(main->transform(), TranslatableText("SELECT MODE"), -300.f);
    // Each button lowers y by 190 + 40 = 230 as it is built: -520, -750, -980, -1210. With
    // practice off its step is skipped as well, so the last button moves up to -980 and leaves no
    // gap.
    float y = -520.f;
    const float step = kModeButtonHeight + 40.f;
    ModeButton(main->transform(), "StoryModeButton", TranslatableText("STORY MODE"), y, modes, "OnClickStoryMode");
    ModeButton(main->transform(), "FreePlayButton", TranslatableText("FREE PLAY"), y -= step, modes, "OnClickFreePlay");
    if (GameConfig::PRACTICE_MODE_ENABLE > 0) {
        ModeButton(main->transform(), "PracticeButton", TranslatableText("PRACTICE"), y -= step, modes, "OnClickPracticeFreePlay");
    }
    Lock<NodeUpModeLocker>(ModeButton(main->transform(), "NotesFromBelowButton", TranslatableText("NOTES FROM BELOW"), y -= step, modes,
                                      "OnClickStoryModeNoteUp"),
                           warning);
}

// A week map node: icon and name in a container that grows when selected, the frame, the lock
// and cleared marks, three line slots (straight, bent above, bent below) with their bend points.
WeekProgressionItem* BuildMapNodeTemplate(engine::Transform* holder) {
    engine::GameObject* node = UiPrefabs::Rect("WeekNode", holder, {0.5f, 0.5f}, {0, 0}, {240, 220});
    // Fully transparent: it gives the button the whole node as its click area without drawing
    // anything. The images placed over it turn raycastTarget off so that they do not take the
    // click.
    node->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    node->AddComponent<engine::Button>();
    auto* element = node->AddComponent<engine::LayoutElement>();
    // Repeats the node's size for the row's layout group, which works from preferred sizes.
    element->preferredWidthValue = 240;
    element->preferredHeightValue = 220;
    auto* item = node->AddComponent<WeekProgressionItem>();
    // Made before the container, so the lines draw behind the node's face.
    for (int slot = 0; slot < 3; ++slot) {
        auto* line = UiPrefabs::Rect("Line" + std::to_string(slot), node->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0})
                         ->AddComponent<LinePathUI>();
        item->linePaths.emplace_back(line);
    }
    // Indexed like the line slots: 0 straight, 1 above, 2 below. At 125 the bend lies 15 outside
    // the node, whose half height is 110.
    const Vector2 points[] = {{0, 0}, {0, 125}, {0, -125}};
    for (int i = 0; i < 3; ++i) item->points.emplace_back(UiPrefabs::Rect("Point" + std::to_string(i), node->transform(), {0.5f, 0.5f}, points[i], {0, 0}));
    // Holds only the visible parts. The lines and bend points stay outside it, so growing the
    // container does not shift or stretch them.
    engine::GameObject* container = UiPrefabs::Rect("Container", node->transform(), {0.5f, 0.5f}, {0, 0}, {240, 220});
    item->container = container->transform();
    // The frame is what shows of this panel around the face drawn over it: 232 against 216 wide
    // and 212 against 196 high leaves 8 on each side.
    engine::Image* border = UiPrefabs::Panel("Border", container->transform(), {0, 0}, {232, 212}, MenuPrefabs::kAccentColor);
    border->raycastTarget = false;
    item->border = border->gameObject();
    engine::Image* face = UiPrefabs::Panel("Face", container->transform(), {0, 0}, {216, 196}, UiPrefabs::kPanelColor);
    face->raycastTarget = false;
    item->weekIcon = UiPrefabs::Panel("Icon", container->transform(), {0, 30}, {110, 110}, {0.55f, 0.6f, 0.85f, 1.f});
    item->weekIcon->raycastTarget = false;
    item->weekName = UiPrefabs::Label("Name", container->transform(), "", {0, -65}, {220, 60}, 40);
    // The lock and cleared marks take opposite top corners, so they do not cover each other.
    item->lockIcon = UiPrefabs::Panel("Lock", container->transform(), {78, 70}, {52, 52}, {0.9f, 0.3f, 0.3f, 1.f});
    item->lockIcon->raycastTarget = false;
    item->clearIcon = UiPrefabs::Panel("Clear", container->transform(), {-78, 70}, {52, 52}, MenuPrefabs::kGoodColor);
    item->clearIcon->raycastTarget = false;
    // Left inactive so that the template does not itself appear as a week.
    node->SetActive(false);
    return item;
}

// A horizontal list of week nodes in a masked view; the row is padded so the first and last
// nodes can come to the middle.
engine::ScrollRect* WeekRow(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                            float padding) {
    engine::GameObject* view = UiPrefabs::Rect(name, parent, anchor, position, size);
    view->AddComponent<engine::Image>()->color = {0.1f, 0.11f, 0.19f, 1.f};
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollMovementType::Clamped;
    // Anchor and pivot are both at the left middle, so the content grows to the right from the
    // view's left edge. Its width starts at 0 and is set by the size fitter below from the nodes
    // in the row.
    engine::GameObject* content = UiPrefabs::Rect("Weeks", view->transform(), {0.f, 0.5f}, {0, 0}, {0, size.y});
    content->rectTransform()->pivot = {0.f, 0.5f};
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 90;
    // In the week map the padding is 400 and a node is 240 wide, so the first node's centre is at
    // 400 + 120 = 520, exactly half of the 1040 view. Changing the node width or the view width
    // means changing the padding with it.
    row->padding.left = static_cast<int>(padding);
    row->padding.right = static_cast<int>(padding);
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
    scroll->content = content->rectTransform();
    return scroll;
}

constexpr Vector2 kWeekMapSize{1040, 300};

// The map component sits on the scroll view's own object, so deactivating that object hides the
// whole map; the mods switch relies on this.
WeekProgressionUI* BuildWeekMap(engine::Transform* parent, engine::Transform* templates, float y) {
    engine::ScrollRect* scroll = WeekRow("WeekMap", parent, {0.5f, 1.f}, {0, y}, kWeekMapSize, 400);
    auto* map = scroll->gameObject()->AddComponent<WeekProgressionUI>();
    map->scrollRect = scroll;
    map->weekContainer = scroll->content.get();
    map->weekItemTemplate = BuildMapNodeTemplate(templates);
    return map;
}

// The mods list takes the map's place: a search box on the left, the list of mods on the right.
// Built only where the downloadable content is there to run it.
engine::GameObject* BuildModList(engine::Transform* parent, engine::Transform* templates, float y) {
    // Null tells the story panel to leave out the switch too, so the map stands alone.
    if (!IModListHost::Available()) return nullptr;
    engine::GameObject* group = UiPrefabs::Rect("ModList", parent, {0.5f, 1.f}, {0, y}, kWeekMapSize);
    constexpr float searchWidth = 250.f;
    // Flush with the left edge of the group: (250 - 1040) / 2 = -395, so the box spans -520 to
    // -270.
    engine::Image* box = UiPrefabs::Panel("SearchBox", group->transform(), {(searchWidth - kWeekMapSize.x) / 2, 0}, {searchWidth, 110},
                                          {0.92f, 0.93f, 0.97f, 1.f});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    // The typed text and the hint fill the same rectangle, with the hint in a paler colour.
    field->textComponent = UiPrefabs::Label("Text", box->transform(), "", {0, 0}, {searchWidth - 20, 100}, 40, engine::TextAnchor::MiddleLeft);
    field->textComponent->color = {0.08f, 0.08f, 0.12f, 1.f};
    engine::Text* hint = UiPrefabs::TranslatedLabel("Placeholder", box->transform(), TranslatableText("Search"), {0, 0}, {searchWidth - 20, 100},
                                                    40, engine::TextAnchor::MiddleLeft);
    hint->color = {0.45f, 0.46f, 0.52f, 1.f};
    field->placeholder = hint;
    // 1040 - 250 - 20 leaves 770 for the list. Centred at (1040 - 770) / 2 = 135, it spans -250 to
    // 520, which keeps a gap of 20 to the search box.
    const float listWidth = kWeekMapSize.x - searchWidth - 20;
    // Padding of 40 starts this row near its left edge, unlike the map, which centres its first
    // node.
    engine::ScrollRect* scroll = WeekRow("Mods", group->transform(), {0.5f, 0.5f}, {(kWeekMapSize.x - listWidth) / 2, 0},
                                         {listWidth, kWeekMapSize.y}, 40);
    ModListViews views;
    views.scrollRect = scroll;
    views.weekContainer = scroll->content.get();
    // The mods list gets a node template of its own and does not share the map's.
    views.weekItemTemplate = BuildMapNodeTemplate(templates);
    views.searchInputField = field;
    IModListHost::AddModList(group, views);
    // The map is shown first. This has to agree with the button hidden at the end of
    // BuildModListSwitch.
    group->SetActive(false);
    return group;
}

// Two buttons in one place that swap the map and the mods list.
void BuildModListSwitch(engine::Transform* parent, engine::GameObject* map, engine::GameObject* mods, Vector2 at) {
    // Both buttons are made at the same spot, so only one of them may be active at a time.
    const auto toggle = [&](const std::string& name, const char* english) {
        engine::Button* button = UiPrefabs::TranslatedButton(name, parent, english, at, {220, 80}, UiPrefabs::kButtonColor, 40);
        MenuPrefabs::Anchor(button->gameObject(), {0.5f, 1.f});
        return button;
    };
    engine::Button* showMods = toggle("ShowMods", TranslatableText("MODS"));
    engine::Button* showWeeks = toggle("ShowWeeks", TranslatableText("WEEKS"));
    // Wires one direction of the swap. The display component gets an object of its own under the
    // panel, which stays active when the pressed button hides itself.
    const auto swap = [&](engine::Button* button, engine::GameObject* shown, engine::GameObject* hidden, engine::Button* other) {
        auto* display = UiPrefabs::Rect(button->gameObject()->name + "Switch", parent, {0.5f, 0.5f}, {0, 0}, {0, 0})
                            ->AddComponent<ObjectDisplayController>();
        display->listObjectsEnable = {shown, other->gameObject()};
        display->listObjectsDisable = {hidden, button->gameObject()};
        UiPrefabs::OnClick(button, display, "Show");
    };
    // Pressing MODS shows the mods list and the WEEKS button and hides the map and MODS itself;
    // the second call is the exact reverse.
    swap(showMods, mods, map, showWeeks);
    swap(showWeeks, map, mods, showMods);
    showWeeks->gameObject()->SetActive(false);
}

WeekSelect* BuildStoryPanel(engine::Transform* screen, ModeSelectController* modes) {
    // The object is named with the controller's sub-scene constant, so the panel and the
    // remembered name stay the same string.
    engine::GameObject* panel = MenuPrefabs::FullPanel(ModeSelectController::SUBSCENE_STORY_MODE, screen);
    engine::Transform* p = panel->transform();
    // An inactive parent keeps whatever is built under it out of view, whatever its own active
    // flag says.
    engine::GameObject* templates = UiPrefabs::Stretch("Templates", p);
    templates->SetActive(false);
    auto* week = panel->AddComponent<WeekSelect>();
    UiPrefabs::OnClick(MenuPrefabs::BackButton(p), modes, "OnClickBackToModes");
    MenuPrefabs::Title(p, TranslatableText("STORY MODE"), -270.f);

    week->currentWeek = UiPrefabs::Label("WeekName", p, "", {0, -400}, {1000, 120}, 84);
    MenuPrefabs::Anchor(week->currentWeek->gameObject(), {0.5f, 1.f});
    week->currentWeek->fontStyle = engine::FontStyle::Bold;

    engine::GameObject* holder = UiPrefabs::Rect("WeekItem", p, {0.5f, 1.f}, {0, -760}, {760, 560});
    week->tWeekItemHolder = holder->transform();
    // The two arrows mirror each other: one is anchored to the left edge with x 70, the other to
    // the right edge with x -70, so they keep to the sides at any screen width.
    engine::Button* previous = UiPrefabs::Button("PrevWeek", p, "<", {70, -760}, {120, 240}, UiPrefabs::kButtonColor);
    MenuPrefabs::Anchor(previous->gameObject(), {0.f, 1.f});
    UiPrefabs::LabelOf(previous)->fontSize = 90;
    UiPrefabs::OnClick(previous, week, "PrevWeek");
    week->gPrevWeek = previous->gameObject();
    engine::Button* next = UiPrefabs::Button("NextWeek", p, ">", {-70, -760}, {120, 240}, UiPrefabs::kButtonColor);
    MenuPrefabs::Anchor(next->gameObject(), {1.f, 1.f});
    UiPrefabs::LabelOf(next)->fontSize = 90;
    UiPrefabs::OnClick(next, week, "NextWeek");
    week->gNextWeek = next->gameObject();

    // Shifted left to make room for the mods switch on the same line: it ends at -110 + 380 = 270,
    // and the switch, 220 wide at x 400, begins at 290.
    engine::Text* best = UiPrefabs::Label("HighScore", p, "", {-110, -1090}, {760, 80}, 48);
    MenuPrefabs::Anchor(best->gameObject(), {0.5f, 1.f});
    best->color = MenuPrefabs::kAccentColor;
    week->highScore = best->gameObject()->AddComponent<HighScore>();
    week->highScore->gameMode = GameMode::StoryMode;

    WeekProgressionUI* map = BuildWeekMap(p, templates->transform(), -1300.f);
    // Given the same y as the map because the two lists take turns in one place.
    if (engine::GameObject* mods = BuildModList(p, templates->transform(), -1300.f)) {
        BuildModListSwitch(p, map->gameObject(), mods, {400, -1090});
    }

    engine::Button* start = UiPrefabs::TranslatedButton("StartGame", p, TranslatableText("START"), {0, -1580}, {700, 180},
                                                        MenuPrefabs::kGoodColor, 84);
    MenuPrefabs::Anchor(start->gameObject(), {0.5f, 1.f});
    UiPrefabs::LabelOf(start)->fontStyle = engine::FontStyle::Bold;
    UiPrefabs::OnClick(start, modes, "OnClickStartStoryMode");
    week->gStartGame = start->gameObject();

    // Lies on the same spot as the start button. Neither is hidden here; both go to the week
    // select as gStartGame and gLockWeek.
    engine::GameObject* lock = UiPrefabs::Rect("LockWeek", p, {0.5f, 1.f}, {0, -1580}, {1000, 220});
    engine::Text* locked = UiPrefabs::TranslatedLabel("Locked", lock->transform(), TranslatableText("LOCKED"), {-280, 0}, {360, 120}, 60);
    locked->color = {1.f, 0.55f, 0.5f, 1.f};
    // Starts without text; its label is handed to the week select as tryWeekText.
    engine::Button* unlock = UiPrefabs::Button("TryWeek", lock->transform(), "", {200, 0}, {520, 170}, MenuPrefabs::kAdvertColor);
    week->tryWeekText = UiPrefabs::LabelOf(unlock);
    week->tryWeekText->fontSize = 64;
    week->tryWeekText->gameObject()->AddComponent<InScriptTextTranslatorUI>();
    UiPrefabs::OnClick(unlock, modes, "OnClickTryWeekWithAds");
    week->gLockWeek = lock;

    engine::Button* download = UiPrefabs::TranslatedButton("DownloadWeek", p, TranslatableText("DOWNLOAD WEEK"), {0, -1780}, {600, 110},
                                                           UiPrefabs::kPanelColor, 48);
    MenuPrefabs::Anchor(download->gameObject(), {0.5f, 1.f});
    // This click goes to the week select, whereas start and unlock go to the mode controller.
    UiPrefabs::OnClick(download, week, "DownloadWeekData");
    download->gameObject()->SetActive(false);
    week->btnDownloadWeek = download->gameObject();

    // Covers exactly the week item's rectangle (760 by 560 at y -760) and, being created later,
    // would draw over it; it starts hidden.
    engine::GameObject* banner = UiPrefabs::Rect("WeekBanner", p, {0.5f, 1.f}, {0, -760}, {760, 560});
    banner->AddComponent<engine::Image>()->color = UiPrefabs::kPanelColor;
    banner->SetActive(false);
    week->bannerAds = banner;

    // Story mode starts closed, leaving the mode buttons in view until the panel is opened.
    panel->SetActive(false);
    return week;
}

}  // namespace

ModeSelectController* ModeSelectScene::Build() {
    // Comes before the controller is created, so that the game state is there for it.
    HomeScene::EnsureGameState();
    engine::Transform* screen = UiPrefabs::ScreenCanvas("ModeSelectCanvas");
    auto* modes = engine::GameObject::Create("ModeSelectController")->AddComponent<ModeSelectController>();

    // A sibling of the screen and not a child, so it can be ordered against the screen as a whole.
    // It is built this early only because the lock needs the warning box, and is moved to the
    // front at the end.
    engine::GameObject* overlays = UiPrefabs::Stretch("Overlays", screen->parent());
    SomethingWentWrong* warning = MenuPrefabs::WarningBox(overlays->transform());
    BuildMainMenu(screen, modes, warning);
    WeekSelect* story = BuildStoryPanel(screen, modes);
    modes->weekSelect = story;
    modes->subScenes.emplace_back(story->gameObject());

    // The difficulty stays in view over the modes and the story panel (the song lists have one
    // on every row).
    SelectMode* difficulty = MenuPrefabs::DifficultySelector("Difficulty", screen, {-250, -95}, 440, 48);
    MenuPrefabs::Anchor(difficulty->gameObject(), {1.f, 1.f});
    // Controller and week select share this one selector, so both work with the same chosen
    // difficulty.
    modes->selectMode = difficulty;
    story->selectMode = difficulty;

    FreePlayController* freePlay = FreePlayPanel::Build(screen, ModeSelectController::SUBSCENE_FREE_PLAY, GameMode::FreePlay, modes);
    modes->freePlayController = freePlay;
    modes->subScenes.emplace_back(freePlay->gameObject());
    // Built whether or not PRACTICE_MODE_ENABLE shows its button; that setting only affects the
    // main menu.
    FreePlayController* practice =
        FreePlayPanel::Build(screen, ModeSelectController::SUBSCENE_PRACTICE_FREE_PLAY, GameMode::PracticeFreePlay, modes);
    modes->practiceFreePlayController = practice;
    modes->subScenes.emplace_back(practice->gameObject());
    // One popup serves both song lists, and it is created after them so that it draws on top.
    FreePlayPanel::BuildSongOptionPopup(screen);
    // The warning draws above every panel.
    overlays->transform()->SetAsLastSibling();
    return modes;
}

}  // namespace starcue
