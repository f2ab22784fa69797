#pragma once
// The packaged templates of the screen services, by resource path: "Toast",
// "Templates/ToastHolder", "SceneLoadingCanvas", "AlphaLoadingCanvas" and "CommonPopup". A prefab
// file of that path among the packaged resources wins; otherwise the built-in template is made
// here once per running world, so the services work before their art is authored.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

class ScreenTemplates {
public:
    static constexpr std::string_view kToast = "Toast";
    static constexpr std::string_view kToastHolder = "Templates/ToastHolder";
    static constexpr std::string_view kSceneLoading = "SceneLoadingCanvas";
    static constexpr std::string_view kAlphaLoading = "AlphaLoadingCanvas";
    static constexpr std::string_view kCommonPopup = "CommonPopup";

    // The template of that path; none (logged) for a path with neither file nor builder.
    static const engine::GameObject* Get(std::string_view path);
    // A clone of the template under `parent` (none: a root of the active scene).
    static engine::GameObject* Instantiate(std::string_view path, engine::Transform* parent = nullptr);

    // The process-wide T of an overlay: the one registered in its slot, else a clone of the
    // template kept across scene loads (its T registers itself when it wakes); none when the
    // template cannot be made.
    template <class T>
    static T* PersistentInstance(std::string_view path) {
        engine::Ref<T>& instance = singleton_detail::InstanceOf<T>();
        if (instance) return instance.get();
        engine::GameObject* overlay = Instantiate(path);
        if (!overlay) return nullptr;
        engine::DontDestroyOnLoad(overlay);
        instance = overlay->GetComponentInChildren<T>(true);
        return instance.get();
    }
};

}  // namespace starcue
