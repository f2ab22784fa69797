/*
 * Assembles the dressing screen from code: panels, tabs, lists, buttons and previews are created,
 * and their references are stored in the components that run the screen. Build makes the root with
 * its view, uses one Builder to put the selection lists under a shared group and another to put
 * the tabs beside that group. A tab press first hides the lists, then calls the view's open method
 * for its own list. The list's buttons call back into that list. Positions depend on the wide flag
 * passed in when the screen is built, so a later change of orientation doesn't move anything here.
 */
#include "menus/SelectCharacterScreen.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "foundation/ScreenServices.h"
#include "menus/ObjectDisplayController.h"
#include "menus/TabHeader.h"
#include "menus/TextTranslatorUI.h"
#include "menus/UiPrefabs.h"
#include "stage/BaseObjectListController.h"
#include "stage/CharacterResourceCollectionController.h"
#include "stage/ColorPicker.h"
#include "stage/ListNoteSelect.h"
#include "stage/MapSelect.h"
#include "stage/SelectCharacterViewUI.h"

namespace starcue {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kCell{0.2f, 0.22f, 0.36f, 1.f};
// Shared by the selected mark of a cell, the marked lane of the colour picker and the lit bar of a
// tab, so a change here shows in all three.
constexpr Color kSelect{1.f, 0.8f, 0.25f, 1.f};
constexpr Color kInUse{0.25f, 0.8f, 0.4f, 1.f};
// Partly transparent, so the icon still shows through the lock square that covers the cell.
constexpr Color kLocked{0.f, 0.f, 0.f, 0.55f};
constexpr Color kCoin{0.95f, 0.7f, 0.15f, 1.f};
constexpr Color kAdvert{0.85f, 0.3f, 0.6f, 1.f};
constexpr Color kGuide{1.f, 0.85f, 0.4f, 1.f};
constexpr Color kTabOff{0.16f, 0.18f, 0.3f, 1.f};
// Side of a square cell, in canvas units. MapSelect has a kCellSize of its own: StageList takes
// the width of a cell from that one and the height from this one, so the two names must not be
// mixed up.
constexpr float kCellSize = 180.f;

// Puts both anchors on one point, so the rect keeps a fixed size and its position is an offset
// from that point of the parent. It sets neither position nor size, which is why it can follow the
// UiPrefabs call that gave them: y = -290 with anchor {0.5, 1} means 290 below the parent's top
// edge.
engine::RectTransform* Anchor(GameObject* object, Vector2 anchor) {
    engine::RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    return rect;
}

// Puts the translator on the label's own object and hands the same label back. Callers pass labels
// that already hold their English text. The name, description, guide and price labels get no
// translator here, since they start empty and are filled through the list's fields.
engine::Text* Translated(engine::Text* label) {
    label->gameObject()->AddComponent<TextTranslatorUI>();
    return label;
}

// A button with a translated caption. `position` counts from `anchor`, not from the centre of the
// parent. The label object is renamed after the button, so "Use" holds "UseLabel" and each caption
// can be told apart by name.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const char* english, Vector2 anchor, Vector2 position,
                               Vector2 size, Color color) {
    engine::Button* button = UiPrefabs::Button(name, parent, english, position, size, color);
    Anchor(button->gameObject(), anchor);
    engine::Text* label = UiPrefabs::LabelOf(button);
    label->gameObject()->name = name + "Label";
    label->fontSize = 44;
    Translated(label);
    return button;
}

// One cell: a tinted square, the item's icon, and the lock, selected and in-use marks. A click
// goes to the list through the cell (a stored call, so clones call their own cell).
template <class Cell = CharacterSelectCell>
GameObject* CellTemplate(engine::Transform* parent) {
    // The template is switched off before it gets any component, so it isn't drawn as a cell
    // itself. Every part hangs below this one object and the cell component keeps references to
    // those parts, so the three marks, the icon and the button travel together when it is cloned.
    GameObject* object = UiPrefabs::Rect("Cell", parent, {0.5f, 0.5f}, {0, 0}, {kCellSize, kCellSize});
    object->SetActive(false);
    object->AddComponent<engine::Image>()->color = kCell;
    // Gives the row layout of an ordinary list the size of the cell; that row has forced expansion
    // turned off, so it doesn't stretch cells beyond this.
    auto* layout = object->AddComponent<engine::LayoutElement>();
    layout->preferredWidthValue = layout->preferredHeightValue = kCellSize;
    auto* cell = object->AddComponent<Cell>();
    // The selected mark is 194 wide on a cell of 180, so 7 units stick out on each side as a
    // frame. It stays the first child so that the icon, lock and in-use mark come after it. Like
    // them it takes no pointer hits, which leaves the cell's own Image to receive the press.
    engine::Image* select = UiPrefabs::Panel("Select", object->transform(), {0, 0}, {kCellSize + 14, kCellSize + 14}, kSelect);
    select->transform()->SetSiblingIndex(0);
    select->raycastTarget = false;
    cell->gSelect = select->gameObject();
    cell->image = UiPrefabs::Panel("Icon", object->transform(), {0, 0}, {kCellSize - 24, kCellSize - 24}, Color::white());
    cell->image->preserveAspect = true;
    cell->image->raycastTarget = false;
    engine::Image* lock = UiPrefabs::Panel("Lock", object->transform(), {0, 0}, {kCellSize, kCellSize}, kLocked);
    lock->raycastTarget = false;
    cell->gLock = lock->gameObject();
    // The mark sits in the top right corner: its centre is 180 / 2 - 22 = 68 from the middle, so
    // with a side of 36 it reaches from 50 to 86, inside the cell's edge at 90.
    engine::Image* inUse = UiPrefabs::Panel("InUse", object->transform(), {kCellSize / 2 - 22, kCellSize / 2 - 22}, {36, 36}, kInUse);
    inUse->raycastTarget = false;
    cell->gInUse = inUse->gameObject();
    auto* button = object->AddComponent<engine::Button>();
    // The call names its method by text, which the compiler can't check: if OnClick of a cell type
    // is renamed, this string has to change with it.
    engine::PersistentCall click;
    click.target = cell;
    click.method = "OnClick";
    button->onClick.persistentCalls.push_back(click);
    return object;
}

// The choices that differ between a tall and a wide screen. worldPreview is in world units, unlike
// the canvas units used for the other positions.
struct Layout {
    bool wide;
    Vector2 worldPreview;  // where world previews stand
};

// Creates parts below one parent, in one layout. It is a short-lived local of Build, while the
// button callbacks live on with their buttons, so a callback must not capture `this`; those here
// capture an engine::Ref to the list, picker or view and test it before use.
class Builder {
public:
    Builder(engine::Transform* screen, const Layout& layout) : screen(screen), layout(layout) {}

    // The list's panel: its cell strip, texts and buttons, hidden until its tab opens it.
    // A recycling list lays out its own cells (the stage list: one cell per song).
    template <class List>
    List* List_(const std::string& name, bool recycling = false) {
        GameObject* object = UiPrefabs::Stretch(name, screen);
        // Switched off before the list component is added, so the fields set below and by the
        // callers are filled while the list is inactive.
        object->SetActive(false);
        auto* list = object->AddComponent<List>();
        list->isLoadAsync = false;

        // Heights above the bottom edge, chosen to fit the bottom band of 450. On a tall screen
        // the strip is centred at 330 and 220 high, so it spans 220 to 440, and the 120 high
        // buttons at 120 span 60 to 180. If either moves, check the band and the stage list's
        // Preview button, which sits just above the strip.
        const float stripY = layout.wide ? 300.f : 330.f, buttonsY = layout.wide ? 100.f : 120.f;
        GameObject* strip = UiPrefabs::Rect("Cells", object->transform(), {0.5f, 0.f}, {0, stripY}, {layout.wide ? 1800.f : 1040.f, 220});
        strip->AddComponent<engine::Image>()->color = Color{0.f, 0.f, 0.f, 0.35f};
        strip->AddComponent<engine::RectMask2D>();
        auto* scroll = strip->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        scroll->movementType = engine::ScrollMovementType::Clamped;
        // The content starts with no width and has its pivot on the left, so it grows to the right
        // as cells are added and the first cell stays at the left end.
        GameObject* content = UiPrefabs::Rect("Content", strip->transform(), {0.f, 0.5f}, {0, 0}, {0, kCellSize});
        content->rectTransform()->pivot = {0.f, 0.5f};
        scroll->content = content->rectTransform();
        // Only one of the two may place the cells. The recycler goes on the strip beside the
        // ScrollRect, where StageList looks it up.
        if (recycling) {
            auto* recycler = strip->AddComponent<engine::RecyclingList>();
            recycler->scrollDirection = engine::ScrollDirection::Horizontal;
            recycler->paddingStart = recycler->paddingEnd = 24;
        } else {
            // The row's preferred width drives the width of the content, and that is what the
            // ScrollRect can scroll. Five cells need 5 * 180 + 4 * 24 + 2 * 24 = 1044 units, just
            // over the 1040 of the tall strip, so scrolling begins with the fifth; four take 840.
            auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
            row->spacing = 24;
            row->padding.left = 24;
            row->padding.right = 24;
            row->childAlignment = engine::TextAnchor::MiddleLeft;
            row->childForceExpandWidth = false;
            row->childForceExpandHeight = false;
            content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::FitMode::PreferredSize;
        }
        list->scrollRect = scroll;
        list->tParentIcon = content->transform();

        // On a wide screen the texts move to the left half, because the avatar and the canvas
        // preview stand at x = 380; on a tall one everything is centred and stacked.
        const float textX = layout.wide ? -560.f : 0.f, textWidth = layout.wide ? 760.f : 1000.f;
        const float top = layout.wide ? -150.f : -290.f;
        list->tName = UiPrefabs::Label("Name", object->transform(), "", {textX, top}, {textWidth, 80}, 54);
        Anchor(list->tName->gameObject(), {0.5f, 1.f});
        list->tName->fontStyle = engine::FontStyle::Bold;
        list->tDescription = UiPrefabs::Label("Description", object->transform(), "", {textX, top - 80}, {textWidth, 120}, 34);
        Anchor(list->tDescription->gameObject(), {0.5f, 1.f});
        list->guideText = UiPrefabs::Label("Guide", object->transform(), "", {textX, top - 160}, {textWidth, 70}, 32);
        Anchor(list->guideText->gameObject(), {0.5f, 1.f});
        list->guideText->color = kGuide;

        // Each callback holds this Ref and tests it, so a press that arrives when the list no
        // longer exists does nothing.
        engine::Ref<List> owner(list);
        // Distance between button centres. The buttons are 300 wide, so 340 leaves 40 between them
        // and the three span 980 units on a tall screen; 380 leaves 80.
        const float gap = layout.wide ? 380.f : 340.f;
        engine::Button* use = LabelledButton("Use", object->transform(), TranslatableText("Use"), {0.5f, 0.f}, {-gap, buttonsY}, {300, 120},
                                             UiPrefabs::kButtonColor);
        use->onClick.AddListener([owner] { if (owner) owner->OnPreviewUse(); });
        list->gButtonUse = use->gameObject();
        engine::Button* advert = LabelledButton("UnlockAds", object->transform(), TranslatableText("FREE"), {0.5f, 0.f}, {0, buttonsY},
                                                {300, 120}, kAdvert);
        // The advert mark: hidden for an item of an event.
        UiPrefabs::Panel("InUse", advert->transform(), {-115, 0}, {40, 40}, Color::white())->raycastTarget = false;
        advert->onClick.AddListener([owner] { if (owner) owner->OnPreviewUnlockWithAds(); });
        list->gButtonUnlockAds = advert->gameObject();
        // This button skips LabelledButton because its caption is a price, not a phrase to
        // translate. The same label is handed to the list as tCoinNumber.
        engine::Button* coin = UiPrefabs::Button("UnlockCoin", object->transform(), "", {gap, buttonsY}, {300, 120}, kCoin);
        Anchor(coin->gameObject(), {0.5f, 0.f});
        UiPrefabs::LabelOf(coin)->fontSize = 50;
        UiPrefabs::LabelOf(coin)->gameObject()->name = "Price";
        UiPrefabs::Panel("CoinMark", coin->transform(), {-100, 0}, {48, 48}, Color{1.f, 0.92f, 0.5f, 1.f})->raycastTarget = false;
        coin->onClick.AddListener([owner] { if (owner) owner->OnUnlockWithCoin(); });
        list->gButtonUnlockCoin = coin->gameObject();
        list->tCoinNumber = UiPrefabs::LabelOf(coin);
        // All three start hidden, and nothing in this builder shows them again: the list does that
        // through its gButton fields.
        for (GameObject* button : {list->gButtonUse.get(), list->gButtonUnlockAds.get(), list->gButtonUnlockCoin.get()}) {
            button->SetActive(false);
        }
        return list;
    }

    // Where a list's preview stands: in the world (singers, notes, effects) or on the canvas.
    void WorldPreview(CharacterSelect* list, float scale) {
        // The holder is a scene object of its own, not a child of the list, because it stands in
        // the world and not on the canvas. Hiding the list's object therefore doesn't hide the
        // preview by itself; the list reaches it through tCharacterShow.
        GameObject* holder = GameObject::Create(list->gameObject()->name + " Preview");
        holder->transform()->SetPosition({layout.worldPreview.x, layout.worldPreview.y, 0});
        holder->SetActive(false);
        list->tCharacterShow = holder->transform();
        list->customScale = scale;
    }
    void CanvasPreview(CharacterSelect* list) {
        // This holder is a child of the list, so it disappears with the list. customScale is left
        // at its default, as only world previews set it.
        GameObject* holder = UiPrefabs::Rect("Preview", list->transform(), {0.5f, 0.5f}, {layout.wide ? 380.f : 0.f, layout.wide ? -20.f : 80.f},
                                             {600, 500});
        list->tCharacterShow = holder->transform();
    }
    engine::Image* Avatar(CharacterSelect* list) {
        // Uses the same centre as the canvas preview, so icon and preview can take each other's
        // place without a jump. It starts hidden.
        engine::Image* avatar = UiPrefabs::Panel("Avatar", list->transform(), {layout.wide ? 380.f : 0.f, layout.wide ? -20.f : 80.f},
                                                 {360, 360}, Color::white());
        avatar->preserveAspect = true;
        avatar->gameObject()->SetActive(false);
        return avatar;
    }

    template <class List>
    List* CosmeticList(const std::string& name, const std::string& selectId, const std::string& defaultId, bool world) {
        // List_ has to come first: the template, the canvas preview and the avatar all become
        // children of the list it returns. The template hangs on the list itself and not on the
        // strip's content, which keeps it out of the row of real cells.
        List* list = List_<List>(name);
        list->selectId = selectId;
        list->listSpriteDefault = {defaultId};
        list->characterResourceTemplate = CellTemplate(list->transform());
        if (world) WorldPreview(list, 1.5f);
        else CanvasPreview(list);
        list->imgCharacterAvatar = Avatar(list);
        return list;
    }

    CharacterResourceCollectionController* CharacterList(const std::string& name, const std::string& selectId, const char* collection,
                                                         const char* defaultId) {
        // The three singer lists share one class, so only the arguments tell them apart: object
        // name, selectId, collection path and default id. Unlike CosmeticList it also sets a
        // collection path, and its preview is in the world at scale 2.
        auto* list = List_<CharacterResourceCollectionController>(name);
        list->selectId = selectId;
        list->collectionResourcePath = collection;
        list->listSpriteDefault = {defaultId};
        list->characterResourceTemplate = CellTemplate(list->transform());
        WorldPreview(list, 2.f);
        list->imgCharacterAvatar = Avatar(list);
        return list;
    }

    ListNoteSelect* NoteList() {
        // Differs from the other lists in its fields: the cell template goes to
        // noteResourceTemplate, the themes come with a templateFolder, and there is a colour
        // picker where the others have an avatar.
        auto* list = List_<ListNoteSelect>("ListNote");
        list->selectId = "NOTE-";
        list->templateFolder = "notes";
        list->listSpriteDefault = {ListNoteSelect::kDefaultTheme};
        list->noteResourceTemplate = CellTemplate(list->transform());
        WorldPreview(list, 1.f);
        list->colorPicker = Picker(list);
        return list;
    }

    // The stages: the default one and every song's, each cell with the song's opponent icon and
    // its singer and name; the chosen stage previews in the world.
    MapSelect* StageList() {
        auto* list = List_<MapSelect>("ListMap", /*recycling=*/true);
        list->selectId = "MAP-";
        list->templateFolder = "maps";
        list->listSpriteDefault = {MapSelectCell::kDefaultMapId};
        // Found only because List_ was called with recycling on; otherwise the strip has no
        // RecyclingList and scroller would be empty.
        list->scroller = list->scrollRect->GetComponent<engine::RecyclingList>();
        GameObject* cellObject = CellTemplate<MapSelectCell>(list->transform());
        // Reworks the square template for a stage: the cell is 24 narrower than
        // MapSelect::kCellSize, the icon shrinks from 156 to 110 and moves up by 24, and the text
        // takes the lower part.
        cellObject->rectTransform()->sizeDelta = {MapSelect::kCellSize - 24, kCellSize};
        auto* cell = cellObject->GetComponent<MapSelectCell>();
        cell->image->rectTransform()->anchoredPosition = {0, 24};
        cell->image->rectTransform()->sizeDelta = {110, 110};
        cell->text = UiPrefabs::Label("Text", cellObject->transform(), "", {0, -50}, {MapSelect::kCellSize - 40, 80}, 18);
        cell->text->raycastTarget = false;
        // The recycler deals in cell views, so the stage cell is wrapped in one; mapSelectCell
        // leads from the view back to the cell.
        auto* view = cellObject->AddComponent<MapSelectCellView>();
        view->mapSelectCell = cell;
        list->cellView = view;
        WorldPreview(list, 0.35f);
        // A chosen song's stage first shows its icon and text; the preview button puts the stage
        // itself in the world.
        GameObject* panel = UiPrefabs::Rect("StageInfo", list->transform(), {0.5f, 0.5f}, {layout.wide ? 380.f : 0.f, layout.wide ? 60.f : 80.f},
                                            {600, 360});
        panel->SetActive(false);
        list->iconChar = UiPrefabs::Panel("Icon", panel->transform(), {0, 70}, {200, 200}, Color::white());
        list->iconChar->preserveAspect = true;
        list->textInfo = UiPrefabs::Label("Info", panel->transform(), "", {0, -80}, {600, 130}, 34);
        list->previewContainer = panel;
        engine::Ref<MapSelect> owner(list);
        // Centred at 500 on a tall screen and 80 high, so its lower edge at 460 clears the strip,
        // whose top is at 440; the wide values give 430 over 410.
        engine::Button* preview = LabelledButton("Preview", list->transform(), TranslatableText("Preview"), {0.5f, 0.f},
                                                 {0, layout.wide ? 470.f : 500.f}, {300, 80}, UiPrefabs::kButtonColor);
        preview->onClick.AddListener([owner] { if (owner) owner->PreviewMap(0.f); });
        preview->gameObject()->SetActive(false);
        list->buttonPreview = preview->gameObject();
        return list;
    }

    // Four lane icons with their marks, and a red, a green and a blue slider.
    ColorPicker* Picker(ListNoteSelect* list) {
        const Vector2 at = layout.wide ? Vector2{440, 160} : Vector2{0, 40};
        GameObject* panel = UiPrefabs::Rect("ColorPicker", list->transform(), {0.5f, 0.5f}, at, {880, 520});
        panel->SetActive(false);
        auto* picker = panel->AddComponent<ColorPicker>();
        picker->container = UiPrefabs::Stretch("Container", panel->transform());
        picker->container->AddComponent<engine::Image>()->color = UiPrefabs::kPanelColor;
        engine::Transform* box = picker->container->transform();
        for (int lane = 0; lane < 4; ++lane) {
            // Centres at -315, -105, 105 and 315, even about the middle of the panel. The mark is
            // created before the icon and is 20 larger, so 10 units of it frame the icon on each
            // side.
            const float x = -315.f + lane * 210.f;
            engine::Image* mark = UiPrefabs::Panel("Selected" + std::to_string(lane), box, {x, 165}, {160, 160}, kSelect);
            mark->raycastTarget = false;
            // listNotesSelected and listNotesIcon are filled in step: index n in both is lane n,
            // the number that OnSelectNote receives. `lane` is captured by value, so each button
            // keeps its own.
            picker->listNotesSelected.emplace_back(mark->gameObject());
            engine::Image* icon = UiPrefabs::Panel("Lane" + std::to_string(lane), box, {x, 165}, {140, 140}, Color::white());
            icon->preserveAspect = true;
            picker->listNotesIcon.emplace_back(icon);
            auto* pick = icon->gameObject()->AddComponent<engine::Button>();
            engine::Ref<ColorPicker> owner(picker);
            pick->onClick.AddListener([owner, lane] { if (owner) owner->OnSelectNote(lane); });
        }
        const Color channels[3] = {{0.9f, 0.25f, 0.25f, 1.f}, {0.25f, 0.85f, 0.35f, 1.f}, {0.3f, 0.45f, 0.95f, 1.f}};
        // Pointers to the picker's three slider fields let one loop fill them. Their order must
        // match `channels` and the letters: 0 red, 1 green, 2 blue.
        engine::Ref<engine::Slider>* sliders[3] = {&picker->rSlider, &picker->gSlider, &picker->bSlider};
        for (int c = 0; c < 3; ++c) {
            // Rows at 20, -60 and -140. The lowest track ends at -162, just above the Close
            // button, whose top is at -165.
            const float y = 20.f - c * 80.f;
            GameObject* track = UiPrefabs::Panel("Slider" + std::to_string(c), box, {40, y}, {640, 44}, Color{0.08f, 0.08f, 0.14f, 1.f})->gameObject();
            auto* slider = track->AddComponent<engine::Slider>();
            GameObject* fill = UiPrefabs::Stretch("Fill", track->transform());
            fill->AddComponent<engine::Image>()->color = channels[c];
            fill->GetComponent<engine::Image>()->raycastTarget = false;
            GameObject* handle = UiPrefabs::Rect("Handle", track->transform(), {1.f, 0.5f}, {0, 0}, {34, 70});
            handle->AddComponent<engine::Image>()->color = Color::white();
            handle->GetComponent<engine::Image>()->raycastTarget = false;
            slider->fillRect = fill->rectTransform();
            slider->handleRect = handle->rectTransform();
            // Starts at 1 without raising the change event, so building the picker doesn't count
            // as a colour change.
            slider->SetValueWithoutNotify(1.f);
            *sliders[c] = slider;
            engine::Text* letter = UiPrefabs::Label("Channel", box, c == 0 ? "R" : c == 1 ? "G" : "B", {-350, y}, {80, 80}, 48);
            letter->color = channels[c];
        }
        // Close goes to the list and not to the picker, so the list takes part in closing it.
        engine::Ref<ListNoteSelect> owner(list);
        engine::Button* close = LabelledButton("Close", box, TranslatableText("Close"), {0.5f, 0.5f}, {0, -205}, {300, 80},
                                               UiPrefabs::kButtonColor);
        close->onClick.AddListener([owner] { if (owner) owner->CloseColorPicker(); });
        return picker;
    }

    // A tab that hides every list and opens its own through the screen.
    void Tab(int index, const char* english, CharacterSelect* list, SelectCharacterViewUI* view, void (SelectCharacterViewUI::*open)(),
             const std::vector<CharacterSelect*>& lists) {
        const int columns = layout.wide ? 9 : 5;
        const float width = layout.wide ? 200.f : 204.f, height = 92.f;
        // Tabs fill rows from the left, centred on the screen. With 5 columns, tab 0 is at (0 - 2)
        // * 212 = -424 and tab 4 at 424; tab 5 starts the second row at x = -424, y = -60 - 102 =
        // -162. The row number relies on integer division. With 9 columns all tabs fit one row,
        // from -832 to 832.
        const float x = (index % columns - (columns - 1) / 2.f) * (width + 8.f);
        const float y = -60.f - (index / columns) * (height + 10.f);
        // The object name is made from the English caption, spaces included, as in "TabHealth
        // bars". Translation changes the text but not this name, and the tests find tabs by it, so
        // a new caption also changes the path.
        engine::Button* button = UiPrefabs::Button(std::string("Tab") + english, screen, english, {x, y}, {width, height}, kTabOff);
        Anchor(button->gameObject(), {0.5f, 1.f});
        engine::Text* label = UiPrefabs::LabelOf(button);
        label->gameObject()->name = std::string("Tab") + english + "Label";
        label->fontSize = 30;
        Translated(label);
        auto* tab = button->gameObject()->AddComponent<TabHeader>();
        tab->text = label;
        engine::Image* lit = UiPrefabs::Panel("Active", button->transform(), {0, -height / 2 + 5}, {width, 10}, kSelect);
        lit->raycastTarget = false;
        lit->gameObject()->SetActive(false);
        tab->listObjActive.emplace_back(lit->gameObject());
        list->tabCharacter = tab;
        // A copy of the lists as Refs, kept by the callback itself: the vector passed in belongs
        // to Build and is gone by the time of a press.
        std::vector<engine::Ref<CharacterSelect>> all(lists.begin(), lists.end());
        engine::Ref<SelectCharacterViewUI> owner(view);
        // Hiding must come before opening, because `all` also contains this tab's own list; the
        // other way round the list just opened would be switched off again. Pressing the tab of an
        // open list therefore closes and reopens it.
        button->onClick.AddListener([owner, open, all] {
            for (const auto& other : all) {
                if (other) other->gameObject()->SetActive(false);
            }
            if (owner) (owner.get()->*open)();
        });
    }

    // The parent of whatever this builder creates directly. Build uses two builders with different
    // parents and the same layout.
    engine::Transform* screen;
    Layout layout;
};

}  // namespace

// Creation order is also sibling order: bands first, then the group of lists, then the tabs. The
// view's list fields are filled before the tabs are made, since the tab table reads most of them.
SelectCharacterViewUI* SelectCharacterScreen::Build(engine::Transform* canvas, bool wide) {
    GameObject* root = UiPrefabs::Stretch(kName, canvas);
    // Top and bottom bands behind the tabs and the buttons; the middle shows the world preview.
    UiPrefabs::Rect("TopBand", root->transform(), {0.5f, 1.f}, {0, wide ? -60.f : -110.f}, {4000, wide ? 120.f : 220.f})
        ->AddComponent<engine::Image>()
        ->color = UiPrefabs::kPanelColor;
    UiPrefabs::Rect("BottomBand", root->transform(), {0.5f, 0.f}, {0, 225}, {4000, 450})->AddComponent<engine::Image>()->color =
        Color{0.07f, 0.08f, 0.14f, 0.85f};
    // The bands are only backdrops, so they must not catch presses. They are looked up by name
    // because the calls above don't keep their objects.
    for (const char* band : {"TopBand", "BottomBand"}) {
        if (engine::Transform* t = root->transform()->Find(band)) t->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    }
    Builder b(root->transform(), {wide, wide ? Vector2{-4.f, -0.6f} : Vector2{0.f, 0.2f}});

    auto* view = root->AddComponent<SelectCharacterViewUI>();
    GameObject* groups = UiPrefabs::Stretch("Lists", root->transform());
    auto* display = groups->AddComponent<ObjectDisplayController>();
    display->listObjectsEnable.emplace_back(groups);
    view->objectDisplayController = display;
    view->container = groups;
    // Lists go below the "Lists" group while tabs go below the root through `b`, so the view's
    // container can be switched off without taking the tabs with it.
    Builder lists(groups->transform(), b.layout);

    view->listBoyfriends = lists.CharacterList("ListIconCharacter", "", "characters/collections/boyfriends", "default-bf");
    CharacterSelect* partners = lists.CharacterList("ListIconGF", "GF-", "characters/collections/girlfriends", "default-gf");
    CharacterSelect* opponents = lists.CharacterList("ListIconOP", "OP-", "characters/collections/opponents", "default-op");
    view->listNotes = lists.NoteList();
    // The last argument picks the preview: touch effects show in the world, while health bars,
    // combo texts and countdowns show on the canvas.
    view->listHealthBars = lists.CosmeticList<HealthBarListController>("ListHealthBar", "healthbar-", "default-health-bar", false);
    view->listTouchEffect = lists.CosmeticList<TouchEffectListController>("ListTouchEffect", "toucheffect-", "default-touch-effect", true);
    view->listComboText = lists.CosmeticList<ComboTextListController>("ListComboText", "combotext-", "default-combo-text", false);
    view->countDownStartGame =
        lists.CosmeticList<CountDownStartGameListController>("ListCountDown", "countdown-", "default-count-down-start-game", false);
    view->listMaps = lists.StageList();

    // Has to hold every list: a tab hides just what is in here, so a list left out would stay
    // visible behind the next one opened.
    const std::vector<CharacterSelect*> all{view->listBoyfriends.get(), partners,         opponents,
                                            view->listNotes.get(),      view->listHealthBars.get(), view->listTouchEffect.get(),
                                            view->listComboText.get(),  view->countDownStartGame.get(), view->listMaps.get()};
    // One row per tab. The list and the open method must belong together; the types are the same
    // for all rows, so the compiler won't notice a mix-up.
    struct TabSpec {
        const char* english;
        CharacterSelect* list;
        void (SelectCharacterViewUI::*open)();
    };
    // Array order is screen order. On a tall screen the first five, up to "Health bars", form the
    // top row and the other four the second.
    const TabSpec tabs[] = {
        {TranslatableText("Singers"), view->listBoyfriends.get(), &SelectCharacterViewUI::OpenListBoyfriends},
        {TranslatableText("Partners"), partners, &SelectCharacterViewUI::OpenListGirlfriends},
        {TranslatableText("Opponents"), opponents, &SelectCharacterViewUI::OpenListOpponents},
        {TranslatableText("Notes"), view->listNotes.get(), &SelectCharacterViewUI::OpenListNotes},
        {TranslatableText("Health bars"), view->listHealthBars.get(), &SelectCharacterViewUI::OpenListHealthBars},
        {TranslatableText("Effects"), view->listTouchEffect.get(), &SelectCharacterViewUI::OpenListTouchEffect},
        {TranslatableText("Combo texts"), view->listComboText.get(), &SelectCharacterViewUI::OpenListComboText},
        {TranslatableText("Countdowns"), view->countDownStartGame.get(), &SelectCharacterViewUI::OpenListCountDownStartGame},
        {TranslatableText("Stages"), view->listMaps.get(), &SelectCharacterViewUI::OpenListMaps},
    };
    // These two were kept in locals until now. That is early enough, as no tab can be pressed
    // before Build returns.
    view->listGirlfriends = partners;
    view->listOpponents = opponents;
    for (int i = 0; i < static_cast<int>(std::size(tabs)); ++i) b.Tab(i, tabs[i].english, tabs[i].list, view, tabs[i].open, all);
    // Added last, when the tab headers already exist below the root.
    root->AddComponent<TabController>();
    return view;
}

}  // namespace starcue
