// How a singer reads the running play: whether one runs, its beat index and its step length.
#include "songs/MusicController.h"
#include "songs/RunningPlay.h"
#include "stage/Character.h"

namespace starcue {

namespace {

// The play's beat ticker: the music clock of the running play controller.
BPMTick* PlayTicker() {
    IRunningPlay* play = IRunningPlay::OfScene();
    return play ? play->GetMusicController() : nullptr;
}

}  // namespace

bool Character::PlayRunning(int* beatIndex) const {
    bool running = IRunningPlay::OfScene() != nullptr;
    BPMTick* ticker = running ? PlayTicker() : nullptr;
    if (beatIndex) *beatIndex = ticker ? ticker->beatIndex : 0;
    return running;
}

float Character::StepCrochet() const {
    BPMTick* ticker = PlayTicker();
    return ticker ? ticker->stepCrochet() : 0.f;
}

}  // namespace starcue
