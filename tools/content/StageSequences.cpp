/*
 * Makes a two-part stage curtain: its picture, an opening and a closing animation, and the stage
 * objects that play them. WriteStageSequences puts the files on disk, while
 * MakeStageSequenceObjects builds objects that refer to those files by resource name. The two must
 * agree on folder, controller names and the names of the curtain halves, because the animation
 * curves find the halves by path.
 */
#include "tools/content/StageSequences.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/content/PngWriter.h"

namespace fs = std::filesystem;

namespace starcue::content {
namespace {

// Used for the written files as well as for the resource references, so both change together.
const std::string kFolder = "sequences/";
constexpr float kClosed = 3.f;   // a curtain's centre, in stage units, when it covers its half
constexpr float kOpen = 9.5f;    // and when it is out of view
constexpr int kOrder = 100;      // in front of the singers

// Makes missing parent folders first, since opening a stream does not. Binary mode keeps the PNG
// bytes and line ends as given, and an existing file is replaced.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A red velvet curtain: vertical folds, a gold fringe at the foot.
Canvas Curtain() {
    constexpr int width = 600, height = 1400, fold = 50;
    Canvas canvas(width, height);
    for (int x = 0; x < width; ++x) {
        const int phase = x % fold;
        // Brightness rises and falls across each fold: 0.55 at phase 0, 1.0 at phase 25, then back
        // down. The red channel so runs from 113 to 190 and stays within a byte.
        const float light = 0.55f + 0.45f * static_cast<float>(phase < fold / 2 ? phase : fold - phase) / (fold / 2.f);
        const Rgba cloth{static_cast<uint8_t>(170 * light + 20), static_cast<uint8_t>(18 * light), static_cast<uint8_t>(34 * light), 255};
        canvas.FillRect(x, 0, 1, height - 40, cloth);
    }
    canvas.FillRect(0, height - 40, width, 16, {230, 180, 60, 255});
    // Tassels 8 wide with gaps of 8. The cloth ends 40 rows above the foot, so the gaps stay
    // transparent. The last tassel starts at 596 and is clipped at 600.
    for (int x = 4; x < width; x += 16) canvas.FillRect(x, height - 24, 8, 24, {200, 150, 40, 255});
    return canvas;
}

Json Key(float time, float value) { return {{"time", time}, {"value", value}}; }

// The two halves move from `from` to `to` (the right one mirrored) after `hold` seconds.
Json CurtainClip(const std::string& name, float from, float to, float hold, float length) {
    // Needs hold below length. The first two keys share a value, which keeps the halves still
    // until the move. For StageOpen the left half stays at -3 until 0.4 s and reaches -9.5 at 1.4
    // s.
    Json curves = Json::array();
    for (const auto& [path, sign] : {std::pair{"CurtainLeft", -1.f}, std::pair{"CurtainRight", 1.f}}) {
        curves.push_back({{"path", path},
                          {"property", "localPosition.x"},
                          {"keys", Json::array({Key(0.f, sign * from), Key(hold, sign * from), Key(length, sign * to)})}});
    }
    return {{"name", name}, {"length", length}, {"loop", false}, {"frameRate", 60}, {"curves", std::move(curves)}};
}

// The clip must carry the same name as the controller, because the single state looks it up by
// that name. That state is also the default and has no transitions.
Json Controller(const std::string& name, Json clip) {
    Json layer = {{"name", "Base Layer"},
                  {"defaultState", name},
                  {"states", Json::array({{{"name", name}, {"clip", name}}})},
                  {"anyState", Json::array()}};
    return {{"name", name}, {"parameters", Json::array()}, {"clips", Json::array({std::move(clip)})}, {"layers", Json::array({std::move(layer)})}};
}

Json Vec(float x, float y) { return {{"x", x}, {"y", y}, {"z", 0}}; }

// Uses nine ids: three for the parent and three for each half. Starting at 10, the parent takes 10
// to 12, the left half 13 to 15 and the right 16 to 18, leaving nextId at 19.
Json CurtainObject(int& nextId, const std::string& name, const std::string& controller, float closedAtStart) {
    const int object = nextId++, transform = nextId++, animator = nextId++;
    Json halves = Json::array();
    for (const auto& [half, sign] : {std::pair{"CurtainLeft", -1.f}, std::pair{"CurtainRight", 1.f}}) {
        const int id = nextId++, halfTransform = nextId++, renderer = nextId++;
        // The offset should equal the clip's first key, or the halves would jump when the
        // animation starts.
        halves.push_back({{"name", half},
                          {"id", id},
                          {"transform", {{"id", halfTransform}, {"localPosition", Vec(sign * closedAtStart, 0)}}},
                          {"components", Json::array({{{"type", "SpriteRenderer"},
                                                       {"id", renderer},
                                                       {"fields", {{"sprite", {{"resource", kFolder + "curtain"}}}, {"sortingOrder", kOrder}}}}})}});
    }
    return {{"name", name},
            {"id", object},
            {"active", false},
            {"transform", {{"id", transform}}},
            {"components", Json::array({{{"type", "Animator"},
                                         {"id", animator},
                                         {"fields", {{"runtimeAnimatorController", {{"resource", kFolder + controller}}}}}}})},
            {"children", std::move(halves)}};
}

}  // namespace

void WriteStageSequences(const fs::path& out) {
    const std::vector<uint8_t> png = Curtain().EncodePng();
    Write(out / (kFolder + "curtain.png"), std::string(png.begin(), png.end()));
    // Both moves last one second; the opening only adds a 0.4 s wait before it.
    Write(out / (kFolder + "StageOpen.controller"), Controller("StageOpen", CurtainClip("StageOpen", kClosed, kOpen, 0.4f, 1.4f)).dump(1) + "\n");
    Write(out / (kFolder + "StageClose.controller"), Controller("StageClose", CurtainClip("StageClose", kOpen, kClosed, 0.f, 1.f)).dump(1) + "\n");
}

// Advances nextId by 18 in all, so the caller can go on numbering from it.
StageSequenceObjects MakeStageSequenceObjects(int& nextId) {
    StageSequenceObjects objects;
    Json open = CurtainObject(nextId, "StartCurtain", "StageOpen", kClosed);
    Json close = CurtainObject(nextId, "EndCurtain", "StageClose", kOpen);
    // The ids have to be read before the objects are moved into children below, as a moved-from
    // Json no longer holds them.
    objects.listStartAnimation.push_back({{"ref", open["id"]}});
    objects.listEndAnimation.push_back({{"ref", close["id"]}});
    objects.children.push_back(std::move(open));
    objects.children.push_back(std::move(close));
    return objects;
}

}  // namespace starcue::content
