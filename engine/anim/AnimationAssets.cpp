#include "engine/anim/AnimationAssets.h"

#include <stdexcept>

#include "engine/anim/AnimatorController.h"
#include "engine/json/JsonArchive.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/AssetLoaders.h"

namespace engine {
namespace {

// Any thread: the document, or the parser's reason.
JsonNode ParseDocument(const AssetData& d) {
    nlohmann::ordered_json doc;
    std::string error;
    if (!ParseJson(d.text(), doc, &error)) throw std::runtime_error("not valid JSON: " + error);
    return MakeJsonNode(std::move(doc));
}

}  // namespace

void RegisterAnimationAssets() {
    // A none result is logged by the registry; the readers log what was wrong.
    AssetLoaders::Register<AnimatorController, JsonNode>(
        {".controller"}, ParseDocument,
        [](const AssetData& d, JsonNode& node) -> std::shared_ptr<AnimatorController> {
            return AnimatorController::FromJson(node, d.source, d.origin);
        },
        kMaxTextAssetBytes);
    AssetLoaders::Register<AnimationClip, JsonNode>(
        {".anim"}, ParseDocument,
        [](const AssetData& d, JsonNode& node) -> std::shared_ptr<AnimationClip> {
            return AnimationClip::FromJson(node, d.source, d.origin);
        },
        kMaxTextAssetBytes);
}

}  // namespace engine
