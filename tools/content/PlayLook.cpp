/*
 * Draws the default play graphics with plain shapes and a small block font, writes them as PNGs,
 * and builds the JSON prefabs that show them. Drawing helpers return a Canvas, while prefab
 * helpers return Json trees whose nodes point at each other by number and at sprites by path.
 * WritePlayLook runs both halves, and the two meet just in the file names: the paths in
 * DefaultNoteLook and DefaultJudgementLook must match the PNG names it writes. Lane order is
 * shared throughout, so index 0 to 3 selects a colour, a name, an arrow direction and a sprite
 * together.
 */
#include "tools/content/PlayLook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace starcue::content {
namespace {

// --- files -------------------------------------------------------------------------------------

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // Missing parent folders are made first, because an ofstream does not create them; folders
    // that already exist are no error.
    fs::create_directories(file.parent_path());
    // Binary mode keeps Windows from turning newline bytes into two, which would corrupt a PNG. A
    // file already there is replaced.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This also catches a failed open, since writing to a stream that did not open leaves it in
    // the failed state.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WritePng(const fs::path& file, const Canvas& canvas) { Write(file, canvas.EncodePng()); }

// Wraps the entity tree under a single "root" key and indents it by one space per level.
void WritePrefab(const fs::path& file, const Json& root) {
    const std::string text = Json{{"root", root}}.dump(1) + "\n";
    Write(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// --- colours -----------------------------------------------------------------------------------

// The lanes, left to right: purple, blue, green, red.
const std::array<Rgba, 4> kLaneColours = {{{194, 75, 153, 255}, {0, 220, 255, 255}, {18, 230, 60, 255}, {249, 57, 63, 255}}};
// Colour names go into the note, hold and hold end file names, direction names into the
// receptors'. Both are indexed by lane, and the direction order must stay the one Arrow uses, or
// receptor_left would show another arrow.
const std::array<const char*, 4> kLaneNames = {"purple", "blue", "green", "red"};
const std::array<const char*, 4> kDirectionNames = {"left", "down", "up", "right"};

// Multiplies each channel by f and keeps alpha: 194 at 0.8 gives 155. The clamp matters once f
// goes above 1 or below 0, where the cast to a byte would otherwise wrap.
Rgba Shade(Rgba c, float f) {
    auto s = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v * f)), 0, 255)); };
    return {s(c.r), s(c.g), s(c.b), c.a};
}

// Moves each channel the fraction f of its way to 255, so 0 changes nothing and 1 gives white: 75
// at 0.45 becomes 75 + 180 * 0.45 = 156. Alpha is kept.
Rgba Lighten(Rgba c, float f) {
    auto l = [f](uint8_t v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(v + (255 - v) * f)), 0, 255)); };
    return {l(c.r), l(c.g), l(c.b), c.a};
}

// The opponent's notes: the lane colour, greyed and darker, so the player's own stand out.
Rgba Opponent(Rgba c) {
    // For the purple lane, grey is (194 + 75 + 153) / 3 = 140, and red becomes (194 + 140) / 2 =
    // 167, then 167 * 3 / 4 = 125. The integer steps run left to right and cannot exceed 191, so
    // the cast loses nothing.
    const int grey = (c.r + c.g + c.b) / 3;
    auto mix = [grey](uint8_t v) { return static_cast<uint8_t>((v + grey) / 2 * 3 / 4); };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

constexpr Rgba kOutline{28, 20, 44, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// --- shapes ------------------------------------------------------------------------------------

struct Point {
    // Canvas pixels, with y growing downwards, so an upward tip has the smaller y.
    float x, y;
};

// An arrow in a `size` square pointing up, turned to a lane's direction (0 left, 1 down, 2 up,
// 3 right); scaled about the centre by `grow` (outlines).
std::array<Point, 7> Arrow(float size, int direction, float grow) {
    // The outline is given on a 100 by 100 grid around (50, 50): tip, right wing, right notch, the
    // two shaft corners, left notch, left wing. FillArrow picks points by these positions, so the
    // order must not change.
    const float c = size / 2.f;
    std::array<Point, 7> p = {{{50, 8}, {90, 50}, {68, 50}, {68, 92}, {32, 92}, {32, 50}, {10, 50}}};
    for (Point& q : p) {
        // Taking the centre off first makes grow shrink the arrow towards the middle, which keeps
        // smaller copies centred inside larger ones. At size 100 and grow 0.84 the tip moves from
        // y 8 to about 14.7.
        float x = (q.x - 50.f) * grow * size / 100.f, y = (q.y - 50.f) * grow * size / 100.f;
        // Follow the tip, at (0, -42) from the centre: left swaps it to (-42, 0), down flips it to
        // (0, 42), right swaps and negates it to (42, 0). Left and down are really mirrorings,
        // which look the same as turns because the arrow is symmetrical about its shaft.
        switch (direction) {
            case 0: std::swap(x, y); break;                   // left
            case 1: y = -y; break;                            // down
            case 3: std::swap(x, y); x = -x; break;           // right
            default: break;                                   // up
        }
        q = {c + x, c + y};
    }
    return p;
}

void FillArrow(Canvas& canvas, const std::array<Point, 7>& p, Rgba colour) {
    // The head is one triangle of tip and wings; the shaft is a rectangle cut in two along the
    // diagonal from point 2 to point 4.
    canvas.FillTriangle(p[0].x, p[0].y, p[1].x, p[1].y, p[6].x, p[6].y, colour);
    canvas.FillTriangle(p[2].x, p[2].y, p[3].x, p[3].y, p[4].x, p[4].y, colour);
    canvas.FillTriangle(p[2].x, p[2].y, p[4].x, p[4].y, p[5].x, p[5].y, colour);
}

// Paints four arrows from largest to smallest, each leaving a rim of the one beneath: outline,
// darker edge, lane colour, light core. In any other order the larger ones would cover the
// smaller.
Canvas NoteHead(int direction, Rgba colour) {
    Canvas canvas(100, 100);
    FillArrow(canvas, Arrow(100, direction, 1.0f), kOutline);
    FillArrow(canvas, Arrow(100, direction, 0.84f), Shade(colour, 0.8f));
    FillArrow(canvas, Arrow(100, direction, 0.66f), colour);
    FillArrow(canvas, Arrow(100, direction, 0.3f), Lighten(colour, 0.45f));
    return canvas;
}

// The rim is a full size arrow and the fill a 0.8 copy painted over it, so the rim must come
// first.
Canvas Receptor(int direction, Rgba fill, Rgba rim) {
    Canvas canvas(100, 100);
    FillArrow(canvas, Arrow(100, direction, 1.0f), rim);
    FillArrow(canvas, Arrow(100, direction, 0.8f), fill);
    return canvas;
}

// Nothing varies along y, so a long note can stretch the piece to any length without distorting
// the picture. Across, it has 6 pixels of dark edge on each side and a highlight from 14 to 22,
// centred in the 36.
Canvas HoldPiece(Rgba colour) {
    Canvas canvas(36, 100);
    canvas.FillRect(0, 0, 36, 100, Shade(colour, 0.75f));
    canvas.FillRect(6, 0, 24, 100, colour);
    canvas.FillRect(14, 0, 8, 100, Lighten(colour, 0.35f));
    return canvas;
}

// Has the same 36 pixel width and 6 pixel dark edge as HoldPiece, so the cap's colours line up
// with the piece. Change both together.
Canvas HoldEnd(Rgba colour) {
    Canvas canvas(36, 36);
    canvas.FillEllipse(18, 18, 18, 18, Shade(colour, 0.75f));
    canvas.FillEllipse(18, 18, 12, 12, colour);
    return canvas;
}

Canvas Splash() {
    Canvas canvas(32, 32);
    for (int r = 16; r > 0; r -= 2) {
        // Alpha climbs as the discs shrink, from 255 - 16 * 14 = 31 at the rim to 227 at radius 2,
        // giving a soft edge. A radius above 18 would take the value below zero and wrap it in the
        // byte.
        const uint8_t a = static_cast<uint8_t>(255 - r * 14);
        canvas.FillEllipse(16, 16, static_cast<float>(r), static_cast<float>(r), {255, 255, 255, a});
    }
    return canvas;
}

// --- words -------------------------------------------------------------------------------------

// A 5 x 7 block font for the words and digits the play shows.
const std::vector<std::string>& Glyph(char c) {
    // Built once on first use and kept until the program ends, so the references returned stay
    // valid. Word reads seven rows of five characters from each entry without checking sizes, so a
    // new glyph must have exactly that shape.
    static const std::vector<std::pair<char, std::vector<std::string>>> font = {
        {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
        {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
        {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
        {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
        {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
        {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
        {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
        {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
        {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
        {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
        {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
        {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    };
    for (const auto& [ch, rows] : font) {
        if (ch == c) return rows;
    }
    // Characters outside the table, such as lower case letters, spaces or 'H', stop the run here
    // instead of leaving a gap in the word. Add the glyph before using a new letter.
    throw std::runtime_error(std::string("no glyph for '") + c + "'");
}

// A word in blocks of `block` pixels: an outline, then a fill that runs from `top` to `bottom`.
Canvas Word(const std::string& text, int block, Rgba top, Rgba bottom) {
    // The outline is a third of a block but at least 2 pixels, and pad adds 2 more so the outline
    // stays clear of the canvas edge. Block 8 gives outline 2 and pad 4.
    const int outline = std::max(2, block / 3);
    const int pad = outline + 2;
    const int n = static_cast<int>(text.size());
    // Each letter is five blocks wide with one block between letters. "BAD" at block 8 is 4 * 2 +
    // 3 * 40 + 2 * 8 = 144 wide and 8 + 56 = 64 high. The text must not be empty, as n - 1 would
    // then take a block off the padding.
    Canvas canvas(pad * 2 + n * 5 * block + (n - 1) * block, pad * 2 + 7 * block);
    // Visits the set cells of the whole word, growing each square by grow pixels on every side and
    // asking colourOf for the colour of its row.
    auto cells = [&](int grow, auto colourOf) {
        for (int i = 0; i < n; ++i) {
            const auto& rows = Glyph(text[static_cast<size_t>(i)]);
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (rows[static_cast<size_t>(row)][static_cast<size_t>(col)] != '#') continue;
                    // The step of 6 blocks is the five of a letter plus the gap, and must agree
                    // with the canvas width above.
                    const int x = pad + i * 6 * block + col * block, y = pad + row * block;
                    canvas.FillRect(x - grow, y - grow, block + 2 * grow, block + 2 * grow, colourOf(row));
                }
            }
        }
    };
    // The outline of the whole word goes down before any fill. Done cell by cell, the grown
    // squares would paint over the fill of neighbours already drawn.
    cells(outline, [](int) { return kOutline; });
    cells(0, [&](int row) {
        // Dividing by 6 puts the first of the seven rows exactly at top and the last exactly at
        // bottom. Green from 236 to 150 is 193 in the middle row. The result is opaque whatever
        // alpha the two colours carry.
        const float t = static_cast<float>(row) / 6.f;
        auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
        return Rgba{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
    });
    return canvas;
}

// --- prefab files ------------------------------------------------------------------------------

struct Ids {
    // Entities, transforms and components of one prefab draw from the same counter, so no number
    // repeats within a file. Each builder starts its own, so numbers from different prefabs can be
    // equal and a Ref has meaning just inside its own tree.
    int next = 1;
    int Take() { return next++; }
};

Json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
Json Ref(int id) { return {{"ref", id}}; }
Json Resource(const std::string& path) { return {{"resource", path}}; }
// Turns bytes into fractions from 0 to 1; the 255.0 keeps the division from being an integer one.
Json Colour(Rgba c) { return {{"r", c.r / 255.0}, {"g", c.g / 255.0}, {"b", c.b / 255.0}, {"a", c.a / 255.0}}; }

// Takes its id on the spot because no Ref here points to a transform. Ids that are referred to are
// taken earlier by the builders and passed in.
Json Transform(Ids& ids, Json position, Json scale = Vec(1, 1, 1)) {
    return {{"id", ids.Take()}, {"localPosition", std::move(position)}, {"localScale", std::move(scale)}};
}

// Leaves out the components and children keys when they are empty. The caller gets the object back
// and may add keys, as TextScoreBonusPrefab does with "active".
Json Entity(const std::string& name, int id, Json transform, Json components = Json::array(), Json children = Json::array()) {
    Json e = {{"name", name}, {"id", id}, {"transform", std::move(transform)}};
    if (!components.empty()) e["components"] = std::move(components);
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

// The order values in this code form one stack: receptors 5, hold pieces 8, hold ends 9, note
// heads 10, splash 60, judgement words and digits 120, timing text 130. Fit a new sprite into it.
Json SpriteRenderer(int id, const std::string& sprite, int order) {
    return {{"type", "SpriteRenderer"}, {"id", id}, {"fields", {{"sprite", Resource(sprite)}, {"sortingOrder", order}}}};
}

// Must name the same folder, relative to the output root, as the notes path in WritePlayLook.
const std::string kNotes = "notes/default/";

Json Resources(const std::array<std::string, 4>& sprites) {
    Json list = Json::array();
    for (const std::string& sprite : sprites) list.push_back(Resource(sprite));
    return list;
}

// Builds one path per lane without an extension: kind "hold_end" with suffix "_op" gives
// "notes/default/hold_end_green_op" for lane 2, matching hold_end_green_op.png on disk.
std::array<std::string, 4> DefaultSprites(const std::string& kind, const std::string& suffix) {
    std::array<std::string, 4> sprites;
    for (size_t lane = 0; lane < 4; ++lane) sprites[lane] = kNotes + kind + "_" + kLaneNames[lane] + suffix;
    return sprites;
}

}  // namespace

// Receptor paths use the direction name where the note paths use the colour, so lane 0 pairs
// note_purple with receptor_left.
NoteLook DefaultNoteLook() {
    NoteLook look;
    look.note = DefaultSprites("note", "");
    look.noteOpponent = DefaultSprites("note", "_op");
    look.hold = DefaultSprites("hold", "");
    look.holdOpponent = DefaultSprites("hold", "_op");
    look.holdEnd = DefaultSprites("hold_end", "");
    look.holdEndOpponent = DefaultSprites("hold_end", "_op");
    for (size_t lane = 0; lane < 4; ++lane) {
        const std::string normal = kNotes + "receptor_" + kDirectionNames[lane];
        look.receptor[lane] = normal;
        look.receptorPress[lane] = normal + "_press";
        look.receptorMiss[lane] = normal + "_miss";
    }
    return look;
}

Json ShortNotePrefab(const NoteLook& look) {
    Ids ids;
    // Ids are taken before the tree is built so that the fields can refer to the icon's renderer
    // ahead of its entity. They come out in reading order: root 1, box 2, icon 3, renderer 4.
    const int root = ids.Take(), box = ids.Take(), icon = ids.Take(), iconRenderer = ids.Take();
    Json fields = {{"iconSpriteList", Resources(look.note)}, {"iconSpriteListOpponent", Resources(look.noteOpponent)},
                   {"icon", Ref(iconRenderer)}, {"priorityCheckTouch", 10}};
    // The renderer starts with the sprite of lane 0; the sprite lists in the fields carry those of
    // the other lanes and of the opponent.
    Json children = Json::array({Entity("icon", icon, Transform(ids, Vec(0, 0)), Json::array({SpriteRenderer(iconRenderer, look.note[0], 10)}))});
    return Entity("ShortNote", root, Transform(ids, Vec(0, 0)), Json::array({{{"type", "BoxBase"}, {"id", box}, {"fields", fields}}}),
                  std::move(children));
}

// Has the short note's icon plus a "line" entity holding the stretched piece and its cap. Since
// both hang under the line, scaling that one entity along y lengthens the piece and moves the cap
// with it.
Json LongNotePrefab(const NoteLook& look) {
    Ids ids;
    const int root = ids.Take(), box = ids.Take();
    const int icon = ids.Take(), iconRenderer = ids.Take();
    const int line = ids.Take(), piece = ids.Take(), pieceRenderer = ids.Take(), end = ids.Take(), endRenderer = ids.Take();
    Json fields = {{"iconSpriteList", Resources(look.note)},        {"iconSpriteListOpponent", Resources(look.noteOpponent)},
                   {"lineSpriteList", Resources(look.hold)},        {"lineSpriteListOpponent", Resources(look.holdOpponent)},
                   {"lineEndSpriteList", Resources(look.holdEnd)},  {"lineEndSpriteListOpponent", Resources(look.holdEndOpponent)},
                   {"lineObj", Ref(line)},                          {"icon", Ref(iconRenderer)},
                   {"line", Ref(pieceRenderer)},                    {"lineEnd", Ref(endRenderer)},
                   {"priorityCheckTouch", 10}};
    // The line stands on the head and is stretched along y; its piece fills 0 to 1 of it and the
    // cap sits at its top.
    Json lineChildren = Json::array(
        {Entity("piece", piece, Transform(ids, Vec(0, 0.5f)), Json::array({SpriteRenderer(pieceRenderer, look.hold[0], 8)})),
         Entity("end", end, Transform(ids, Vec(0, 1)), Json::array({SpriteRenderer(endRenderer, look.holdEnd[0], 9)}))});
    // The head is scaled by 1.6, the lane spacing in kLaneX, while the line keeps a scale of 1.
    // The head's order of 10 puts it over the start of the line.
    Json children = Json::array(
        {Entity("icon", icon, Transform(ids, Vec(0, 0), Vec(1.6f, 1.6f, 1)),
                Json::array({SpriteRenderer(iconRenderer, look.note[0], 10)})),
         Entity("line", line, Transform(ids, Vec(0, 0)), Json::array(), std::move(lineChildren))});
    return Entity("LongNote", root, Transform(ids, Vec(0, 0)), Json::array({{{"type", "BoxBase"}, {"id", box}, {"fields", fields}}}),
                  std::move(children));
}

namespace {

// The lanes' x in world units: four lanes of 1.6, the width of a note.
constexpr float kLaneX[4] = {-2.4f, -0.8f, 0.8f, 2.4f};

}  // namespace

// Makes one receptor entity per lane and collects references to their renderers in lane order, so
// the position in sNotesLayer1 is the lane. Lane 0 takes ids 3 to 6, lane 1 takes 7 to 10, which
// makes the references 4, 8, 12 and 16.
Json TapAreaPrefab(const NoteLook& look) {
    Ids ids;
    const int root = ids.Take(), controller = ids.Take();
    Json lanes = Json::array();
    Json layer = Json::array();
    for (size_t lane = 0; lane < 4; ++lane) {
        const int entity = ids.Take(), renderer = ids.Take(), animate = ids.Take();
        const std::string& normal = look.receptor[lane];
        // Both frame lists end on the normal sprite, so a run that does not loop finishes with the
        // receptor at rest. The main list begins with the press sprite, and the entry named
        // "press" in dataList begins with the miss sprite.
        Json animation = {{"spriteList", Json::array({Resource(look.receptorPress[lane]), Resource(normal)})},
                          {"dataList", Json::array({{{"name", "press"}, {"spriteList", Json::array({Resource(look.receptorMiss[lane]), Resource(normal)})}}})},
                          {"timeChange", 0.06},
                          {"isLoop", false},
                          {"autoPlay", false}};
        lanes.push_back(Entity("lane" + std::to_string(lane), entity, Transform(ids, Vec(kLaneX[lane], 0), Vec(1.6f, 1.6f, 1)),
                               Json::array({SpriteRenderer(renderer, normal, 5), {{"type", "ImageAnimate"}, {"id", animate}, {"fields", animation}}})));
        layer.push_back(Ref(renderer));
    }
    return Entity("TapArea", root, Transform(ids, Vec(0, 0)),
                  Json::array({{{"type", "TapAreaController"}, {"id", controller}, {"fields", {{"sNotesLayer1", layer}}}}}), std::move(lanes));
}

namespace {

Json NoteSplash() {
    Ids ids;
    const int root = ids.Take(), particle = ids.Take(), effect = ids.Take();
    Json colours = Json::array();
    // The order is that of the lanes. The colours are lightened by 0.3, so the purple lane's green
    // channel goes from 75 to 129.
    for (Rgba c : kLaneColours) colours.push_back(Colour(Lighten(c, 0.3f)));
    // With rateOverTime at 0, particles come from the single burst of 14 at time 0. The limit of
    // 40 leaves room for two bursts at once, 28 particles, but not for a whole third one.
    Json particles = {
        {"sortingOrder", 60},
        {"main",
         {{"duration", 0.2}, {"loop", false}, {"playOnAwake", false}, {"startLifetime", {{"min", 0.25}, {"max", 0.4}}},
          {"startSpeed", {{"min", 2.0}, {"max", 4.5}}}, {"startSize", {{"min", 0.25}, {"max", 0.45}}}, {"maxParticles", 40}}},
        {"emission", {{"enabled", true}, {"rateOverTime", 0}, {"bursts", Json::array({{{"time", 0}, {"count", 14}}})}}},
        {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.3}}},
        {"overLifetime", {{"enabled", true}, {"colorEnd", Colour({255, 255, 255, 0})}, {"sizeEnd", 0.3}}},
        {"sprite", Resource(kNotes + "splash")}};
    // The time of 0.4 equals the longest startLifetime above; keep the two in step when changing
    // either.
    Json touch = {{"particle", Ref(particle)}, {"colorLane", colours}, {"time", 0.4}, {"id", "default"}};
    return Entity("NoteSplash", root, Transform(ids, Vec(0, 0)),
                  Json::array({{{"type", "ParticleSystem"}, {"id", particle}, {"fields", particles}},
                               {{"type", "TouchEffect"}, {"id", effect}, {"fields", touch}}}));
}

}  // namespace

// Words and colours share one order: perfect, good, cool, bad. TextScoreBonusPrefab picks them by
// these fixed positions, so reordering one array alone would give a judgement another's word or
// colour. In digits the index is the digit itself.
JudgementLook DefaultJudgementLook() {
    JudgementLook look;
    const char* words[4] = {"perfect", "good", "cool", "bad"};
    for (size_t i = 0; i < 4; ++i) look.words[i] = kNotes + "judgement_" + words[i];
    for (size_t d = 0; d < 10; ++d) look.digits[d] = kNotes + "digit_" + std::to_string(d);
    look.colours = {{{255, 210, 74, 255}, {18, 230, 60, 255}, {0, 200, 255, 255}, {249, 57, 63, 255}}};
    look.id = "default-id";
    return look;
}

// Builds a hidden container with three parts, the rating words, the combo digits and a timing
// text, and gives the effect on the root references to each of them.
Json TextScoreBonusPrefab(const JudgementLook& look) {
    Ids ids;
    const int root = ids.Take(), effect = ids.Take();
    const int container = ids.Take(), rating = ids.Take(), combo = ids.Take();
    const char* words[4] = {"perfect", "good", "cool", "bad"};
    Json wordEntities = Json::array();
    int wordIds[4];
    for (int i = 0; i < 4; ++i) {
        // Kept in an array because the gText fields below refer to the words by id. The renderer's
        // id is taken inline, as nothing refers to it.
        wordIds[i] = ids.Take();
        Json e = Entity(words[i], wordIds[i], Transform(ids, Vec(0, 0), Vec(0.8f, 0.8f, 1)),
                        Json::array({SpriteRenderer(ids.Take(), look.words[static_cast<size_t>(i)], 120)}));
        // The four words lie on the same spot, so each starts inactive; otherwise they would show
        // on top of one another.
        e["active"] = false;
        wordEntities.push_back(std::move(e));
    }
    Json digits = Json::array();
    Json slots = Json::array();
    for (int i = 0; i < 4; ++i) {
        const int entity = ids.Take(), renderer = ids.Take();
        // The digits stand at x -0.75, -0.25, 0.25 and 0.75, which centres the row of four on the
        // combo entity. Each starts as a 0.
        digits.push_back(Entity("digit" + std::to_string(i), entity, Transform(ids, Vec(-0.75f + 0.5f * static_cast<float>(i), 0)),
                                Json::array({SpriteRenderer(renderer, look.digits[0], 120)})));
        if (i < 3) slots.push_back(Ref(renderer));  // a fourth digit is the design's own extra slot
    }
    const int canvas = ids.Take(), canvasComponent = ids.Take(), text = ids.Take(), textComponent = ids.Take();
    // Written by hand because Transform has no way to give the rect and sizeDelta keys that this
    // entity and its canvas need.
    Json textEntity = {{"name", "timingText"},
                       {"id", text},
                       {"transform", {{"id", ids.Take()}, {"rect", true}, {"sizeDelta", {{"x", 800}, {"y", 120}}}}},
                       {"components", Json::array({{{"type", "Text"},
                                                    {"id", textComponent},
                                                    {"fields", {{"text", ""}, {"fontSize", 60}, {"alignment", 4}, {"raycastTarget", false}}}}})}};
    // Text is laid out in large units and shrunk by 0.01, so the 800 by 120 area covers 8 by 1.2
    // units of the container and the font size of 60 comes to 0.6.
    Json canvasEntity = {{"name", "timing"},
                         {"id", canvas},
                         {"transform",
                          {{"id", ids.Take()},
                           {"rect", true},
                           {"anchoredPosition", {{"x", 0}, {"y", -1.25}}},
                           {"sizeDelta", {{"x", 800}, {"y", 120}}},
                           {"localScale", Vec(0.01f, 0.01f, 1)}}},
                         {"components", Json::array({{{"type", "Canvas"}, {"id", canvasComponent}, {"fields", {{"renderMode", 2}, {"sortingOrder", 130}}}}})},
                         {"children", Json::array({std::move(textEntity)})}};
    // Stored in counting order, so that position n holds the sprite for digit n.
    Json digitsSource = Json::array();
    for (const std::string& digit : look.digits) digitsSource.push_back(Resource(digit));
    // From top to bottom: words at 0.35, digits at -0.5, timing text at -1.25. The child arrays
    // are moved in here, so they must not be used afterwards.
    Json containerEntity = Entity("container", container, Transform(ids, Vec(0, 0)), Json::array(),
                                  Json::array({Entity("rating", rating, Transform(ids, Vec(0, 0.35f)), Json::array(), std::move(wordEntities)),
                                               Entity("combo", combo, Transform(ids, Vec(0, -0.5f)), Json::array(), std::move(digits)),
                                               std::move(canvasEntity)}));
    // Hides the words, digits and text together until the container is made active. An active word
    // inside it would still not show before that.
    containerEntity["active"] = false;
    Json fields = {{"colorEffectBad", Colour(look.colours[3])},    {"colorEffectCool", Colour(look.colours[2])},
                   {"colorEffectGood", Colour(look.colours[1])},   {"colorEffectPerfect", Colour(look.colours[0])},
                   {"gTextBad", Ref(wordIds[3])},                  {"gTextCool", Ref(wordIds[2])},
                   {"gTextGood", Ref(wordIds[1])},                 {"gTextPerfect", Ref(wordIds[0])},
                   {"container", Ref(container)},                  {"ratingContainer", Ref(rating)},
                   {"comboContainer", Ref(combo)},                 {"mainText", Ref(textComponent)},
                   {"numSprites", slots},                          {"numSpritesSource", digitsSource},
                   {"id", look.id}};
    // Where every judgement shows: above the hit line, in the middle of the lanes.
    return Entity("TextScoreBonus", root, Transform(ids, Vec(0, -1.2f)),
                  Json::array({{{"type", "TextScoreBonusEffect"}, {"id", effect}, {"fields", fields}}}), Json::array({std::move(containerEntity)}));
}

// Opens Word to callers outside this unit, with the same limits: text that is not empty and uses
// characters the font has.
Canvas WordPicture(const std::string& text, int block, Rgba top, Rgba bottom) { return Word(text, block, top, bottom); }

// Draws the same face in three moods and writes chars/<id>_icon.png, _icon_die.png for losing and
// _icon_full.png for winning. The id goes into the file name unchanged.
void WriteSingerIcons(const fs::path& out, const std::string& id, Rgba body, Rgba head, Rgba accent) {
    enum Mood { Normal, Losing, Winning };
    for (Mood mood : {Normal, Losing, Winning}) {
        Canvas canvas(100, 100);
        const Rgba skin = mood == Losing ? Shade(head, 0.7f) : head;
        // Painted from back to front: the outline shows as a ring 4 pixels wide around the body
        // colour, and the body as a ring around the head.
        canvas.FillEllipse(50, 54, 44, 42, kOutline);
        canvas.FillEllipse(50, 54, 40, 38, mood == Losing ? Shade(body, 0.6f) : body);
        canvas.FillEllipse(50, 50, 30, 29, skin);
        const Rgba eye{30, 30, 40, 255};
        if (mood == Losing) {
            // Crossed lines replace the eyes at the same x positions, 38 and 62, that the other
            // moods use.
            for (float ex : {38.f, 62.f}) {
                canvas.Line(ex - 5, 40, ex + 5, 50, 3, eye);
                canvas.Line(ex - 5, 50, ex + 5, 40, 3, eye);
            }
            canvas.Line(40, 66, 60, 62, 3, eye);
        } else {
            canvas.FillEllipse(38, 45, 4, 6, eye);
            canvas.FillEllipse(62, 45, 4, 6, eye);
            if (mood == Winning) {
                // The grin is a full ellipse from y 55 to 71 whose upper half is then covered with
                // skin colour, so the rectangle must come second. It starts at 55, below the eyes,
                // which end at 51.
                canvas.FillEllipse(50, 63, 12, 8, eye);
                canvas.FillRect(36, 55, 28, 8, skin);
            } else {
                canvas.Line(42, 64, 58, 64, 3, eye);
            }
        }
        canvas.FillEllipse(50, 14, 8, 8, accent);
        const char* suffix = mood == Normal ? "_icon" : mood == Losing ? "_icon_die" : "_icon_full";
        WritePng(out / "chars" / (id + suffix + ".png"), canvas);
    }
}

// Writes into out/notes/default and out/ui, replacing files of the same name. A failed write
// throws, and the files written before it stay on disk.
void WritePlayLook(const fs::path& out) {
    const fs::path notes = out / "notes" / "default";
    for (int lane = 0; lane < 4; ++lane) {
        const Rgba colour = kLaneColours[static_cast<size_t>(lane)];
        const std::string name = kLaneNames[static_cast<size_t>(lane)];
        const std::string dir = kDirectionNames[static_cast<size_t>(lane)];
        // The lane number doubles as the arrow direction, which holds because kLaneNames,
        // kDirectionNames and the cases in Arrow share one order.
        WritePng(notes / ("note_" + name + ".png"), NoteHead(lane, colour));
        WritePng(notes / ("note_" + name + "_op.png"), NoteHead(lane, Opponent(colour)));
        WritePng(notes / ("hold_" + name + ".png"), HoldPiece(colour));
        WritePng(notes / ("hold_" + name + "_op.png"), HoldPiece(Opponent(colour)));
        WritePng(notes / ("hold_end_" + name + ".png"), HoldEnd(colour));
        WritePng(notes / ("hold_end_" + name + "_op.png"), HoldEnd(Opponent(colour)));
        // The resting and miss receptors look alike in all four lanes apart from direction; the
        // pressed one takes the lane's colour.
        WritePng(notes / ("receptor_" + dir + ".png"), Receptor(lane, {120, 116, 150, 200}, {40, 34, 60, 230}));
        WritePng(notes / ("receptor_" + dir + "_press.png"), Receptor(lane, Lighten(colour, 0.35f), kWhite));
        WritePng(notes / ("receptor_" + dir + "_miss.png"), Receptor(lane, {150, 60, 70, 220}, {60, 20, 30, 230}));
    }
    WritePng(notes / "splash.png", Splash());
    WritePng(notes / "judgement_perfect.png", Word("PERFECT", 8, {255, 236, 120, 255}, {255, 150, 40, 255}));
    WritePng(notes / "judgement_good.png", Word("GOOD", 8, {160, 255, 140, 255}, {18, 190, 60, 255}));
    WritePng(notes / "judgement_cool.png", Word("COOL", 8, {150, 240, 255, 255}, {0, 140, 230, 255}));
    WritePng(notes / "judgement_bad.png", Word("BAD", 8, {255, 150, 150, 255}, {210, 30, 50, 255}));
    // File names run from digit_0 to digit_9, the paths DefaultJudgementLook builds.
    for (char d = '0'; d <= '9'; ++d) WritePng(notes / ("digit_" + std::string(1, d) + ".png"), Word(std::string(1, d), 7, kWhite, {190, 200, 255, 255}));
    // The countdown words use larger blocks and go to the ui folder. READY at block 14 has outline
    // 4 and pad 6, which makes it 418 by 110 pixels.
    WritePng(out / "ui" / "countdown_ready.png", Word("READY", 14, {255, 236, 120, 255}, {255, 120, 60, 255}));
    WritePng(out / "ui" / "countdown_set.png", Word("SET", 14, {160, 255, 220, 255}, {40, 190, 255, 255}));
    WritePng(out / "ui" / "countdown_go.png", Word("GO!", 16, {255, 255, 255, 255}, {255, 90, 160, 255}));

    // The prefabs hold sprite paths and never open the PNGs, so a renamed picture above raises no
    // error here. Change the name in the look functions as well.
    const NoteLook look = DefaultNoteLook();
    WritePrefab(notes / "ShortNote.json", ShortNotePrefab(look));
    WritePrefab(notes / "LongNote.json", LongNotePrefab(look));
    WritePrefab(notes / "TapArea.json", TapAreaPrefab(look));
    WritePrefab(notes / "NoteSplash.json", NoteSplash());
    WritePrefab(notes / "TextScoreBonus.json", TextScoreBonusPrefab(DefaultJudgementLook()));
}

}  // namespace starcue::content
