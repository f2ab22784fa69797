#pragma once
// The first-launch tutorial's closing dialogues, "maps/TutorialWinDialogCanvas" and
// "maps/TutorialLoseDialogCanvas": a translated message over the stage for a few seconds, after
// which the play returns to the home screen.
#include <filesystem>

namespace starcue::content {

void WriteTutorialCanvases(const std::filesystem::path& out);

}  // namespace starcue::content
