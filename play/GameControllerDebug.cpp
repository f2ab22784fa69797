// Developer operations of the play controller for the in-game developer panel: the current
// song again in another mode, a jump in the song, the singers swapped or cast at random.
#include "play/GameController.h"

#if STARCUE_DEV_TOOLS

#include <string>

#include "engine/core/Log.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "play/LevelController.h"
#include "play/CosmeticChoices.h"
#include "play/PlayPorts.h"
#include "songs/MapData.h"

namespace starcue {

namespace {

// The mode and song go to the level controller first, so the load and the replay that follow run
// with the new mode already set. Without a level controller nothing happens and the current play
// goes on.
void RestartIn(GameController& play, GameMode mode) {
    LevelController* level = LevelController::ins();
    if (!level) return;
    level->StartGame(mode, play.songID, false);
    play.StartLoadNextLevel();
    play.ReplayLevel();
}

}  // namespace

void GameController::DebugFreePlayGame() { RestartIn(*this, GameMode::FreePlay); }
void GameController::DebugShootingGame() { RestartIn(*this, GameMode::FreePlayShottingGame); }
void GameController::DebugNoteUpGame() { RestartIn(*this, GameMode::FreePlayNoteUp); }
void GameController::DebugTwoCroonerGame() { RestartIn(*this, GameMode::TwoCrooner); }
void GameController::DebugLandscapeGame() { RestartIn(*this, GameMode::FreePlayLandscape); }

void GameController::DebugSkipTimeStatic(float seconds) {
    if (GameController* play = THIS()) play->SkipTime(seconds);
}

// SpawnDueNotes reads the flag on each call, so notes fed from now on change sides, while notes
// already made keep the side they were given in CreateBox.
void GameController::DebugSwapCharacter() {
    LevelController* level = LevelController::ins();
    if (level) level->isSwapCharacter = !level->isSwapCharacter;
    if (mapData) mapData->SwapCharacter();
}

void GameController::DebugChangeCharacter() {
    // The flag and the index are static, so they outlive the scene that ReloadScene replaces. The
    // next call therefore takes the other branch, and successive random casts use 1, 2, 3 and so
    // on.
    if (isDebugCharacterRandom) {
        ServiceLocator::Instance().GetPlayerSelectionStore().ResetCharactersInUse();
    } else {
        engine::Log::Info("Random character index " + std::to_string(debugCharacterIndex));
        ++debugCharacterIndex;
        if (ICosmeticChoices* cosmetics = ICosmeticChoices::Current()) cosmetics->SelectRandomCast(debugCharacterIndex);
    }
    isDebugCharacterRandom = !isDebugCharacterRandom;
    ReloadScene();
}

}  // namespace starcue

#endif  // STARCUE_DEV_TOOLS
