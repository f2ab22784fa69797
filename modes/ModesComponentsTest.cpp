#include "modes/ModesComponents.h"

#include <gtest/gtest.h>

#include "foundation/FoundationTestSupport.h"
#include "foundation/ServicePort.h"
#include "modes/PianoSoundController.h"

namespace starcue {
namespace {

using ModesComponentsTest = testing::FoundationTest;

// The music clock and the singers set the voice player up through the port the modes fill.
TEST_F(ModesComponentsTest, TheVoicePlayerIsTheOneTheSongLayerReaches) {
    RegisterModesComponents();
    IVoicePlayer::SetFontSampleRate(22050);
    IVoicePlayer::SetShortestNote(0.125f);
    EXPECT_EQ(PianoSoundController::ins().sampleRate, 22050);
    EXPECT_FLOAT_EQ(PianoSoundController::ins().minLength, 0.125f);
    ServicePort<IVoicePlayer>::Clear();
}

}  // namespace
}  // namespace starcue
