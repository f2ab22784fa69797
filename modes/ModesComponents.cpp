/*
 * Points the voice player port at `PianoSoundController::ins`, which the provider calls for the
 * player.
 */
#include "modes/ModesComponents.h"

#include "foundation/ServicePort.h"
#include "modes/PianoSoundController.h"

namespace starcue {

void RegisterModesComponents() {
    ServicePort<IVoicePlayer>::Provide([]() -> IVoicePlayer* { return &PianoSoundController::ins(); });
}

}  // namespace starcue
