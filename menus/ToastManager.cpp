/*
 * Shows each message on a toast taken from a pool, or on a new one when none is free. The toast is
 * placed under a holder that survives scene changes and is given this manager as its cache, so its
 * end leads back to backToCache.
 */
#include "menus/ToastManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "menus/ScreenTemplates.h"

namespace starcue {

void ToastManager::showToast(const std::string& text, int /*kind*/, std::function<void()> callback) {
    // Recorded before anything can fail, so the count covers requests that found no toast too.
    last = text;
    ++count;
    if (!toastHolder) {
        toastHolder = ScreenTemplates::Instantiate(ScreenTemplates::kToastHolder);
        if (toastHolder) engine::DontDestroyOnLoad(toastHolder.get());
    }
    engine::GameObject* toastObject = TakeToast();
    Toast* toast = toastObject ? toastObject->GetComponent<Toast>() : nullptr;
    if (!toastHolder || !toast) {
        engine::Log::Error("ToastManager: no toast to show \"" + text + "\" on");
        // Run even though nothing was shown, so a caller waiting for the toast to go is not left
        // waiting.
        if (callback) callback();
        return;
    }
    // A pooled toast comes back inactive, as Toast::OnComplete left it.
    toastObject->SetActive(true);
    toastObject->transform()->SetParent(toastHolder->transform(), false);
    toastObject->transform()->SetLocalScale({1, 1, 1});
    toastObject->transform()->SetPosition({0, 0, 0});
    toast->showToast(this, text, std::move(callback));
}

engine::GameObject* ToastManager::TakeToast() {
    if (engine::GameObject* pooled = toastCache.Get(true)) return pooled;
    engine::GameObject* made = ScreenTemplates::Instantiate(ScreenTemplates::kToast, toastHolder ? toastHolder->transform() : nullptr);
    // Entered as in use from the start, so that backToCache can later release it like a pooled
    // one.
    if (made) toastCache.AddInUse(made);
    return made;
}

void ToastManager::backToCache(engine::GameObject* toast) { toastCache.Release(toast); }

}  // namespace starcue
