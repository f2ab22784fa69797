#pragma once
// The demo stages' start and end animations: a stage curtain that opens before the count-in and
// closes after a won song. Pictures and animator controllers under "sequences/", and the stage
// objects that play them.
#include <nlohmann/json.hpp>

#include <filesystem>

namespace starcue::content {

using Json = nlohmann::ordered_json;

// The curtain's picture and its two controllers.
void WriteStageSequences(const std::filesystem::path& out);

// Objects to put under a stage's root, hidden until played, and the reference lists naming them.
struct StageSequenceObjects {
    Json children = Json::array();
    Json listStartAnimation = Json::array();
    Json listEndAnimation = Json::array();
};
// Takes object ids from `nextId` on.
StageSequenceObjects MakeStageSequenceObjects(int& nextId);

}  // namespace starcue::content
