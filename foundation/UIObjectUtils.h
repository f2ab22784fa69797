#pragma once
// Helpers for interface objects. Stateless.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace starcue {

class UIObjectUtils {
public:
    UIObjectUtils() = delete;

    // Keeps the image's width and gives it the height that matches its sprite's aspect ratio;
    // nothing without a sprite or with a flat one.
    static void FitImageHeight(engine::Image* image);

    // Puts the object under `parent` with this local position and scale. An interface object
    // takes the position as its anchored position, and one stretched over its whole parent
    // (anchors (0, 0) to (1, 1)) gets a zero size delta so that it fills the parent.
    static engine::GameObject* PlaceUnder(engine::GameObject* object, engine::Vector3 position, engine::Vector3 scale,
                                          engine::Transform* parent, bool keepWorldPosition);
    // Clones the template at the origin without rotation, then places it as PlaceUnder does.
    static engine::GameObject* InstantiateAt(const engine::GameObject* prefab, engine::Vector3 position,
                                             engine::Vector3 scale, engine::Transform* parent, bool keepWorldPosition);
    static engine::GameObject* InstantiateUnder(const engine::GameObject* prefab, engine::Transform* parent) {
        return InstantiateAt(prefab, engine::Vector3::zero(), engine::Vector3::one(), parent, false);
    }

    // Downloads a picture from an http or https address into `rawImage`, whose layout element
    // then asks for the height that keeps the picture's aspect at the image's width. Any other
    // address, a failed request or bytes that are no picture run `failCb` instead. With
    // `showLoading` the loading overlay covers the download. The caller starts the routine.
    static engine::Routine LoadImageRoutine(engine::Ref<engine::RawImage> rawImage, std::string imagePath,
                                            std::function<void()> completeCb, std::function<void()> failCb,
                                            bool showLoading);

    // The same for the object of a component; the clone's first T is returned.
    template <class T>
    static T* InstantiateAt(const T* prefab, engine::Transform* parent, bool keepWorldPosition) {
        return InstantiateAt(prefab, engine::Vector3::zero(), engine::Vector3::one(), parent, keepWorldPosition);
    }
    template <class T>
    static T* InstantiateAt(const T* prefab, engine::Vector3 position, engine::Transform* parent, bool keepWorldPosition) {
        return InstantiateAt(prefab, position, engine::Vector3::one(), parent, keepWorldPosition);
    }
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* InstantiateAt(const T* prefab, engine::Vector3 position, engine::Vector3 scale, engine::Transform* parent,
                            bool keepWorldPosition) {
        if (!prefab) return nullptr;
        engine::GameObject* clone = InstantiateAt(prefab->gameObject(), position, scale, parent, keepWorldPosition);
        return clone ? clone->template GetComponent<T>() : nullptr;
    }
};

}  // namespace starcue
