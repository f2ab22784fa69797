#pragma once
// The look of the duel play, drawn from numbers: note heads, hold lines and caps per lane colour
// for both sides, the tap area's receptors with their press and miss frames, the note splash,
// the judgement words and combo digits, the count-in words and the singers' health-bar icons,
// and the prefab files that put them together (short note, long note, tap area, splash and
// judgement text), all under "notes/default/" and "ui/".
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>

#include "tools/content/PngWriter.h"

namespace starcue::content {

using Json = nlohmann::ordered_json;

// The pictures of a set of notes and of its tap area, per lane left, down, up, right.
struct NoteLook {
    std::array<std::string, 4> note, noteOpponent, hold, holdOpponent, holdEnd, holdEndOpponent;
    std::array<std::string, 4> receptor, receptorPress, receptorMiss;
};
NoteLook DefaultNoteLook();

// The judgement pop-up's word pictures (perfect, good, cool, bad), combo digits 0 to 9, the
// timing text's colour per judgement and its id.
struct JudgementLook {
    std::array<std::string, 4> words;
    std::array<std::string, 10> digits;
    std::array<Rgba, 4> colours;
    std::string id;
};
JudgementLook DefaultJudgementLook();

// The play's prefab roots; the note themes and combo texts reuse them with their own pictures.
// Ids count from 1 in each.
Json ShortNotePrefab(const NoteLook& look);
Json LongNotePrefab(const NoteLook& look);
Json TapAreaPrefab(const NoteLook& look);
Json TextScoreBonusPrefab(const JudgementLook& look);

// A word in the blocky letters of the judgement pictures, shaded from `top` to `bottom`.
Canvas WordPicture(const std::string& text, int block, Rgba top, Rgba bottom);

void WritePlayLook(const std::filesystem::path& out);

// "chars/<id>_icon", "_icon_die" and "_icon_full": the singer's face in its body colour.
void WriteSingerIcons(const std::filesystem::path& out, const std::string& id, Rgba body, Rgba head, Rgba accent);

}  // namespace starcue::content
