#pragma once
// The process-wide hub of the web clients. Each client is made on first use with the hub as the
// host of its request routines, so requests survive scene loads, and exists once per process.
// A second hub destroys its own object when it wakes; the first and its clients stay.
#include <memory>

#include "engine/core/Component.h"
#include "foundation/UrlFileDownloader.h"

namespace starcue {

class ApplicationClient final : public engine::Component {
    ENGINE_COMPONENT(ApplicationClient)

public:
    // The live hub; none until one woke.
    static ApplicationClient* Instance();

    // The file downloader.
    IUrlFileDownloader& AssetClient();

    void Awake() override;

private:
    std::unique_ptr<UrlFileDownloader> assetClient;
};

}  // namespace starcue
