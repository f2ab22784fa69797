#pragma once
// Developer builds only: makes the icon pictures of the health-bar items. Each item is placed in
// turn, a fixed rectangle of the screen around it is captured and written as "<id>.png" in
// "healthbars/avatars/" of the packaged resources. A screen-capture service must be provided
// (ScreenCapture below); items whose id is not plain are never written.
#if STARCUE_DEV_TOOLS
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "foundation/ServicePort.h"
#include "stage/CustomObjectCollection.h"

namespace starcue {

// Writes a rectangle of the drawn screen (pixels, from the bottom left) as a PNG file.
class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    virtual bool WriteRectangle(engine::Rect pixels, const std::filesystem::path& file) = 0;
};

class CustomObjectCollectionManagerTool final : public engine::Component {
    ENGINE_COMPONENT(CustomObjectCollectionManagerTool)

public:
    static constexpr int kWidth = 900, kHeight = 340;

    // The folders "items", "templates" and "avatars" of `sub` below the output root.
    void EnsureFolders(const std::string& sub) const;
    void MakeListHealthBarAvatar();
    engine::Routine MakeAvatarsRoutine(CustomObjectCollection* collection, std::filesystem::path outputFolder);
    engine::Routine Capture(engine::GameObject* entity, std::filesystem::path savePath, int width, int height);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<CustomObjectCollection> listHealthBars;
    engine::Ref<engine::GameObject> rootTransform, hudContainer, mainCamera;  // the first and the last not read
    std::filesystem::path outputRoot;  // empty: the packaged resources folder
};

}  // namespace starcue
#endif
