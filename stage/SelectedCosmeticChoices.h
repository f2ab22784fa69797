#pragma once
// The player's lasting cosmetic choices as the play's level loading asks for them: the six
// selected-cosmetic managers behind play/CosmeticChoices.h. Provided when the stage's
// components are registered.
#include "play/CosmeticChoices.h"

namespace starcue {

class SelectedCosmeticChoices final : public ICosmeticChoices {
public:
    engine::Routine LoadCharacter(CharacterRole role, engine::Component* host) override;
    void AttachChoice(CharacterRole role, CharacterBase& placed) override;
    engine::Routine LoadNoteTheme() override;
    engine::Routine LoadTouchEffect() override;
    engine::Routine LoadHealthBar() override;
    engine::Routine LoadComboText() override;
    engine::Routine LoadCountDown() override;
    bool HasAdUnlockableResource() override;
    void SelectRandomCast(int index) override;
};

}  // namespace starcue
