// Checks a screenshot of a play in a window: notes on the four lanes, the four tap areas, the
// score line, the health bar with the singers' icons and a judgement pop-up. The song is one
// whose chart this program writes (a note every eighth of a second, the four lanes in turn, all
// the player's), so at any moment of its play every lane has notes coming and a judgement is
// showing; the window's frame times need not match anything. Where the tap areas, the score
// line, the health bar and the pop-ups are, and what colours the notes have, comes from the
// same play run headless at the screenshot's size.
//
//     starcue_play_screenshot_check --write-chart FILE SECONDS
//     starcue_play_screenshot_check SCREENSHOT.png SONG DIFFICULTY
//
// The second form reads the resources the game read (STARCUE_RESOURCES_DIR).
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/EngineSetup.h"
#include "app/PlayRun.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/File.h"
#include "foundation/GameMode.h"
#include "play/GameController.h"
#include "songs/MusicController.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;

int failures = 0;

void Report(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok) ++failures;
}

bool Near(Color a, Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The chart: the player's notes every eighth of a second from 1 s on, lanes 0 to 3 in turn.
bool WriteChart(const std::string& file, float seconds) {
    std::string notes;
    for (float t = 1.f; t < seconds; t += 0.125f) {
        const int lane = static_cast<int>(std::lround((t - 1.f) * 8.f)) % 4;
        notes += fmt::format("{}[{},{},0]", notes.empty() ? "" : ",", t * 1000.f, lane);
    }
    const std::string chart = fmt::format(
        R"({{"song":{{"song":"Screenshot","bpm":120,"speed":1,"notes":[{{"mustHitSection":true,"sectionNotes":[{}]}}]}}}})", notes);
    return engine::File::WriteText(file, chart);
}

// The screen's colour where nothing is drawn: the first clear of the frame.
Color Background(const engine::DrawList& frame) {
    for (const DrawCommand& c : frame.commands) {
        if (c.kind == engine::DrawKind::Clear) return c.color;
    }
    return Color::black();
}

// The colours a drawn sprite puts on the background: its opaque texels, sampled on a grid of
// its part of the texture, tinted and blended by its colour; none close to the background.
std::vector<Color> SpriteColours(const engine::DrawList& frame, const DrawCommand& c) {
    std::vector<Color> colours;
    const Color background = Background(frame);
    auto blended = [&](Color p) {
        const float a = c.color.a;
        return Color(p.r * c.color.r * a + background.r * (1.f - a), p.g * c.color.g * a + background.g * (1.f - a),
                     p.b * c.color.b * a + background.b * (1.f - a), 1.f);
    };
    const engine::Texture* texture = frame.TextureOf(c);
    if (!texture) return {blended(Color::white())};
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
            const float u = c.uv.x + c.uv.width * (static_cast<float>(i) + 0.5f) / 8.f;
            const float v = c.uv.y + c.uv.height * (static_cast<float>(j) + 0.5f) / 8.f;
            const Color p = texture->GetPixel(static_cast<int>(u * static_cast<float>(texture->width())),
                                              static_cast<int>(v * static_cast<float>(texture->height())));
            if (p.a < 0.95f) continue;
            const Color seen = blended(p);
            if (!Near(seen, background, 0.1f)) colours.push_back(seen);
        }
    }
    return colours;
}

// Pixels of `shot` inside `area` close to one of `colours`.
int Matching(const engine::Texture& shot, Rect area, const std::vector<Color>& colours, float tolerance) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const Color p = shot.GetPixel(x, y);
            for (const Color& c : colours) {
                if (Near(p, c, tolerance)) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

// Pixels inside `area` that differ from `background`.
int Lit(const engine::Texture& shot, Rect area, Color background, float tolerance) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            if (!Near(shot.GetPixel(x, y), background, tolerance)) ++count;
        }
    }
    return count;
}

int Area(Rect r) { return std::max(0, static_cast<int>(r.width)) * std::max(0, static_cast<int>(r.height)); }

Rect Union(Rect a, Rect b) {
    if (a.width <= 0) return b;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

void Check(const engine::Texture& shot, const engine::DrawList& frame) {
    // Four tap areas, each with notes coming down its lane above it.
    for (int lane = 0; lane < 4; ++lane) {
        const DrawCommand* area = frame.Find("lane" + std::to_string(lane));
        if (!area) {
            Report(false, fmt::format("the tap area of lane {} is not in the frame", lane));
            continue;
        }
        const Rect r = area->bounds;
        // Idle, pressed or lit by a hit: drawn in any case.
        const int drawn = Lit(shot, r, Background(frame), 0.08f);
        Report(drawn > Area(r) / 10, fmt::format("tap area {} at ({:.0f}, {:.0f}): {} of {} pixels drawn", lane, r.x, r.y, drawn, Area(r)));
        std::vector<Color> noteColours;
        for (const DrawCommand* note : frame.FindAll("icon")) {
            const float x = note->bounds.center().x;
            if (x > r.x && x < r.xMax() && note->bounds.y > r.yMax()) {
                for (const Color& c : SpriteColours(frame, *note)) noteColours.push_back(c);
            }
        }
        const Rect column{r.x + r.width * 0.3f, r.yMax(), r.width * 0.4f, static_cast<float>(shot.height()) * 0.9f - r.yMax()};
        const int notes = noteColours.empty() ? 0 : Matching(shot, column, noteColours, 0.06f);
        Report(notes > 100, fmt::format("lane {}: {} pixels of its notes above the tap area", lane, notes));
    }

    // The score line: its text drawn on its panel.
    const DrawCommand* panel = frame.Find("ScoreLine");
    const auto texts = frame.FindAll("Text");
    if (!panel || texts.empty()) {
        Report(false, "the score line is not in the frame");
    } else {
        const Color background = shot.GetPixel(static_cast<int>(panel->bounds.x) + 3, static_cast<int>(panel->bounds.y) + 3);
        int lit = 0, area = 0;
        for (const DrawCommand* text : texts) {
            if (!panel->bounds.Overlaps(text->bounds)) continue;
            lit += Lit(shot, text->bounds, background, 0.15f);
            area += Area(text->bounds);
        }
        Report(area > 0 && lit > area / 50 && lit < area * 9 / 10, fmt::format("score line text: {} of {} pixels drawn", lit, area));
    }

    // The health bar: the player's colour at its right end, both icons on it.
    const DrawCommand* player = frame.Find("Player");
    if (!player) {
        Report(false, "the health bar is not in the frame");
    } else {
        const Rect r = player->bounds;
        const Color seen = shot.GetPixel(static_cast<int>(r.xMax() - 4.f), static_cast<int>(r.center().y));
        Report(Near(seen, player->color, 0.06f), fmt::format("health bar: its right end is the player's colour ({:.2f} {:.2f} {:.2f})",
                                                             seen.r, seen.g, seen.b));
        const Color background = shot.GetPixel(static_cast<int>(r.center().x), static_cast<int>(r.yMax() + 40.f));
        for (const char* name : {"MyIcon", "OpIcon"}) {
            const DrawCommand* icon = frame.Find(name);
            const int lit = icon ? Lit(shot, icon->bounds, background, 0.1f) : 0;
            Report(icon && lit > Area(icon->bounds) / 5, fmt::format("{}: {} pixels drawn", name, lit));
        }
    }

    // A judgement pop-up where the pop-ups show.
    Rect where;
    std::vector<Color> colours;
    for (const char* word : {"perfect", "good", "cool", "bad"}) {
        for (const DrawCommand* c : frame.FindAll(word)) {
            where = Union(where, c->bounds);
            for (const Color& colour : SpriteColours(frame, *c)) colours.push_back(colour);
        }
    }
    if (colours.empty()) {
        Report(false, "no judgement pop-up in the replayed frame");
    } else {
        const Rect around{where.x - where.width * 0.25f, where.y - where.height * 0.5f, where.width * 1.5f, where.height * 2.f};
        const int drawn = Matching(shot, around, colours, 0.06f);
        Report(drawn > 100, fmt::format("judgement pop-up: {} pixels of its colours", drawn));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write-chart") {
        if (!WriteChart(argv[2], std::stof(argv[3]))) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const auto difficulty = argc == 4 ? starcue::ParseGameDifficulty(argv[3]) : std::nullopt;
    if (!difficulty) {
        std::fprintf(stderr, "usage: starcue_play_screenshot_check --write-chart FILE SECONDS\n"
                             "       starcue_play_screenshot_check SCREENSHOT.png SONG DIFFICULTY\n");
        return 2;
    }
    auto shot = engine::Texture::FromFile(argv[1]);
    if (!shot) {
        std::fprintf(stderr, "FAIL: cannot read %s\n", argv[1]);
        return 1;
    }
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::Screen::ReportSize(shot->width(), shot->height());
    starcue::RegisterEngineKinds();
    starcue::RegisterGameScenes(/*quitAtSongEnd=*/false);
    starcue::PlayRequest request;
    request.songId = argv[2];
    request.difficulty = *difficulty;
    request.bot = true;
    starcue::PlayRun play(request);
    if (auto error = play.Start()) {
        std::fprintf(stderr, "FAIL: %s\n", error->c_str());
        return 1;
    }
    // Into the song, where the notes come steadily.
    for (int i = 0; i < 36000; ++i) {
        starcue::GameController* game = starcue::GameController::THIS();
        if (game && game->musicController && game->musicController->GetCurrentTimePlay() > 6.f) break;
        engine::Engine::RunFrames(1);
    }
    Check(*shot, engine::RenderSystem::Capture());
    engine::Engine::Shutdown();
    std::printf("%s\n", failures ? "play screenshot check failed" : "play screenshot check passed");
    return failures ? 1 : 0;
}
