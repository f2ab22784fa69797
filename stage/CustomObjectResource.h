#pragma once
// The record of a cosmetic item whose template is a plain scene object: health bars, and through
// the subclasses combo texts, start countdowns and touch effects. Its template load yields the
// template entity itself.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "stage/CharacterResource.h"

namespace starcue {

class CustomObjectResource : public CharacterResource {
    ENGINE_DATA_ASSET(CustomObjectResource)

public:
    // As CharacterResource::LoadCor, the loaded value being the template entity; the cloud
    // branch keeps no bundle.
    engine::Routine LoadCor(engine::Component* host) override;
    // The packaged branch of the load in callback form, run on `host`.
    void Load(engine::Component* host, std::function<void(engine::Object*)> onLoaded, std::function<void()> onFailed);

    static std::shared_ptr<CustomObjectResource> CreateCustomObjectResource(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                                            std::string templateFolder);

protected:
    // Fills a new record of a subclass the way the factories do.
    template <class T>
    static std::shared_ptr<T> Create(std::string id, std::shared_ptr<engine::Sprite> icon, std::string templateFolder) {
        auto record = std::make_shared<T>();
        record->id = std::move(id);
        record->templateFolder = std::move(templateFolder);
        if (icon) record->iconSprite = std::move(icon);
        return record;
    }
};

class ComboTextResource final : public CustomObjectResource {
    ENGINE_DATA_ASSET(ComboTextResource)

public:
    static std::shared_ptr<ComboTextResource> CreateComboTextResource(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                                      std::string templateFolder) {
        return Create<ComboTextResource>(std::move(id), std::move(icon), std::move(templateFolder));
    }
};

class CountDownStartGameResource final : public CustomObjectResource {
    ENGINE_DATA_ASSET(CountDownStartGameResource)

public:
    static std::shared_ptr<CountDownStartGameResource> CreateCountDownResource(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                                               std::string templateFolder) {
        return Create<CountDownStartGameResource>(std::move(id), std::move(icon), std::move(templateFolder));
    }
};

class TouchEffectResource final : public CustomObjectResource {
    ENGINE_DATA_ASSET(TouchEffectResource)

public:
    static std::shared_ptr<TouchEffectResource> CreateTouchEffectResource(std::string id, std::shared_ptr<engine::Sprite> icon,
                                                                          std::string templateFolder) {
        return Create<TouchEffectResource>(std::move(id), std::move(icon), std::move(templateFolder));
    }
};

}  // namespace starcue
