#pragma once
// The request data a note hands the chart-event hook dispatcher when it is generated, touched
// or missed: {"note_id": id, "note_tag": tag, "mustHitSection": side}.
#include <string>

#include "engine/json/JsonNode.h"

namespace starcue {

engine::JsonNode NoteHookData(int noteId, const std::string& tag, bool mustHitSection);

}  // namespace starcue
