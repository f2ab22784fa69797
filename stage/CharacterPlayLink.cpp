// How a singer reads the running play: whether one runs, its beat index and its step length.
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "songs/MusicController.h"
#include "stage/Character.h"

namespace starcue {

namespace {

// The play's beat ticker: the music clock of the running play controller.
BPMTick* PlayTicker() {
    GameStatic* holder = GameStatic::ins();
    if (!holder || !holder->gameController) return nullptr;
    return holder->gameController->musicController.get();
}

}  // namespace

bool Character::PlayRunning(int* beatIndex) const {
    GameStatic* holder = GameStatic::ins();
    bool running = holder && holder->gameController;
    BPMTick* ticker = running ? PlayTicker() : nullptr;
    if (beatIndex) *beatIndex = ticker ? ticker->beatIndex : 0;
    return running;
}

float Character::StepCrochet() const {
    BPMTick* ticker = PlayTicker();
    return ticker ? ticker->stepCrochet() : 0.f;
}

}  // namespace starcue
