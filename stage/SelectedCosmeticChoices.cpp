/*
 * Answers the level loading's questions about the player's cosmetic choices by passing each one to
 * the process-wide manager that holds the answer; it keeps no state of its own. Both character
 * calls find their slot through one role lookup, so loading a singer and attaching the choice
 * share the manager's cached slot unless a random pick clears it in between. The loads return
 * routines that the caller steps, and only the note theme's values are reshaped on the way.
 */
#include "stage/SelectedCosmeticChoices.h"

#include "stage/Character.h"
#include "stage/NoteThemeData.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"

namespace starcue {

namespace {

std::shared_ptr<CharacterSlot> SlotOf(CharacterRole role) {
    SelectedCharacterResource* characters = SelectedCharacterResource::Instance();
    switch (role) {
        case CharacterRole::Opponent: return characters->Opponent();
        case CharacterRole::Girlfriend: return characters->Girlfriend();
        // Player singer and unlisted values alike, so every role gets a slot.
        default: return characters->Boyfriend();
    }
}

}  // namespace

engine::Routine SelectedCosmeticChoices::LoadCharacter(CharacterRole role, engine::Component* host) {
    // The routine holds its own share of the slot, which keeps it alive during the load even if
    // the manager's cached one is cleared.
    std::shared_ptr<CharacterSlot> slot = SlotOf(role);
    engine::Routine load = slot->Load(host);
    while (load.MoveNext()) co_yield load.TakeCurrent();
}

void SelectedCosmeticChoices::AttachChoice(CharacterRole role, CharacterBase& placed) {
    // A placed character that is not a Character is left untouched.
    if (auto* singer = dynamic_cast<Character*>(&placed)) singer->characterResource = SlotOf(role);
}

engine::Routine SelectedCosmeticChoices::LoadNoteTheme() {
    engine::Routine load = SelectedNoteResource::Instance()->GetInUseNote();
    while (load.MoveNext()) {
        // Two separate null tests: `theme` is null when the value is of another kind, `*theme`
        // when a theme was chosen but could not be loaded. The second is dropped, so the caller
        // gets no templates for it.
        if (const auto* theme = load.Current().As<NoteThemeData*>()) {
            if (!*theme) continue;
            NoteThemeTemplates templates{(*theme)->tapArea, (*theme)->shortNote, (*theme)->longNote};
            co_yield templates;
            continue;
        }
        co_yield load.TakeCurrent();
    }
}

engine::Routine SelectedCosmeticChoices::LoadTouchEffect() { return SelectedTouchEffectResource::Instance()->GetCustomTouchEffect(); }
engine::Routine SelectedCosmeticChoices::LoadHealthBar() { return SelectedHealthBarResource::Instance()->GetCustomHealthBar(); }
engine::Routine SelectedCosmeticChoices::LoadComboText() { return SelectedComboTextResource::Instance()->GetCustomComboText(); }
engine::Routine SelectedCosmeticChoices::LoadCountDown() {
    return SelectedCountDownStartGameResource::Instance()->GetCountDownStartGame();
}

// The player's singers only: the week-cleared panel offers a player singer.
bool SelectedCosmeticChoices::HasAdUnlockableResource() {
    // Without a collection the answer is false.
    const CharacterResourceCollection* singers = SelectedCharacterResource::Instance()->boyfriends.get();
    return singers && singers->HasAdUnlockableResource(CharacterResourceCollection::BF_PREFIX);
}

void SelectedCosmeticChoices::SelectRandomCast(int index) {
    SelectedCharacterResource* characters = SelectedCharacterResource::Instance();
    // Each role takes the same index modulo its own count, so 4 picks the second of three.
    characters->RandomBoyfriendSelect(index);
    characters->RandomGirlfriendSelect(index);
    characters->RandomOPSelect(index);
}

}  // namespace starcue
