/*
 * Makes one PNG picture per item of a collection by loading the item's template, placing a copy on
 * this object and having the screen around it written to a file. MakeListHealthBarAvatar prepares
 * the folders and starts MakeAvatarsRoutine, which takes the items in order and awaits Capture for
 * the copy it has just placed. Frames pass during the waits between steps, so the references are
 * tested again afterwards. The writing itself is left to the IScreenCapture service.
 */
#include "stage/CustomObjectCollectionManagerTool.h"

#if STARCUE_DEV_TOOLS
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/storage/Resources.h"
#include "foundation/ObjectLoader.h"
#include "songs/ContentId.h"
#include "stage/BaseObjectListController.h"

namespace starcue {

namespace {

std::filesystem::path RootOf(const std::filesystem::path& configured) {
    return configured.empty() ? engine::Resources::Root() : configured;
}

}  // namespace

// With `sub` as "healthbars" this makes healthbars/items, healthbars/templates and
// healthbars/avatars. A folder that already exists is no error, and a failure is logged while the
// loop goes on to the next kind.
void CustomObjectCollectionManagerTool::EnsureFolders(const std::string& sub) const {
    std::error_code error;
    for (const char* kind : {"items", "templates", "avatars"}) {
        std::filesystem::create_directories(RootOf(outputRoot) / sub / kind, error);
        if (error) engine::Log::Error("cannot make the folder " + (RootOf(outputRoot) / sub / kind).string() + ": " + error.message());
    }
}

void CustomObjectCollectionManagerTool::MakeListHealthBarAvatar() {
    EnsureFolders("healthbars");
    StartCoroutine(MakeAvatarsRoutine(listHealthBars.get(), RootOf(outputRoot) / "healthbars" / "avatars"));
}

engine::Routine CustomObjectCollectionManagerTool::MakeAvatarsRoutine(CustomObjectCollection* collection,
                                                                       std::filesystem::path outputFolder) {
    engine::Ref<CustomObjectCollection> items(collection);
    if (hudContainer) hudContainer->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    const size_t count = items ? items->Collection().size() : 0;
    for (size_t i = 0; i < count && items; ++i) {
        engine::Ref<CustomObjectResource> record = items->Collection()[i];
        if (!record) continue;
        const std::string id = record->Id();
        // The id becomes the file name below, so an unusable one is dropped before its template is
        // loaded.
        if (!ContentId::IsValid(id)) {
            engine::Log::Error("no avatar for the item \"" + id + "\": not a plain id");
            continue;
        }
        engine::Log::Info("Start make avatar for object :: " + id);
        engine::Routine load = record->LoadCor(this);
        // The load is stepped by hand so its results can be sorted: a failure waits a frame and
        // steps on, a LoadedObjectResult is pictured, and other values are yielded onward to
        // whatever runs this routine.
        while (load.MoveNext()) {
            if (load.Current().As<LoadFailedResult>()) {
                co_await engine::WaitForNextFrame{};
                continue;
            }
            const auto* done = load.Current().As<LoadedObjectResult>();
            if (!done) {
                co_yield load.TakeCurrent();
                continue;
            }
            auto* loaded = done->LoadedObject ? dynamic_cast<engine::GameObject*>(done->LoadedObject.get()) : nullptr;
            if (!loaded) continue;
            engine::GameObject* clone = engine::Instantiate(*loaded, transform(), false);
            RemoveShowAnimation(clone);
            clone->transform()->SetLocalScale(engine::Vector3::one());
            // Zero local position puts the copy exactly on this object, and Capture takes that
            // point as the middle of the picture.
            clone->transform()->SetLocalPosition(engine::Vector3::zero());
            clone->SetActive(true);
            engine::Ref<engine::GameObject> placed(clone);
            co_await engine::WaitForSeconds(0.5f);
            co_await Capture(placed.get(), outputFolder / (id + ".png"), kWidth, kHeight);
            co_await engine::WaitForSeconds(1.f);
            engine::Log::Info("Make avatar for " + id + " COMPLETED!");
            // Removed before the next item is placed, so that two copies do not share a picture.
            if (placed) engine::Object::DestroyImmediate(placed.get());
            co_await engine::WaitForSeconds(0.5f);
        }
    }
    if (hudContainer) hudContainer->SetActive(true);
}

engine::Routine CustomObjectCollectionManagerTool::Capture(engine::GameObject* entity, std::filesystem::path savePath, int width,
                                                            int height) {
    if (!entity) co_return;
    const engine::Vector3 c = entity->transform()->position();
    // The position is used directly as pixels. At (960, 540) with 900 by 340 the halves are 450
    // and 170, so the rectangle starts at (510, 370); an odd size loses a pixel, as 901 becomes
    // 900.
    const int halfWidth = width / 2, halfHeight = height / 2;
    const engine::Rect pixels{c.x - static_cast<float>(halfWidth), c.y - static_cast<float>(halfHeight),
                              static_cast<float>(2 * halfWidth), static_cast<float>(2 * halfHeight)};
    // The rectangle is worked out before this wait and `entity` is not touched after it, so the
    // entity may go away meanwhile.
    co_await engine::WaitForEndOfFrame{};
    IScreenCapture* capture = ServicePort<IScreenCapture>::Get();
    if (!capture) {
        engine::Log::Error("no screen capture to write " + savePath.string());
        co_return;
    }
    if (!capture->WriteRectangle(pixels, savePath)) engine::Log::Error("cannot write " + savePath.string());
}

void CustomObjectCollectionManagerTool::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("listHealthBars", listHealthBars);
    r.Field("rootTransform", rootTransform);
    r.Field("hudContainer", hudContainer);
    r.Field("mainCamera", mainCamera);
    r.Method("MakeListHealthBarAvatar", &CustomObjectCollectionManagerTool::MakeListHealthBarAvatar, this);
}

}  // namespace starcue
#endif
