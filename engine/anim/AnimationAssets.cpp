#include "engine/anim/AnimationAssets.h"

#include "engine/anim/AnimatorController.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/AssetLoaders.h"

namespace engine {

void RegisterAnimationAssets(AnimationClip::ObjectLookup lookup) {
    // A none result is logged by the registry; the readers log what was wrong.
    AssetLoaders::Register<AnimatorController>({".controller"}, [lookup](const AssetData& d) {
        return AnimatorController::FromJson(d.text(), d.source, lookup);
    }, kMaxTextAssetBytes);
    AssetLoaders::Register<AnimationClip>({".anim"}, [lookup](const AssetData& d) -> std::unique_ptr<AnimationClip> {
        JsonNode node = JsonNode::Parse(d.text(), d.source);
        if (node.IsAbsent()) return nullptr;
        return AnimationClip::FromJson(node, d.source, lookup);
    }, kMaxTextAssetBytes);
}

}  // namespace engine
