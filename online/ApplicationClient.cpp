/*
 * Keeps one hub in the shared singleton slot, claimed in Awake, and makes its downloader when
 * first asked for.
 */
#include "online/ApplicationClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

ApplicationClient* ApplicationClient::Instance() { return singleton_detail::InstanceOf<ApplicationClient>().get(); }

IUrlFileDownloader& ApplicationClient::AssetClient() {
    if (!assetClient) assetClient = std::make_unique<UrlFileDownloader>(this);
    return *assetClient;
}

void ApplicationClient::Awake() {
    engine::Ref<ApplicationClient>& instance = singleton_detail::InstanceOf<ApplicationClient>();
    // The duplicate must leave before the slot is written, or Instance() would point at an object
    // about to be destroyed.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance.Reset(this);
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace starcue
