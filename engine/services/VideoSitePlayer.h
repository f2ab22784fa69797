#pragma once
// Streams one video through the VideoPlayer on the same object: a video of the public video site
// by its id (resolved to a stream address by Services::videoSite()) or a direct address. Only
// http and https addresses are opened, and for a direct address also a local file; anything else
// is a load error. Notices go out through the VideoSiteEvents component on the same object, always
// on a later frame than the call that started the load, so callers may subscribe after Preload.
#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/VideoSiteClient.h"

namespace engine {

class GameObject;
class VideoPlayer;

// The ready-to-start and load-error notices of a VideoSitePlayer; scene files may bind them.
class VideoSiteEvents final : public Component {
    ENGINE_COMPONENT(VideoSiteEvents)

public:
    SceneEvent<> onReadyToStart;           // once per load: the first picture is in, seeks work
    SceneEvent<std::string> onLoadError;   // once per load, with what went wrong

    void Reflect(Reflector& r) override;
};

class VideoSitePlayer final : public Component {
    ENGINE_COMPONENT(VideoSitePlayer)

public:
    // Starts loading the configured video again; the loading indicator shows until it is ready
    // or failed.
    void Preload();
    void Play();   // starts once ready; loads first when nothing was loaded yet
    void Pause();  // also cancels a play that waits for the load
    void Seek(double seconds);
    bool isReady() const { return state == State::Ready; }
    bool isLoading() const { return state == State::Resolving || state == State::Opening; }

    // The engine player and the notices on this object, added when missing.
    VideoPlayer* videoPlayer();
    VideoSiteEvents* events();

    // Whether `address` may be opened: http or https with a host; `direct` also allows a local
    // file (an absolute path or a file:// address).
    static bool IsPlayableAddress(const std::string& address, bool direct, std::string* why = nullptr);

    void Reflect(Reflector& r) override;
    void OnDestroy() override;

    std::string videoId;                // of the video site; wins over `address`
    std::string address;                // a direct address
    Ref<GameObject> loadingIndicator;   // may be none

private:
    enum class State { Idle, Resolving, Opening, Ready, Failed };

    void Subscribe(VideoPlayer* player);
    void Unsubscribe();
    void OnAddressResolved(int forLoad);
    void Open(const std::string& url, bool direct);
    void BecomeReady();
    void Fail(const std::string& why, bool alreadyLogged = false);
    void Later(std::function<void(VideoSitePlayer&)> step);  // next frame, if this load still runs
    void ShowIndicator(bool shown);

    State state = State::Idle;
    int load = 0;  // a notice of an older load is dropped
    bool playWhenReady = false;
    std::string failure;
    AsyncResult<StreamAddressResult> pendingAddress;
    Ref<VideoPlayer> subscribed;
    int preparedListener = -1;
    int errorListener = -1;
};

void RegisterVideoSiteComponents();

}  // namespace engine
