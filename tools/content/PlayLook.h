#pragma once
// The look of the duel play, drawn from numbers: note heads, hold lines and caps per lane colour
// for both sides, the tap area's receptors with their press and miss frames, the note splash,
// the judgement words and combo digits, the count-in words and the singers' health-bar icons,
// and the prefab files that put them together (short note, long note, tap area, splash and
// judgement text), all under "notes/default/" and "ui/".
#include <filesystem>
#include <string>

#include "tools/content/PngWriter.h"

namespace starcue::content {

void WritePlayLook(const std::filesystem::path& out);

// "chars/<id>_icon", "_icon_die" and "_icon_full": the singer's face in its body colour.
void WriteSingerIcons(const std::filesystem::path& out, const std::string& id, Rgba body, Rgba head, Rgba accent);

}  // namespace starcue::content
