/*
 * Writes the dialogs that end the tutorial, one for a win and one for a loss, plus the animation
 * they share. DialogCanvas builds both from the same layout and only the name, texts and title
 * colour differ. Each canvas refers to the controller as "maps/TutorialDialog", and the
 * controller's curves address the child called "Panel", so these names must stay in step across
 * the functions.
 */
#include "tools/content/TutorialCanvases.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace starcue::content {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kShownSeconds = 4.f;  // long enough to read two lines

// Creates the folder before opening the file, replaces old content and throws if the stream has
// failed, so the generator does not carry on silently.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

Json Vec2(float x, float y) { return {{"x", x}, {"y", y}}; }
Json Colour(float r, float g, float b, float a = 1.f) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

// Takes one id for the object and advances the caller's counter. The width of 820 leaves 40 on
// each side of the 900 wide panel when centred, and y is the offset from the label's anchor.
Json Label(const std::string& name, int& id, const std::string& text, float y, float height, int size, Json colour) {
    return {{"name", name},
            {"id", id++},
            {"transform", {{"rect", true}, {"sizeDelta", Vec2(820, height)}, {"anchoredPosition", Vec2(0, y)}}},
            {"components", Json::array({{{"type", "Text"},
                                         {"fields", {{"text", text}, {"fontSize", size}, {"alignment", 4}, {"color", std::move(colour)}}}},
                                        {{"type", "TextTranslatorUI"}}})}};
}

// The panel pops in, then stays until the clip's end hides the canvas.
Json Controller() {
    Json curves = Json::array();
    // Both axes get the same keys, so the panel keeps its proportions. It grows from 0.2 to 1.05
    // in a quarter of a second, then settles at 1 by 0.35 s; the small overshoot makes the pop.
    for (const char* axis : {"localScale.x", "localScale.y"}) {
        curves.push_back({{"path", "Panel"},
                          {"property", axis},
                          {"keys", Json::array({{{"time", 0}, {"value", 0.2}}, {{"time", 0.25}, {"value", 1.05}}, {{"time", 0.35}, {"value", 1}}})}});
    }
    // The last key is at 0.35 s, so the panel rests at full size for the remaining 3.65 s of the
    // clip.
    Json clip = {{"name", "TutorialDialog"}, {"length", kShownSeconds}, {"loop", false}, {"frameRate", 60}, {"curves", std::move(curves)}};
    // The only state is the default one and there are no parameters or transitions, so the clip
    // needs no trigger.
    Json layer = {{"name", "Base Layer"},
                  {"defaultState", "TutorialDialog"},
                  {"states", Json::array({{{"name", "TutorialDialog"}, {"clip", "TutorialDialog"}}})},
                  {"anyState", Json::array()}};
    return {{"name", "TutorialDialog"}, {"parameters", Json::array()}, {"clips", Json::array({std::move(clip)})}, {"layers", Json::array({std::move(layer)})}};
}

// Ids start again at 1 for each canvas: root 1, panel 2, title 3, message 4.
Json DialogCanvas(const std::string& name, const std::string& title, const std::string& message, Json titleColour) {
    int id = 1;
    const int root = id++;
    Json panel = {{"name", "Panel"},
                  {"id", id++},
                  {"transform", {{"rect", true}, {"sizeDelta", Vec2(900, 520)}, {"anchoredPosition", Vec2(0, 200)}}},
                  {"components", Json::array({{{"type", "Image"}, {"fields", {{"sprite", {{"resource", "dialogue/box"}}}, {"color", Colour(1, 1, 1)}}}}})}};
    // Elements in braces are evaluated left to right, so the title takes its id before the
    // message. Measured about their centres, the title spans 70 to 210 and the message -200 to 60,
    // which leaves a gap of 10 and keeps both within the panel's 260 either way.
    panel["children"] = Json::array({Label("TutorialTitle", id, title, 140, 140, 90, std::move(titleColour)),
                                     Label("TutorialMessage", id, message, -70, 260, 48, Colour(1, 1, 1))});
    // The Animator sits on the root, which makes "Panel" a direct child path for the curves. The
    // canvas starts inactive.
    return {{"root",
             {{"name", name},
              {"id", root},
              {"active", false},
              {"transform", {{"rect", true}}},
              {"components", Json::array({{{"type", "Canvas"}, {"fields", {{"renderMode", 0}, {"sortingOrder", 40}}}},
                                          {{"type", "CanvasScaler"},
                                           {"fields", {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1080, 1920)}, {"matchWidthOrHeight", 0.5}}}},
                                          {{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", {{"resource", "maps/TutorialDialog"}}}}}}})},
              {"children", Json::array({std::move(panel)})}}}};
}

}  // namespace

// The controller's file name without its extension is the resource name used in DialogCanvas;
// renaming one means renaming the other.
void WriteTutorialCanvases(const fs::path& out) {
    Write(out / "maps" / "TutorialDialog.controller", Controller().dump(1) + "\n");
    Write(out / "maps" / "TutorialWinDialogCanvas.json",
          DialogCanvas("TutorialWinDialogCanvas", "WELL DONE!", "You finished the tutorial. Many more songs are waiting for you!",
                       Colour(0.45f, 1.f, 0.45f))
                  .dump(1) +
              "\n");
    Write(out / "maps" / "TutorialLoseDialogCanvas.json",
          DialogCanvas("TutorialLoseDialogCanvas", "NICE TRY!", "Tap each arrow when it reaches the line. You will make it next time!",
                       Colour(1.f, 0.75f, 0.3f))
                  .dump(1) +
              "\n");
}

}  // namespace starcue::content
