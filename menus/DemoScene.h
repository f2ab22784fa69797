#pragma once
// The start scene shown until the game's own first screen takes over: a title, two coloured
// sprites and a button, enough to see that drawing, text and input work. The end-to-end test
// checks a screenshot of it.
namespace starcue {

inline constexpr const char* kDemoSceneName = "Start";
inline constexpr const char* kDemoRedSprite = "DemoRedSprite";
inline constexpr const char* kDemoYellowSprite = "DemoYellowSprite";
inline constexpr const char* kDemoTitle = "DemoTitle";
inline constexpr const char* kDemoButton = "DemoButton";

// Builds the scene's objects in the active scene.
void BuildDemoScene();

}  // namespace starcue
