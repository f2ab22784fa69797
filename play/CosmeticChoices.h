#pragma once
// What the level loading of a play asks of the player's lasting cosmetic choices: the chosen
// singer of each role, note theme, touch effect, health bar, combo text and start countdown,
// each as a routine that yields what was loaded. The cosmetic managers of stage/ provide it
// (see ServicePort.h). Every routine yields nothing while the role's or kind's default is
// chosen or when its choice cannot be loaded; then, as without a provider, the play keeps what
// the stage itself brings.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "foundation/ServicePort.h"
#include "songs/CharacterBase.h"

namespace starcue {

// The templates of a chosen note theme; any may be none.
struct NoteThemeTemplates {
    engine::Ref<engine::GameObject> tapArea, shortNote, longNote;
};

class ICosmeticChoices {
public:
    virtual ~ICosmeticChoices() = default;

    // Waits, and one LoadedObjectResult holding the chosen singer template's CharacterBase.
    virtual engine::Routine LoadCharacter(CharacterRole role, engine::Component* host) = 0;
    // Gives a singer placed from that template the role's choice (its voice switch).
    virtual void AttachChoice(CharacterRole role, CharacterBase& placed) = 0;
    // Waits, and one NoteThemeTemplates of the chosen theme.
    virtual engine::Routine LoadNoteTheme() = 0;
    // Waits, and one LoadedObjectResult holding the chosen template entity.
    virtual engine::Routine LoadTouchEffect() = 0;
    virtual engine::Routine LoadHealthBar() = 0;
    virtual engine::Routine LoadComboText() = 0;
    virtual engine::Routine LoadCountDown() = 0;
    // The player's singer collection still holds one to unlock by advert.
    virtual bool HasAdUnlockableResource() { return false; }
    // Developer builds: a random player, third singer and opponent for this index.
    virtual void SelectRandomCast(int /*index*/) {}

    // The provided choices; none without a provider.
    static ICosmeticChoices* Current() { return ServicePort<ICosmeticChoices>::Get(); }
};

}  // namespace starcue
