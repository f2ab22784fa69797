#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy. The hierarchy
// itself is owned by the game objects; the transform is its public face.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform : public Component {
    ENGINE_COMPONENT(Transform)

    virtual Vector3 localPosition() const { return localPos; }
    virtual void SetLocalPosition(Vector3 p) { localPos = p; }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion q) { localRot = q; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRot = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return scale; }
    void SetLocalScale(Vector3 s) { scale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    void Translate(Vector3 delta) { SetLocalPosition(localPosition() + delta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* parent() const;
    // Moves this object under `parent` (none: to the root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // child by name or relative path "a/b"
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void Reflect(Reflector& r) override;
    virtual bool IsRect() const { return false; }

protected:
    Vector3 localPos;
    Quaternion localRot;
    Vector3 scale = Vector3::one();
};

// Interface layout: anchors in the parent's rectangle, pivot, anchored position and size delta.
// The local position follows from those and the parent's rectangle.
class RectTransform final : public Transform {
    ENGINE_COMPONENT(RectTransform)

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};
    float localZ = 0.f;

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    void Reflect(Reflector& r) override;
    bool IsRect() const override { return true; }

private:
    Rect ParentRect() const;
};

// Replaces a plain transform by a rect transform, keeping position, rotation and scale.
RectTransform* ConvertToRect(GameObject* object);

}  // namespace engine
