/*
 * Sizes, places and clones interface objects and downloads pictures into them. Cloning goes
 * through InstantiateAt, which hands the fresh clone to PlaceUnder for parent, scale and position.
 * The download routine checks the address, waits for the request, decodes the answer and then sets
 * the texture and the preferred height. Each failure is logged, runs failCb if there is one and
 * ends the routine, so completeCb and failCb never both run.
 */
#include "foundation/UIObjectUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/net/WebRequest.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/LoadingOverlay.h"

namespace starcue {

void UIObjectUtils::FitImageHeight(engine::Image* image) {
    if (!image || !image->sprite) return;
    const engine::Vector3 size = image->sprite->bounds().size();
    // A zero height would divide by zero; a zero width gives a ratio of 0: both leave it alone.
    if (size.y == 0.f || size.x == 0.f) return;
    auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float width = rect->rect().width;
    // A sprite of 200 by 100 in a rect 300 wide gets a height of 300 * 100 / 200 = 150.
    rect->sizeDelta = engine::Vector2(width, width * size.y / size.x);
}

namespace {

// Equal within a hundred-thousandth, as interface layout compares anchors.
bool Near(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares squared lengths, which saves the root: 1e-10 is the square of 1e-5.
    return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

engine::GameObject* UIObjectUtils::PlaceUnder(engine::GameObject* object, engine::Vector3 position, engine::Vector3 scale,
                                              engine::Transform* parent, bool keepWorldPosition) {
    if (!object) return nullptr;
    engine::Transform* t = object->transform();
    // The parent comes first because the scale and position set below are local, that is, relative
    // to it.
    t->SetParent(parent, keepWorldPosition);
    t->SetLocalScale(scale);
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = engine::Vector2(position.x, position.y);
        rect->localZ = position.z;
        if (Near(rect->anchorMin, {0.f, 0.f}) && Near(rect->anchorMax, {1.f, 1.f})) rect->sizeDelta = {0.f, 0.f};
    } else {
        t->SetLocalPosition(position);
    }
    return object;
}

engine::GameObject* UIObjectUtils::InstantiateAt(const engine::GameObject* prefab, engine::Vector3 position,
                                                 engine::Vector3 scale, engine::Transform* parent, bool keepWorldPosition) {
    if (!prefab) {
        engine::Log::Error("UIObjectUtils::InstantiateAt: no template to clone");
        return nullptr;
    }
    // The pose given here is provisional; PlaceUnder sets the final position and scale.
    engine::GameObject* clone = engine::Instantiate(*prefab, engine::Vector3::zero(), engine::Quaternion::identity());
    return PlaceUnder(clone, position, scale, parent, keepWorldPosition);
}

engine::Routine UIObjectUtils::LoadImageRoutine(engine::Ref<engine::RawImage> rawImage, std::string imagePath,
                                                std::function<void()> completeCb, std::function<void()> failCb,
                                                bool showLoading) {
    // Capturing by reference holds across the wait, as the parameters live in the coroutine frame.
    // It does not end the routine, so each call is followed by co_return.
    auto fail = [&](const std::string& why) {
        engine::Log::Error("UIObjectUtils::LoadImageRoutine: " + why);
        if (failCb) failCb();
    };
    std::string why;
    if (!engine::UrlOpener::IsOpenable(imagePath, &why)) {
        // Cuts the address to 200 characters to keep the log line short.
        fail("not loading \"" + imagePath.substr(0, 200) + "\": " + why);
        co_return;
    }
    engine::WebRequest request = engine::WebRequest::Get(imagePath);
    if (showLoading) {
        ILoadingOverlay::Start(0.5f);
    }
    co_await request.SendWebRequest();
    if (showLoading) {
        // Ends the overlay before the result is looked at, so a failed request lifts it too.
        ILoadingOverlay::End(0.5f);
    }
    if (request.result() != engine::WebRequestResult::Success) {
        fail(imagePath + ": " + request.error());
        co_return;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::FromImage(request.data(), imagePath);
    // Also keeps a zero width out of the division below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        fail(imagePath + ": the answer is not a picture");
        co_return;
    }
    // Looked up after the wait, as the image may have been destroyed meanwhile. The picture is
    // then dropped, but completeCb still runs.
    if (engine::RawImage* image = rawImage.get()) {
        image->texture = texture;
        auto* rect = image->gameObject()->GetComponent<engine::RectTransform>();
        auto* layout = image->gameObject()->GetComponent<engine::LayoutElement>();
        if (rect && layout) {
            // At a width of 300, a 600 by 400 texture asks for 300 / 600 * 400 = 200. The casts
            // keep the arithmetic in floats.
            layout->preferredHeightValue = rect->rect().width / static_cast<float>(texture->width()) *
                                           static_cast<float>(texture->height());
        }
    }
    if (completeCb) completeCb();
}

}  // namespace starcue
