/*
 * Runs a screen on which cosmetic items are previewed, unlocked and put in use. A click starts
 * PreviewCellRoutine, which selects the cell, refreshes the buttons and lets LoadPreviewRoutine,
 * open to overriding, supply the preview object. Unlocks and the item in use are stored under
 * selectId; UpdateState copies them into the cells, so it must follow a change of the stored
 * values. The use and unlock buttons act on selectedCell, which the last preview set. The list is
 * built once, by OnEnable or Open, and later openings bring back the last preview.
 */
#include "stage/CharacterSelect.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiTweens.h"
#include "foundation/AnalyticsEventHub.h"
#include "foundation/CommonUtils.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "play/HealthBar.h"
#include "play/SceneController.h"
#include "play/TouchEffect.h"
#include "songs/BPMTick.h"
#include "songs/IntroData.h"
#include "songs/MapData.h"
#include "songs/TextScoreBonusEffect.h"
#include "stage/Character.h"
#include "stage/CosmeticPath.h"
#include "stage/SelectCharacterViewUI.h"

namespace starcue {

namespace {

// Part of a stored key: selectId "GF-" gives "GF-InUseCharacter". Changing it would lose the
// players' saved choices.
const char* kInUseSuffix = "InUseCharacter";

// A screen may lack some of the widgets, so a null object is skipped.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// --- stored state ----------------------------------------------------------------------------

std::string CharacterSelect::InUseId(const std::string& fallback) const {
    return engine::KeyValueStore::Default().GetString(selectId + kInUseSuffix, fallback);
}

// Hidden children are left out, so they get no state. The order is that of the children, and the
// first cell serves as the fallback in UpdateStateCell.
std::vector<CharacterSelectCell*> CharacterSelect::Cells() const {
    std::vector<CharacterSelectCell*> cells;
    if (!tParentIcon) return cells;
    for (int i = 0; i < tParentIcon->childCount(); ++i) {
        engine::Transform* child = tParentIcon->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* cell = child->gameObject()->GetComponent<CharacterSelectCell>()) cells.push_back(cell);
    }
    return cells;
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
    if (!cell) return;
    std::vector<CharacterSelectCell*> cells = Cells();
    // With nothing stored, the first visible cell counts as the one in use.
    const std::string inUse = InUseId(cells.empty() ? std::string() : cells.front()->GetName());
    const bool locked = !PrefsStore::IsCharacterUnlockedFor(selectId, cell->GetName());
    const bool selected = selectedCell && selectedCell->GetName() == cell->GetName();
    cell->UpdateStatus(locked, selected, inUse == cell->GetName());
    // Gives BuildList a cell to open with on the first pass; a selection already made is kept.
    if (cell->isInUse && !selectedCell) selectedCell = cell;
}

void CharacterSelect::UpdateState() {
    for (CharacterSelectCell* cell : Cells()) UpdateStateCell(cell);
}

// --- building, opening, closing --------------------------------------------------------------

void CharacterSelect::BuildList() {
    isListBuilt = true;
    // The defaults are unlocked before UpdateState reads the locks; otherwise a default in use
    // would still be locked and UseCell would refuse it.
    for (const std::string& id : listSpriteDefault) PrefsStore::SetCharacterUnlockedFor(selectId, id, 1);
    UpdateState();
    if (CharacterSelectCell* cell = selectedCell.get()) {
        OnCellClick(cell);
        UseCell(cell);
    }
    // The coroutine needs an active object, so a list built while hidden does not scroll.
    if (scrollRect && gameObject()->activeInHierarchy()) StartCoroutine(ScrollToStart());
}

engine::Routine CharacterSelect::ScrollToStart() {
    co_await engine::WaitForNextFrame{};
    // Tested again because the scroll view may have gone during the wait.
    if (scrollRect) engine::TweenNormalizedPosition(scrollRect.get(), {0.f, 1.f}, 1.f);
}

void CharacterSelect::Start() {}

void CharacterSelect::OnEnable() {
    // The first opening builds the list, which also shows a preview; later ones just restore what
    // OnDisable hid.
    if (!isListBuilt) {
        BuildList();
        return;
    }
    if (guideText) guideText->text.clear();
    StartCoroutine(ReopenRoutine());
}

engine::Routine CharacterSelect::ReopenRoutine() {
    co_await engine::WaitForSeconds(kReopenDelay);
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
    if (CharacterSelectCell* last = lastCellSelected.get()) {
        // Cleared before the click; PreviewCellRoutine sets it again once the new preview starts.
        lastCellSelected = nullptr;
        OnCellClick(last);
    }
}

void CharacterSelect::OnDisable() {
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
}

void CharacterSelect::Open() {
    open = true;
    if (tabCharacter) tabCharacter->setActive(true);
    // Activating a hidden object runs OnEnable, which builds the list. The test below covers an
    // object that was already active.
    gameObject()->SetActive(true);
    if (!isListBuilt) BuildList();
    for (auto& hidden : listDisable) Show(hidden.get(), false);
}

void CharacterSelect::Open(std::function<void()> onChosen) {
    // An empty function leaves the callback of an earlier opening in place.
    if (onChosen) nextCallback = std::move(onChosen);
    if (nextButton) nextButton->gameObject()->SetActive(true);
    Open();
}

void CharacterSelect::Choose() {
    if (!open) return;
    open = false;
    // The callback is taken out before it is called, so a second press does nothing, and a
    // callback that opens this screen again can set a new one without losing it.
    if (std::function<void()> then = std::exchange(nextCallback, {})) then();
}

void CharacterSelect::Close() {
    open = false;
    gameObject()->SetActive(false);
    IAdvertService::Interstitial(true, {}, {});
    // Brings back what Open hid.
    for (auto& shown : listDisable) Show(shown.get(), true);
}

// Forgets the item in use but keeps the unlocks; the first cell then shows as the one in use.
void CharacterSelect::Reset() {
    engine::KeyValueStore::Default().DeleteKey(selectId + kInUseSuffix);
    UpdateState();
}

void CharacterSelect::OnSelectLastCell() {
    if (CharacterSelectCell* cell = selectedCell.get()) {
        OnCellClick(cell);
        UseCell(cell);
    }
}

// The role is read from the object's name, so renaming the object in a scene detaches the list
// from its role.
bool CharacterSelect::IsPlayerList() const { return gameObject()->name == "ListIconCharacter"; }
bool CharacterSelect::IsGirlfriendList() const { return gameObject()->name == "ListIconGF"; }
bool CharacterSelect::IsOpponentList() const { return gameObject()->name == "ListIconOP"; }

// --- clicks and previews ---------------------------------------------------------------------

void CharacterSelect::DestroyPreview() {
    if (tCharacterShow) CommonUtils::DestroyChildren(tCharacterShow->gameObject());
}

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
    DestroyPreview();
    // Without the stop, a slow load for the previous cell could still place its clone beside the
    // new one. On an inactive screen the old preview is removed and no new one starts.
    previewRoutine.Stop();
    if (cell && gameObject()->activeInHierarchy()) previewRoutine = StartCoroutine(PreviewCellRoutine(cell));
}

void CharacterSelect::SetGuideText(const std::string& english) {
    if (guideText) guideText->text = english.empty() ? std::string() : ITextTranslator::TextByEnglish(english);
}

// Reads the lock and in-use flags, so UpdateState has to run first. A locked cell with a price of
// 300 and no event shows the coin button; with an event it shows neither unlock button. A locked
// cell without a price shows the advert button if adverts may unlock it, labelled "EVENT" or
// "FREE". An unlocked cell shows the use button unless it is in use.
void CharacterSelect::RefreshButtons(CharacterSelectCell* cell) {
    if (!cell) return;
    const bool priced = cell->coin > 0, withEvent = !cell->eventId.empty();
    const bool advert = cell->isLock && !priced && cell->canUnlockByAds;
    Show(gButtonUnlockAds.get(), advert);
    if (advert && gButtonUnlockAds) {
        if (auto* label = gButtonUnlockAds->GetComponentInChildren<engine::Text>(true)) {
            label->text = ITextTranslator::TextByEnglish(withEvent ? TranslatableText("EVENT") : TranslatableText("FREE"));
        }
        if (engine::Transform* mark = gButtonUnlockAds->transform()->Find("InUse")) mark->gameObject()->SetActive(!withEvent);
    }
    Show(gButtonUnlockCoin.get(), cell->isLock && priced && !withEvent);
    if (tCoinNumber) tCoinNumber->text = std::to_string(cell->coin);
    if (tName) tName->text = cell->characterName;
    if (tDescription) tDescription->text = cell->characterDescription;
    Show(gButtonUse.get(), !cell->isLock && !cell->isInUse);
}

engine::Routine CharacterSelect::PreviewCellRoutine(CharacterSelectCell* cell) {
    engine::Ref<CharacterSelectCell> clicked(cell);
    selectedCell = cell;
    UpdateState();
    // Stays hidden until ShowPreviewRoutine finds a singer with voice data.
    Show(gButtonVoice.get(), false);
    RefreshButtons(cell);
    lastCellSelected = cell;
    co_await ShowPreviewRoutine(clicked.get());
}

engine::Routine CharacterSelect::ShowPreviewRoutine(CharacterSelectCell* cell) {
    engine::Ref<CharacterSelectCell> shown(cell);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForFixedUpdate{};
    // The cell may have been destroyed during the wait.
    if (!shown) co_return;
    engine::Ref<engine::GameObject> preview;
    engine::Routine load = LoadPreviewRoutine(shown.get());
    while (load.MoveNext()) {
        // The placed object is kept here and not passed on; other yields go up so that their waits
        // take effect. The loop runs on after it, since a loader may have work left after its
        // result.
        if (const auto* placed = load.Current().As<engine::GameObject*>()) {
            preview = *placed;
            continue;
        }
        co_yield load.TakeCurrent();
    }
    if (!preview) co_return;

    if (auto* singer = preview->GetComponent<Character>()) {
        // A singer dances in the preview to a ticker of its own.
        auto* ticker = preview->AddComponent<BPMTick>();
        // 100 beats a minute make 0.6 seconds a beat; both values are set by hand and must agree.
        ticker->bpm = 100;
        ticker->timePerBeat = 60.f / 100.f;
        ticker->Add(preview.get());
        preview->transform()->SetLocalScale(engine::Vector3::one() * singer->characterSelectionScale);
        // Raises just the first sprite renderer found; the others keep their order.
        if (auto* first = preview->GetComponentInChildren<engine::SpriteRenderer>(true)) first->sortingOrder = 1000;
        if (singer->HasVoiceData() && gButtonVoice) {
            gButtonVoice->SetActive(true);
            if (auto* voice = gButtonVoice->GetComponent<CharacterVoiceButton>()) voice->Enable(shown->resource.get());
        }
    }
    // A stage is previewed without its singers.
    if (auto* stage = preview->GetComponent<MapData>()) {
        for (CharacterBase* singer : {stage->myPlayer.get(), stage->girlFriendPlayer.get(), stage->opPlayer.get()}) {
            if (singer) singer->gameObject()->SetActive(false);
        }
    }
    if (auto* bar = preview->GetComponent<HealthBar>()) bar->Init();
    if (isResetPosition) preview->transform()->SetLocalPosition(engine::Vector3::zero());
    preview->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    // Multiplies the scale set so far: a singer's 1.2 with a customScale of 0.5 ends at 0.6.
    preview->transform()->SetLocalScale(preview->transform()->localScale() * customScale);
    // Comes after the common placing, so an override can move the preview without being undone by
    // it.
    OnPreviewPlaced(preview.get());
    if (auto* touch = preview->GetComponent<TouchEffect>()) {
        // Played on a random lane for as long as the preview stands.
        const engine::Ref<TouchEffect> effect(touch);
        // Ends when the preview is destroyed, as the reference then reads as empty; a click on
        // another cell also stops the routine.
        while (effect) {
            effect->Play(engine::Random::Range(0, 4));
            co_await engine::WaitForSeconds(1.5f);
        }
    } else if (auto* text = preview->GetComponent<TextScoreBonusEffect>()) {
        text->Preview();
    } else if (auto* intro = preview->GetComponent<IntroData>()) {
        // Set after the reset above, so an intro stands at height 1.5 even when isResetPosition is
        // on.
        preview->transform()->SetLocalPosition({0.f, 1.5f, 0.f});
        intro->Preview();
    }
}

engine::Routine CharacterSelect::LoadPreviewRoutine(CharacterSelectCell* cell) {
    std::optional<std::string> path = CosmeticPath::Of(templateFolder, cell->GetName(), "preview");
    // Ending without a yield tells ShowPreviewRoutine that there is no preview.
    if (!path) co_return;
    engine::Ref<engine::GameObject> found;
    if (isLoadAsync) {
        auto request = engine::Resources::LoadAsync<engine::GameObject>(*path);
        engine::WaitUntil loaded([request] { return request.isDone(); });
        co_await std::move(loaded);  // named: g++ 12 destroys closures made inside a co_await twice
        found = request.result();
    } else {
        found = engine::Resources::Load<engine::GameObject>(*path);
    }
    if (!found || !tCharacterShow) {
        engine::Log::Error("no preview template " + *path);
        co_return;
    }
    engine::GameObject* clone = engine::Instantiate(*found, tCharacterShow.get(), false);
    if (isResetPosition) clone->transform()->SetLocalPosition(engine::Vector3::zero());
    clone->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    // Must be yielded as GameObject*, the type ShowPreviewRoutine looks for.
    co_yield clone;
}

void CharacterSelect::OnPreviewPlaced(engine::GameObject* /*preview*/) {}

// --- choosing and unlocking ------------------------------------------------------------------

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
    if (!cell) return;
    if (cell->isLock) {
        // Only an owned item may dress a play.
        engine::Log::Warning("CharacterSelect " + selectId + ": " + cell->GetName() + " is locked, not put in use");
        return;
    }
    const std::string fallback = listSpriteDefault.empty() ? std::string() : listSpriteDefault.front();
    // Fires before the new id is stored, so a listener that reads InUseId still gets the old one.
    // Choosing the item already in use fires nothing.
    if (InUseId(fallback) != cell->GetName()) onCharacterChange.Invoke();
    engine::KeyValueStore::Default().SetString(selectId + kInUseSuffix, cell->GetName());
    // The cells are updated first, so RefreshButtons sees the new in-use flag and hides the use
    // button.
    UpdateState();
    RefreshButtons(cell);
}

void CharacterSelect::OnPreviewUse() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return;
    UseCell(cell);
    AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent("Game:" + selectId + "CharacterSelect:" + cell->GetName());
}

void CharacterSelect::OnUnlockWithCoin() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell || !cell->isLock || cell->coin <= 0) return;
    // With 250 coins and a price of 300 the player gets the message, and neither the coins nor the
    // lock change.
    if (PrefsStore::GetCoins() < cell->coin) {
        IToastService::Show(ITextTranslator::TextByEnglish("Not enough coin!"));
        return;
    }
    // Taken before UnlockSelected, because the save inside it has to cover the spending too.
    PrefsStore::AddCoins(-cell->coin);
    IPlayerCoinDisplay::Refresh();
    UnlockSelected();
    engine::Services::analytics().ResourceEvent(engine::ResourceFlow::Sink, "Coin", cell->coin, "BonusCoin",
                                                "UnlockCharacter" + cell->GetName());
}

void CharacterSelect::OnPreviewUnlockWithAds() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell || !cell->isLock) return;
    // An event item is not unlocked here: the button leads to the event's scene and no advert is
    // shown.
    if (!cell->eventId.empty()) {
        if (auto* scenes = engine::FindObjectOfType<SceneController>()) scenes->LoadScene(cell->eventId);
        else engine::Log::Error("NOT FOUND SceneController in scene");
        return;
    }
    // The advert may end after this screen or the cell is gone, so the callback holds references
    // it can test.
    engine::Ref<CharacterSelect> self(this);
    engine::Ref<CharacterSelectCell> asked(cell);
    IAdvertService::RewardedAd(
        [self, asked] {
            // The reward is for the cell that asked, even if another was clicked meanwhile.
            if (!self || !asked) return;
            self->selectedCell = asked;
            self->UnlockSelected();
        },
        [] { IToastService::Show(ITextTranslator::Text("text_3001", "No ads or network is not available, please try again later")); });
}

// Returns null when nothing is selected, which tells the callers to skip their own follow-up.
CharacterSelectCell* CharacterSelect::UnlockAndUseSelected() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return nullptr;
    PrefsStore::SetCharacterUnlockedFor(selectId, cell->GetName(), 1);
    // Cleared before UseCell, which refuses a locked cell; the stored unlock alone would not reach
    // the flag in time.
    cell->isLock = false;
    UseCell(cell);
    engine::KeyValueStore::Default().Save();  // a purchase: the coins spent and what they bought, together
    AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent("Game:" + selectId + "CharacterUnlock:" + cell->GetName(), 1);
    return cell;
}

void CharacterSelect::UnlockSelected() {
    // The overlay is ended just when a cell was unlocked; an override such as the singer lists'
    // replaces this step with its own.
    if (UnlockAndUseSelected()) ILoadingOverlay::End(0.5f);
}

// These names tie authored screens to the members, so they must stay as they are. selectedCell,
// lastCellSelected and isListBuilt are run-time state and are not registered.
void CharacterSelect::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("selectId", selectId);
    r.Field("templateFolder", templateFolder);
    r.Field("isResetPosition", isResetPosition);
    r.Field("isLoadAsync", isLoadAsync);
    r.Field("customScale", customScale);
    r.Field("listSpriteDefault", listSpriteDefault);
    r.Field("tParentIcon", tParentIcon);
    r.Field("tCharacterShow", tCharacterShow);
    r.Field("gButtonUse", gButtonUse);
    r.Field("gButtonUnlockAds", gButtonUnlockAds);
    r.Field("gButtonUnlockCoin", gButtonUnlockCoin);
    r.Field("gButtonVoice", gButtonVoice);
    r.Field("tCoinNumber", tCoinNumber);
    r.Field("tName", tName);
    r.Field("tDescription", tDescription);
    r.Field("scrollRect", scrollRect);
    r.Field("tabCharacter", tabCharacter);
    r.Field("listDisable", listDisable);
    r.Field("nextButton", nextButton);
    r.Field("guideText", guideText);
    r.Field("onCharacterChange", onCharacterChange);
    // Open has two overloads; the cast picks the one without a callback.
    r.Method("Open", static_cast<void (CharacterSelect::*)()>(&CharacterSelect::Open), this);
    r.Method("Close", &CharacterSelect::Close, this);
    r.Method("Choose", &CharacterSelect::Choose, this);
    r.Method("OnPreviewUse", &CharacterSelect::OnPreviewUse, this);
    r.Method("OnUnlockWithCoin", &CharacterSelect::OnUnlockWithCoin, this);
    r.Method("OnPreviewUnlockWithAds", &CharacterSelect::OnPreviewUnlockWithAds, this);
    r.Method("Reset", &CharacterSelect::Reset, this);
}

}  // namespace starcue
