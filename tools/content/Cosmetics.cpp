/*
 * Draws the pictures of the unlockable looks and writes them with the records, prefabs and
 * collections that refer to them. WriteCosmetics runs one writer per kind; touch effects, health
 * bars, combo texts and countdowns share WriteKind, while note themes and combo texts fill in a
 * look and hand it to the prefab builders of the play. Files are linked by path, and the parts of
 * one prefab by number, so a name or id has to change everywhere it is used. Nothing is read back
 * from disk.
 */
#include "tools/content/Cosmetics.h"

#include "tools/content/PlayLook.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace starcue::content {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders, so callers can write in any order into an empty output folder.
// Binary mode keeps line ends the same on every platform, and a failure throws, which stops the
// whole run.
void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}
void WritePng(const fs::path& file, const Canvas& canvas) {
    auto bytes = canvas.EncodePng();
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
}
void WriteJson(const fs::path& file, const Json& json) { WriteFile(file, json.dump(1) + "\n"); }

// The path is relative to the output folder and has no extension: "icons/notes/note-neon" stands
// for a PNG, "characters/records/" plus an id for an .asset file.
Json Resource(const std::string& path) { return {{"resource", path}}; }
// Points at an entity, a transform or a component of the same file by its number. The prefabs
// built here therefore use each number for one thing only.
Json Ref(int id) { return {{"ref", id}}; }
Json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }
Json Vec2(float x, float y) { return {{"x", x}, {"y", y}}; }
// Pictures use channels from 0 to 255, the JSON files from 0 to 1.
Json Colour(Rgba c) { return {{"r", c.r / 255.0}, {"g", c.g / 255.0}, {"b", c.b / 255.0}, {"a", c.a / 255.0}}; }

// At t = 0 the result is a, at 1 it is b, and alpha is mixed too. For example, 190 towards 255 at
// 0.45 gives 219. Outside 0 to 1 a channel could leave the range of a byte.
Rgba Mixed(Rgba a, Rgba b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

const Rgba kInk{30, 30, 40, 255};
const Rgba kWhite{255, 255, 255, 255};

// --- pictures --------------------------------------------------------------------------------

void DrawFace(Canvas& canvas, float cx, float cy, float r, Rgba body, Rgba head, Rgba accent, bool smiling) {
    // The calls go from back to front: the head covers the top of the shoulders, the hair covers
    // the head, and eyes and mouth come last. All sizes are shares of r, so icons and portraits
    // use the same face.
    canvas.FillEllipse(cx, cy + r * 1.25f, r * 1.3f, r * 0.75f, body);  // shoulders
    canvas.FillEllipse(cx, cy, r, r * 0.95f, head);
    canvas.FillEllipse(cx, cy - r * 0.75f, r * 0.95f, r * 0.4f, accent);  // hair or cap
    canvas.FillEllipse(cx - r * 0.35f, cy - r * 0.1f, r * 0.12f, r * 0.17f, kInk);
    canvas.FillEllipse(cx + r * 0.35f, cy - r * 0.1f, r * 0.12f, r * 0.17f, kInk);
    if (smiling) canvas.FillEllipse(cx, cy + r * 0.4f, r * 0.3f, r * 0.16f, kInk);
    else canvas.Line(cx - r * 0.25f, cy + r * 0.42f, cx + r * 0.25f, cy + r * 0.42f, r * 0.08f, kInk);
}

Canvas Icon(Rgba body, Rgba head, Rgba accent) {
    Canvas canvas(96, 96);
    // The disc behind the face is the body colour mixed 70 percent towards white, so the
    // shoulders, drawn in the plain colour, stand out from it.
    canvas.FillEllipse(48, 48, 46, 46, Mixed(body, kWhite, 0.7f));
    DrawFace(canvas, 48, 44, 26, body, head, accent, true);
    return canvas;
}

// An arrow pointing into a direction (0 left, 1 down, 2 up, 3 right) filling a square.
void DrawArrow(Canvas& canvas, float cx, float cy, float r, int direction, Rgba fill, Rgba edge) {
    // The tip lies s from the centre and the base 0.6 s on the other side, so the arrow stays
    // inside the square of half side s.
    auto arrow = [&](float s, Rgba c) {
        switch (direction) {
            case 0: canvas.FillTriangle(cx - s, cy, cx + s * 0.6f, cy - s, cx + s * 0.6f, cy + s, c); break;
            case 1: canvas.FillTriangle(cx, cy + s, cx - s, cy - s * 0.6f, cx + s, cy - s * 0.6f, c); break;
            case 2: canvas.FillTriangle(cx, cy - s, cx - s, cy + s * 0.6f, cx + s, cy + s * 0.6f, c); break;
            // Takes 3 and any other number as right.
            default: canvas.FillTriangle(cx + s, cy, cx - s * 0.6f, cy - s, cx - s * 0.6f, cy + s, c); break;
        }
    };
    // The edge is the same arrow drawn larger and first; the fill at 72 percent then leaves a rim
    // visible. In the other order the fill would be covered.
    arrow(r, edge);
    arrow(r * 0.72f, fill);
}

// Shifts every entity, transform and component id of a prefab and every reference to one by
// `offset`, so prefabs that each count from 1 share one file.
Json Renumbered(Json prefab, int offset) {
    // Works down through objects and arrays; plain values come back unchanged. With offset 200 an
    // id of 3 becomes 203, and so does a ref to 3, which keeps the links intact.
    if (prefab.is_object()) {
        for (auto& [key, value] : prefab.items()) {
            // Only whole numbers are shifted, so ids that are text, like the name of a theme,
            // survive. Any integer field called id or ref is taken for a prefab number.
            if ((key == "id" || key == "ref") && value.is_number_integer()) value = value.get<int>() + offset;
            else value = Renumbered(std::move(value), offset);
        }
    } else if (prefab.is_array()) {
        for (Json& item : prefab) item = Renumbered(std::move(item), offset);
    }
    return prefab;
}

// --- records ---------------------------------------------------------------------------------

Json Record(const std::string& type, const std::string& id, const std::string& icon, const std::string& folder, bool byAdvert) {
    // Name and id are the same string, which also names the item's files. The record holds only
    // the folder of the template, so in the kinds written by WriteKind the template file must be
    // called by this id.
    Json fields;
    fields["name"] = id;
    fields["id"] = id;
    fields["iconSprite"] = Resource(icon);
    fields["templateFolder"] = folder;
    fields["canUnlockByAds"] = byAdvert;
    return {{"type", type}, {"fields", std::move(fields)}};
}

// --- singers ---------------------------------------------------------------------------------

void WriteSingers(const fs::path& out, const std::vector<CosmeticSinger>& singers) {
    Json lists = Json::object();
    // Creates the three lists up front, so a role without singers is written as an empty array and
    // not as null.
    for (const char* role : {"boyfriends", "girlfriends", "opponents"}) lists[role] = Json::array();
    for (const CosmeticSinger& s : singers) {
        WritePng(out / "icons" / "characters" / (s.id + ".png"), Icon(s.body, s.head, s.accent));
        // Singers marked as event only are the ones that cannot be unlocked by an advert.
        WriteJson(out / "characters" / "records" / (s.id + ".asset"),
                  Record("CharacterResource", s.id, "icons/characters/" + s.id, "chars", !s.eventOnly));
        // The role has to be one of the three above; a list under any other name would not be
        // written to a collection.
        lists[s.role].push_back(Resource("characters/records/" + s.id));
    }
    Json manager;
    for (const char* role : {"boyfriends", "girlfriends", "opponents"}) {
        WriteJson(out / "characters" / "collections" / (std::string(role) + ".asset"),
                  {{"type", "CharacterResourceCollection"}, {"fields", {{"characterResources", lists[role]}}}});
        manager[role] = Resource(std::string("characters/collections/") + role);
    }
    Json all = Json::array();
    // Refers to the same records as the role collections, across all roles and in the order the
    // singers were given.
    for (const CosmeticSinger& s : singers) all.push_back(Resource("characters/records/" + s.id));
    manager["allCharacters"] = std::move(all);
    WriteJson(out / "characters" / "ResourceManager.asset", {{"type", "ResourceManager"}, {"fields", std::move(manager)}});

    // The character test roster: the player singers, each with the first week's songs.
    Json roster = Json::array();
    for (const CosmeticSinger& s : singers) {
        if (s.role != "boyfriends") continue;
        roster.push_back({{"characterID", s.id},
                          {"characterIcon", Resource("icons/characters/" + s.id)},
                          {"commonInstOffsets", Json::array({0})},
                          {"instOffsets", Json::array({{{"songId", "neon-ride"}, {"instOffsets", Json::array({2})}}})},
                          {"songIds", Json::array({"tutorial", "neon-ride"})}});
    }
    WriteJson(out / "CharacterConfig.asset", {{"type", "CharacterConfig"}, {"fields", {{"characterData", std::move(roster)}}}});
}

// --- note themes -----------------------------------------------------------------------------

struct NoteTheme {
    std::string id;
    // Indexed by lane in the order of DrawArrow: left, down, up, right.
    Rgba lanes[4];
    Rgba edge;
    bool byAdvert;
};

// Draws six pictures for each lane, gathers their paths in a NoteLook, and lets the play's prefab
// builders make the tap area and the two notes from it. The three prefabs end up as children of
// one root in one file.
void WriteNoteTheme(const fs::path& out, const NoteTheme& theme) {
    const std::string folder = "notes/" + theme.id + "/";
    NoteLook look;
    Json heads = Json::array(), lines = Json::array(), ends = Json::array();
    for (int lane = 0; lane < 4; ++lane) {
        const size_t at = static_cast<size_t>(lane);
        const std::string n = std::to_string(lane);
        // Light heads, so a lane colour tints them clearly.
        const Rgba light = Mixed(theme.lanes[lane], kWhite, 0.45f);
        Canvas note(96, 96);
        DrawArrow(note, 48, 48, 44, lane, light, theme.edge);
        WritePng(out / (folder + "note" + n + ".png"), note);
        Canvas receptor(96, 96);
        // Receptors at rest are the same grey in all lanes, so only the direction tells them
        // apart; the lane colour appears in the pressed picture.
        DrawArrow(receptor, 48, 48, 44, lane, Rgba{80, 80, 95, 200}, theme.edge);
        WritePng(out / (folder + "receptor" + n + ".png"), receptor);
        Canvas press(96, 96);
        DrawArrow(press, 48, 48, 44, lane, Mixed(theme.lanes[lane], kWhite, 0.7f), kWhite);
        WritePng(out / (folder + "receptor" + n + "_press.png"), press);
        Canvas miss(96, 96);
        DrawArrow(miss, 48, 48, 44, lane, Rgba{150, 60, 70, 220}, theme.edge);
        WritePng(out / (folder + "receptor" + n + "_miss.png"), miss);
        Canvas hold(32, 64);
        // The strip is 16 wide in the middle of the picture and fills its whole height, so pieces
        // placed end to end show no gap.
        hold.FillRect(8, 0, 16, 64, light);
        WritePng(out / (folder + "hold" + n + ".png"), hold);
        Canvas end(32, 32);
        // The cap is as wide as the strip, from 8 to 24, and touches the top edge of its picture,
        // where it meets the hold.
        end.FillEllipse(16, 10, 8, 10, light);
        WritePng(out / (folder + "holdEnd" + n + ".png"), end);
        // Both sides share one set of pictures. The paths must match the file names written above,
        // without .png.
        look.note[at] = look.noteOpponent[at] = folder + "note" + n;
        look.hold[at] = look.holdOpponent[at] = folder + "hold" + n;
        look.holdEnd[at] = look.holdEndOpponent[at] = folder + "holdEnd" + n;
        look.receptor[at] = folder + "receptor" + n;
        look.receptorPress[at] = folder + "receptor" + n + "_press";
        look.receptorMiss[at] = folder + "receptor" + n + "_miss";
        // Each lane adds one entry with a single sprite, so the position in the list is the lane.
        heads.push_back({{"sprites", Json::array({Resource(look.note[at])})}});
        lines.push_back({{"sprites", Json::array({Resource(look.hold[at])})}});
        ends.push_back({{"sprites", Json::array({Resource(look.holdEnd[at])})}});
    }
    Canvas icon(96, 96);
    icon.FillEllipse(48, 48, 46, 46, Rgba{40, 40, 60, 255});
    for (int lane = 0; lane < 4; ++lane) {
        // Places the four arrows in a two by two grid: lane 0 at 24, 24 and lane 3 at 72, 72.
        DrawArrow(icon, 24.f + (lane % 2) * 48.f, 24.f + (lane / 2) * 48.f, 18, lane, Mixed(theme.lanes[lane], kWhite, 0.3f), theme.edge);
    }
    WritePng(out / "icons" / "notes" / (theme.id + ".png"), icon);

    // The play's own prefabs with the theme's pictures; the lists and the colour picker read
    // the sprites of a note from its sprite list.
    Json sprites = {{"iconSpriteList", heads}, {"iconSpriteListOpponent", heads}, {"lineSpriteList", lines},
                    {"lineSpriteListOpponent", lines}, {"lineEndSpriteList", ends}, {"lineEndSpriteListOpponent", ends}};
    // Each prefab counts from 1 and the root below takes 1 itself. The offsets keep the numbers
    // apart as long as no prefab uses 100 or more of them.
    Json tapArea = Renumbered(TapAreaPrefab(look), 100);
    Json shortNote = Renumbered(ShortNotePrefab(look), 200);
    Json longNote = Renumbered(LongNotePrefab(look), 300);
    // Added after the renumbering, which is fine because the sprite list holds no ids or refs.
    for (Json* note : {&shortNote, &longNote}) {
        (*note)["components"].push_back({{"type", "NoteSpriteList"}, {"fields", sprites}});
    }
    // Side by side above the tap area where the theme is shown on its own.
    shortNote["transform"]["localPosition"] = Vec(-1.6f, 2.f);
    longNote["transform"]["localPosition"] = Vec(1.6f, 2.f);
    // Components must stay ahead of children: a braced list is evaluated from left to right, and
    // children moves away the three prefabs whose ids the refs read. Those ids are already
    // renumbered, so the refs fit the file.
    Json root = {{"name", theme.id},
                 {"id", 1},
                 {"components", Json::array({{{"type", "NoteThemeData"},
                                              {"fields", {{"tapArea", Ref(tapArea["id"].get<int>())}, {"shortNote", Ref(shortNote["id"].get<int>())},
                                                          {"longNote", Ref(longNote["id"].get<int>())}}}}})},
                 {"children", Json::array({std::move(tapArea), std::move(shortNote), std::move(longNote)})}};
    WriteJson(out / "notes" / (theme.id + ".json"), {{"root", std::move(root)}});
}

void WriteNoteThemes(const fs::path& out) {
    // The four lane colours come first, then the edge, then whether an advert unlocks the theme.
    const NoteTheme themes[] = {
        {"default-note", {{190, 80, 220, 255}, {70, 170, 250, 255}, {80, 220, 120, 255}, {240, 80, 90, 255}}, kWhite, true},
        {"note-neon", {{60, 255, 230, 255}, {255, 60, 220, 255}, {255, 240, 60, 255}, {90, 140, 255, 255}}, Rgba{20, 20, 30, 255}, true},
        {"note-candy", {{255, 150, 190, 255}, {160, 220, 255, 255}, {200, 255, 170, 255}, {255, 210, 140, 255}}, Rgba{120, 60, 90, 255}, false},
    };
    Json list = Json::array();
    for (const NoteTheme& theme : themes) {
        WriteNoteTheme(out, theme);
        // The id is also the name of the theme's prefab in notes/ and of its icon, so all three
        // have to change together.
        list.push_back({{"id", theme.id}, {"iconSprite", Resource("icons/notes/" + theme.id)}, {"canUnlockByAds", theme.byAdvert}});
    }
    WriteJson(out / "ListNoteResourceCollection.asset",
              {{"type", "ListNoteResourceCollection"}, {"fields", {{"listNotesThemeData", std::move(list)}}}});
}

// --- touch effects, health bars, combo texts, countdowns -------------------------------------

struct Style {
    std::string id;
    // Each kind uses the pair in its own way: core and rays of a touch effect, opponent's and
    // player's half of a health bar, lettering and badge of a countdown.
    Rgba main, second;
    bool byAdvert;
};

// The components are taken as they are; one that something refers to needs its own id, apart from
// the id of the entity.
Json RectEntity(const std::string& name, int id, Json size, Json position, Json components, Json children = Json::array()) {
    return {{"name", name},
            {"id", id},
            {"transform", {{"rect", true}, {"sizeDelta", std::move(size)}, {"anchoredPosition", std::move(position)}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

// Has no id of its own. A caller that needs a ref to the image adds one, as the health bar does.
Json ImageComponent(const std::string& sprite, Rgba colour = kWhite) {
    return {{"type", "Image"}, {"fields", {{"sprite", Resource(sprite)}, {"color", Colour(colour)}}}};
}

// A label translated where it is shown.
Json LabelEntity(const std::string& name, int id, const std::string& text, Json position, int size, Rgba colour) {
    // The box of 420 by 110 is fixed and fits inside the countdown badge of 420 by 130.
    return RectEntity(name, id, Vec2(420, 110), std::move(position),
                      Json::array({{{"type", "Text"},
                                    {"fields", {{"text", text}, {"fontSize", size}, {"alignment", 4}, {"color", Colour(colour)}}}},
                                   {{"type", "TextTranslatorUI"}}}));
}

// The kind's records, templates and collection; `draw` makes the icon, `make` the template root.
template <class Draw, class Make>
void WriteKind(const fs::path& out, const std::string& folder, const std::string& recordType, const std::string& collectionType,
               const std::string& collectionName, const std::vector<Style>& styles, Draw draw, Make make) {
    // Each style gets an icon, a template and a record, and the collection lists the records in
    // the order of the styles. For spark-gold these are icons/toucheffects/spark-gold.png,
    // toucheffects/templates/spark-gold.json and toucheffects/items/spark-gold.asset.
    Json list = Json::array();
    for (const Style& style : styles) {
        WritePng(out / "icons" / folder / (style.id + ".png"), draw(style));
        // `make` may also write the pictures its template needs, which is why the callers' lambdas
        // capture the output folder.
        WriteJson(out / folder / "templates" / (style.id + ".json"), {{"root", make(style)}});
        WriteJson(out / folder / "items" / (style.id + ".asset"),
                  Record(recordType, style.id, "icons/" + folder + "/" + style.id, folder + "/templates", style.byAdvert));
        list.push_back(Resource(folder + "/items/" + style.id));
    }
    WriteJson(out / folder / (collectionName + ".asset"), {{"type", collectionType}, {"fields", {{"collection", std::move(list)}}}});
}

Canvas Burst(const Style& style, int size) {
    Canvas canvas(size, size);
    const float c = size / 2.f;
    // Eight rays, 45 degrees apart, reach 90 percent of the way to the border. All measures follow
    // the size, so the icon at 96 and the picture at 128 look alike.
    for (int ray = 0; ray < 8; ++ray) {
        float a = ray * 3.14159265f / 4.f;
        canvas.Line(c, c, c + std::cos(a) * c * 0.9f, c + std::sin(a) * c * 0.9f, size * 0.06f, style.second);
    }
    // Drawn after the rays to cover the point where they meet.
    canvas.FillEllipse(c, c, c * 0.45f, c * 0.45f, style.main);
    canvas.FillEllipse(c, c, c * 0.22f, c * 0.22f, kWhite);
    return canvas;
}

void WriteTouchEffects(const fs::path& out) {
    const std::vector<Style> styles = {{"default-touch-effect", {255, 255, 255, 230}, {180, 220, 255, 200}, true},
                                       {"spark-gold", {255, 210, 70, 255}, {255, 150, 40, 220}, true},
                                       {"spark-frost", {150, 230, 255, 255}, {230, 250, 255, 220}, false}};
    WriteKind(out, "toucheffects", "TouchEffectResource", "TouchEffectCollection", "TouchEffectResourceCollection", styles,
              [](const Style& s) { return Burst(s, 96); },
              [&out](const Style& s) {
                  WritePng(out / "toucheffects" / "pictures" / (s.id + ".png"), Burst(s, 128));
                  // The effect must not start by itself when it is loaded, so playOnAwake is off.
                  // Equal minimum and maximum colours leave no variation between particles.
                  Json main = {{"playOnAwake", false}, {"loop", false}, {"duration", 0.3}, {"startLifetime", {{"min", 0.3}, {"max", 0.5}}},
                               {"startColor", {{"mode", 0}, {"colorMin", Colour(s.main)}, {"colorMax", Colour(s.main)}}}};
                  // The id 2 is what the TouchEffect component below refers to; the root entity
                  // has 1.
                  Json particle = {{"type", "ParticleSystem"},
                                   {"id", 2},
                                   {"fields", {{"main", std::move(main)}, {"sprite", Resource("toucheffects/pictures/" + s.id)}}}};
                  // The play plays it where a note was hit, in the effect's own colour on every lane.
                  Json effect = {{"type", "TouchEffect"},
                                 {"fields", {{"particle", Ref(2)}, {"colorLane", Json::array({Colour(s.main), Colour(s.main), Colour(s.main), Colour(s.main)})},
                                             {"time", 0.4}, {"id", s.id}}}};
                  // Json is spelled out because a lambda cannot deduce its return type from a bare
                  // braced list.
                  return Json{{"name", s.id},
                              {"id", 1},
                              {"components", Json::array({{{"type", "SpriteRenderer"},
                                                           {"fields", {{"sprite", Resource("toucheffects/pictures/" + s.id)}, {"sortingOrder", 30}}}},
                                                          std::move(particle), std::move(effect)})}};
              });
}

Canvas Bar(const Style& s, int width, int height) {
    Canvas canvas(width, height);
    // The ends are circles of half the height, and two rectangles fill the space between their
    // centres. At 600 by 40 the radius is 20, and the halves run from 20 to 300 and from 300 to
    // 580. Odd sizes would lose a pixel to the integer division.
    const float r = height / 2.f;
    canvas.FillEllipse(r, r, r, r, s.main);
    canvas.FillEllipse(width - r, r, r, r, s.second);
    canvas.FillRect(static_cast<int>(r), 0, width / 2 - static_cast<int>(r), height, s.main);
    canvas.FillRect(width / 2, 0, width / 2 - static_cast<int>(r), height, s.second);
    // A thin translucent stripe along the middle, drawn last so that it lies over both colours.
    canvas.FillRect(static_cast<int>(r), height / 2 - 2, width - 2 * static_cast<int>(r), 4, Rgba{255, 255, 255, 120});
    return canvas;
}

void WriteHealthBars(const fs::path& out) {
    // One white square serves all styles: each share colours it through its image component. It is
    // written once, before the templates that refer to it.
    Canvas fill(8, 8);
    fill.FillRect(0, 0, 8, 8, kWhite);
    WritePng(out / "healthbars" / "pictures" / "fill.png", fill);
    const std::vector<Style> styles = {{"default-health-bar", {230, 60, 70, 255}, {90, 220, 110, 255}, true},
                                       {"bar-royal", {150, 80, 230, 255}, {250, 200, 70, 255}, true},
                                       {"bar-ocean", {40, 120, 220, 255}, {90, 230, 220, 255}, false}};
    WriteKind(out, "healthbars", "CustomObjectResource", "HealthBarCollection", "HealthBarResourceCollection", styles,
              [](const Style& s) { return Bar(s, 96, 32); },
              [&out](const Style& s) {
                  WritePng(out / "healthbars" / "pictures" / (s.id + ".png"), Bar(s, 600, 40));
                  // The play's health bar: the opponent's share fills from the left over the
                  // player's colour, the icons ride the slider's handle on the boundary.
                  auto filling = [](const std::string& name, int id, Json components, Json children = Json::array()) {
                      // With the anchors at the parent's corners a size of 0, 0 means as large as
                      // the parent, so these layers follow the size of the bar.
                      Json e = RectEntity(name, id, Vec2(0, 0), Vec2(0, 0), std::move(components), std::move(children));
                      e["transform"]["anchorMin"] = Vec2(0, 0);
                      e["transform"]["anchorMax"] = Vec2(1, 1);
                      return e;
                  };
                  Json opponentShare = ImageComponent("healthbars/pictures/fill", s.main);
                  // Fixed numbers link the parts of this prefab: 21 and 11 are the two shares, 31
                  // the slider, 41 the handle's transform, 51 and 61 the icon images.
                  opponentShare["id"] = 21;
                  opponentShare["fields"]["type"] = 3;  // filled
                  opponentShare["fields"]["fillMethod"] = 0;  // horizontal, from the left
                  opponentShare["fields"]["fillOrigin"] = 0;
                  // Starts half full, in step with the slider's value of 0.5 below, so the icons
                  // sit on the boundary from the start.
                  opponentShare["fields"]["fillAmount"] = 0.5;
                  // This share is not a filled image: it always covers the whole bar, and the
                  // opponent's share hides part of it.
                  Json playerShare = ImageComponent("healthbars/pictures/fill", s.second);
                  playerShare["id"] = 11;
                  auto icon = [](const std::string& name, int id, int imageId, float x, const std::string& sprite) {
                      Json image = ImageComponent(sprite);
                      image["id"] = imageId;
                      image["fields"]["preserveAspect"] = true;
                      return RectEntity(name, id, Vec2(90, 90), Vec2(x, 0), Json::array({std::move(image)}));
                  };
                  // The icons are 90 wide and centred 48 to each side of the handle, which leaves
                  // a gap of 3 between each icon and the boundary.
                  Json handle = RectEntity("Handle", 4, Vec2(8, 60), Vec2(0, 0), Json::array(),
                                           Json::array({icon("OpIcon", 5, 51, -48, "icons/characters/default-op"),
                                                        icon("MyIcon", 6, 61, 48, "icons/characters/default-bf")}));
                  // The slider moves a transform and not an entity, so the transform gets a number
                  // besides the entity's 4.
                  handle["transform"]["id"] = 41;
                  // Not interactable: the slider only shows the state, and a touch must not move
                  // it.
                  Json slider = {{"type", "Slider"}, {"id", 31},
                                 {"fields", {{"interactable", false}, {"direction", 1}, {"value", 0.5}, {"handleRect", Ref(41)}}}};
                  // The order is from back to front: the player's colour, the opponent's share
                  // over it, the icons, and the frame last. The frame has an alpha of 90 out of
                  // 255, so the shares show through.
                  Json children = Json::array({filling("Player", 10, Json::array({std::move(playerShare)})),
                                               filling("Opponent", 20, Json::array({std::move(opponentShare)})),
                                               filling("IconSlider", 30, Json::array({std::move(slider)}), Json::array({std::move(handle)})),
                                               filling("Frame", 7, Json::array({ImageComponent("healthbars/pictures/" + s.id, Rgba{255, 255, 255, 90})}))});
                  // Image 21 is named twice, as the fill image and as the opponent's health image;
                  // both fields mean the same component.
                  Json bar = {{"type", "HealthBar"},
                              {"fields", {{"fillImage", Ref(21)}, {"opHealthImage", Ref(21)}, {"myHealthImage", Ref(11)},
                                          {"iconSlider", Ref(31)}, {"myIcon", Ref(61)}, {"opIcon", Ref(51)}}}};
                  return RectEntity(s.id, 1, Vec2(600, 40), Vec2(0, 0), Json::array({std::move(bar)}),
                                    std::move(children));
              });
}

void WriteComboTexts(const fs::path& out) {
    const std::vector<Style> styles = {{"default-combo-text", {255, 255, 255, 255}, {120, 200, 255, 255}, true},
                                       {"combo-fire", {255, 140, 40, 255}, {255, 230, 90, 255}, true},
                                       {"combo-bubble", {120, 240, 200, 255}, {255, 160, 220, 255}, false}};
    WriteKind(out, "combotexts", "ComboTextResource", "ComboTextCollection", "ComboTextResourceCollection", styles,
              [](const Style& s) {
                  Canvas canvas(96, 96);
                  canvas.FillEllipse(48, 48, 44, 30, s.main);
                  canvas.FillEllipse(48, 48, 30, 18, s.second);
                  return canvas;
              },
              [&out](const Style& s) {
                  // The play's judgement pop-up with the style's words; the combo digits stay the play's.
                  JudgementLook look = DefaultJudgementLook();
                  // The position of a word is its index in the look's words and colours, and the
                  // last one is treated as the bad judgement below.
                  const char* words[4] = {"PERFECT", "GOOD", "COOL", "BAD"};
                  for (size_t i = 0; i < 4; ++i) {
                      std::string file = s.id + "_" + words[i];
                      // File names are in lower case, such as combo-fire_perfect. The cast to
                      // unsigned char is needed because tolower is undefined for negative values.
                      for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                      const bool bad = i == 3;
                      // Good judgements use the main colour and a lighter shade of it; the bad one
                      // uses the second colour with a darker shade, so that it stands out.
                      WritePng(out / "combotexts" / "pictures" / (file + ".png"),
                               WordPicture(words[i], 8, bad ? s.second : Mixed(s.main, kWhite, 0.4f), bad ? Mixed(s.second, kInk, 0.3f) : s.main));
                      look.words[i] = "combotexts/pictures/" + file;
                      look.colours[i] = bad ? s.second : s.main;
                  }
                  // The builder starts from the default look, so the id has to be replaced along
                  // with words and colours.
                  look.id = s.id;
                  return TextScoreBonusPrefab(look);
              });
}

void WriteCountDowns(const fs::path& out) {
    const std::vector<Style> styles = {{"default-count-down-start-game", {255, 255, 255, 255}, {70, 90, 160, 255}, true},
                                       {"countdown-neon", {80, 255, 230, 255}, {60, 30, 110, 255}, true},
                                       {"countdown-sunset", {255, 190, 80, 255}, {160, 50, 90, 255}, false}};
    WriteKind(out, "countdownstartgame", "CountDownStartGameResource", "CountDownStartGameCollection",
              "CountDownStartGameResourceCollection", styles,
              [](const Style& s) {
                  // A clock face: a rim in the second colour, the dial inside it, and two hands
                  // from the centre.
                  Canvas canvas(96, 96);
                  canvas.FillEllipse(48, 48, 44, 44, s.second);
                  canvas.FillEllipse(48, 48, 34, 34, s.main);
                  canvas.Line(48, 48, 48, 22, 6, s.second);
                  canvas.Line(48, 48, 66, 56, 6, s.second);
                  return canvas;
              },
              [&out](const Style& s) {
                  Canvas badge(420, 130);
                  // Two circles of radius 65 and a rectangle between their centres at 65 and 355
                  // give a badge with round ends, 420 wide and 130 high.
                  badge.FillEllipse(65, 65, 65, 65, s.second);
                  badge.FillEllipse(355, 65, 65, 65, s.second);
                  badge.FillRect(65, 0, 290, 130, s.second);
                  WritePng(out / "countdownstartgame" / "pictures" / (s.id + ".png"), badge);
                  Json steps = Json::array();
                  // Each step takes two numbers, one for the badge and one for its label. The
                  // badges thus get 10, 12 and 14, which the IntroData refs below name directly,
                  // so a different start or stride breaks them.
                  int id = 10;
                  float y = 150;
                  for (const char* word : {"READY", "SET", "GO!"}) {
                      Json label = LabelEntity("Label", id + 1, word, Vec2(0, 0), 72, s.main);
                      steps.push_back(RectEntity(word, id, Vec2(420, 130), Vec2(0, y),
                                                 Json::array({ImageComponent("countdownstartgame/pictures/" + s.id)}),
                                                 Json::array({std::move(label)})));
                      id += 2;
                      // The steps stand at 150, 0 and -150, leaving 20 between badges of 130.
                      // Together they are 430 high and fit into the root's 460.
                      y -= 150;
                  }
                  return RectEntity(s.id, 1, Vec2(440, 460), Vec2(0, 0),
                                    Json::array({{{"type", "IntroData"},
                                                  {"fields", {{"readySprite", Ref(10)}, {"setSprite", Ref(12)}, {"goSprite", Ref(14)}}}}}),
                                    std::move(steps));
              });
}

// --- dialogue --------------------------------------------------------------------------------

void WriteDialogue(const fs::path& out, const std::vector<CosmeticSinger>& singers) {
    // Portraits of the speakers: the stage's own player singer and opponent.
    for (const CosmeticSinger& s : singers) {
        // Only these two singers speak. If one is not in the list, its portrait is not written,
        // although the dialogue box below refers to it.
        if (s.id != "default-bf" && s.id != "default-op") continue;
        Canvas portrait(200, 200);
        DrawFace(portrait, 100, 90, 58, s.body, s.head, s.accent, s.id == "default-bf");
        // The files are named after the speakers in the dialogues and not after the singers' ids.
        WritePng(out / "portraits" / (s.id == "default-bf" ? "bf.png" : "dad.png"), portrait);
    }
    Canvas box(900, 260);
    box.FillRect(0, 0, 900, 260, Rgba{255, 255, 255, 235});
    // Inset by 6 on each side, so the white rectangle below it remains as a border.
    box.FillRect(6, 6, 888, 248, Rgba{25, 28, 48, 235});
    WritePng(out / "dialogue" / "box.png", box);

    // The component has its own number, 30, because the Dialog refers to the text component and
    // not to its entity 3. No words are set here.
    Json text = RectEntity("Text", 3, Vec2(820, 180), Vec2(0, -20),
                           Json::array({{{"type", "Text"}, {"id", 30}, {"fields", {{"fontSize", 44}, {"color", Colour(kWhite)}}}}}));
    // This portrait stands on the right and the other on the left, the same sides as the icons on
    // the health bar.
    Json bf = RectEntity("bf", 4, Vec2(220, 220), Vec2(300, 220), Json::array({ImageComponent("portraits/bf")}));
    Json dad = RectEntity("dad", 5, Vec2(220, 220), Vec2(-300, 220), Json::array({ImageComponent("portraits/dad")}));
    // Here dialogText names a component, while the two players name whole entities, 4 and 5.
    Json dialog = {{"type", "Dialog"}, {"fields", {{"dialogText", Ref(30)}, {"myPlayer", Ref(4)}, {"opPlayer", Ref(5)}}}};
    Json root = RectEntity("DialogueBox", 1, Vec2(900, 260), Vec2(0, -600),
                           Json::array({ImageComponent("dialogue/box"), std::move(dialog)}),
                           Json::array({std::move(text), std::move(bf), std::move(dad)}));
    // The box is stored inactive, so it stays hidden until something activates it.
    root["active"] = false;
    WriteJson(out / "dialogue" / "DialogueBox.json", {{"root", std::move(root)}});

    // The first week's story: the tutorial in the text form, the second song in the JSON form.
    WriteFile(out / "maps" / "tutorialDialogue.txt",
              ":dad:So you think you can sing?\n"
              ":bf:Beep! Bop!\n"
              ":dad:Follow the arrows: tap when they reach the line.\n"
              ":bf:Skee-bop!\n");
    // The portrait values are the same speaker names as in the text form, and each entry also
    // carries an expression and a box state.
    Json lines = Json::array({
        {{"portrait", "dad"}, {"expression", "smile"}, {"text", "Not bad for a first song."}, {"boxState", "normal"}},
        {{"portrait", "bf"}, {"expression", "happy"}, {"text", "Beep bo bop!"}, {"boxState", "normal"}},
        {{"portrait", "dad"}, {"expression", "angry"}, {"text", "This time the neon lights are on. Keep up!"}, {"boxState", "loud"}},
    });
    WriteFile(out / "maps" / "neon-rideDialogue.json", Json{{"dialogue", std::move(lines)}}.dump(1) + "\n");
}

}  // namespace

// The writers only name each other's files and never open them, so their order is free. The
// singers must include default-bf and default-op, because every health bar shows their icons and
// the dialogue their portraits. An exception from any writer leaves the files written so far in
// place.
void WriteCosmetics(const fs::path& out, const std::vector<CosmeticSinger>& singers) {
    WriteSingers(out, singers);
    WriteNoteThemes(out);
    WriteTouchEffects(out);
    WriteHealthBars(out);
    WriteComboTexts(out);
    WriteCountDowns(out);
    WriteDialogue(out, singers);
}

}  // namespace starcue::content
