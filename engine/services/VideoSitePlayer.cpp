/*
 * Loads a video, by site id or direct address, into the VideoPlayer on the same game object and
 * reports the outcome through VideoSiteEvents. Preload moves the state from Idle to Resolving (for
 * an id, while the site is asked) and then Opening; the player's notices lead on to Ready or
 * Failed. Callbacks hold a Ref rather than a bare pointer, as the component may be gone when they
 * run. The `load` counter goes up with each Preload, so late steps of an earlier load can be told
 * apart and dropped.
 */
#include "engine/services/VideoSitePlayer.h"

#include <algorithm>

#include "engine/core/AsciiText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/services/Services.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void VideoSiteEvents::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("onReadyToStart", onReadyToStart);
    r.Field("onLoadError", onLoadError);
}

// A player that is already on the object is returned with its own settings; Preload therefore
// clears playOnAwake again.
VideoPlayer* VideoSitePlayer::videoPlayer() {
    if (auto* player = GetComponent<VideoPlayer>()) return player;
    auto* player = gameObject()->AddComponent<VideoPlayer>();
    player->playOnAwake = false;
    return player;
}

VideoSiteEvents* VideoSitePlayer::events() {
    if (auto* notices = GetComponent<VideoSiteEvents>()) return notices;
    return gameObject()->AddComponent<VideoSiteEvents>();
}

// `direct` marks the address set on the component, which may be a local file; an address from the
// site must be http or https. Local paths may contain spaces, so "/clips/my song.mp4" passes here
// though a web address with a space is refused.
bool VideoSitePlayer::IsPlayableAddress(const std::string& address, bool direct, std::string* why) {
    if (direct && (address.starts_with('/') || StartsWithNoCase(address, "file://"))) {
        const bool clean = std::none_of(address.begin(), address.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up are negative and would count as control
            // characters without the cast, refusing UTF-8 file names.
            auto u = static_cast<unsigned char>(c);
            return u < 0x20 || u == 0x7f;
        });
        if (!clean && why) *why = "control character in the address";
        return clean;
    }
    if (UrlOpener::IsOpenable(address, why)) return true;
    if (why && direct) *why += " (or a local file)";
    return false;
}

void VideoSitePlayer::Preload() {
    const int thisLoad = ++load;
    state = State::Resolving;
    failure.clear();
    ShowIndicator(true);
    VideoPlayer* player = videoPlayer();
    player->playOnAwake = false;  // this package decides when the video plays
    Subscribe(player);
    if (videoId.empty()) {
        Open(address, true);
        return;
    }
    // Stored before the listener is added, because OnAddressResolved reads its result from this
    // member.
    pendingAddress = Services::videoSite().GetStreamAddress(videoId);
    Ref<VideoSitePlayer> self(this);
    pendingAddress.OnCompleted([self, thisLoad] {
        if (VideoSitePlayer* p = self.get()) p->OnAddressResolved(thisLoad);
    });
}

void VideoSitePlayer::OnAddressResolved(int forLoad) {
    // An answer to an earlier Preload carries an older number and is ignored.
    if (forLoad != load || state != State::Resolving) return;
    StreamAddressResult result = pendingAddress.result();
    pendingAddress = {};
    if (result.status != VideoSiteStatus::Ok) {
        Fail("no stream of video \"" + videoId + "\": " + result.error);
        return;
    }
    Open(result.url, false);
}

void VideoSitePlayer::Open(const std::string& url, bool direct) {
    std::string why;
    if (!IsPlayableAddress(url, direct, &why)) {
        Fail("video address \"" + url + "\" is not opened: " + why);
        return;
    }
    // Set before Prepare, since BecomeReady and the error listener act according to this state.
    state = State::Opening;
    VideoPlayer* player = videoPlayer();
    if (player->isPrepared() && player->url == url) {
        // The same address again: the player has it already and raises nothing new.
        Later([](VideoSitePlayer& p) { p.BecomeReady(); });
        return;
    }
    player->url = url;
    player->Prepare();
    if (playWhenReady) player->Play();
}

void VideoSitePlayer::BecomeReady() {
    // While a new address is being resolved, the player may still finish preparing the previous
    // video; that notice is ignored here.
    if (state != State::Opening) return;
    state = State::Ready;
    ShowIndicator(false);
    events()->onReadyToStart.Invoke();
    // Listeners of the event above may pause or destroy this component, so both conditions are
    // read after it.
    if (playWhenReady && IsAlive()) videoPlayer()->Play();
}

void VideoSitePlayer::Fail(const std::string& why, bool alreadyLogged) {
    if (!alreadyLogged) Log::Error("video site player on " + gameObject()->name + ": " + why);
    state = State::Failed;
    failure = why;
    // Drops the wish to play, so a later Preload doesn't start by itself unless Play is called
    // again.
    playWhenReady = false;
    ShowIndicator(false);
    // A failure found inside Preload is told on the next frame, as every other notice.
    Later([](VideoSitePlayer& p) { p.events()->onLoadError.Invoke(p.failure); });
}

// Runs `step` from the main-thread queue if the component still exists and no newer Preload has
// begun. If load 1 fails and Preload is called before the queue runs, `load` is 2 and the first
// failure raises no event.
void VideoSitePlayer::Later(std::function<void(VideoSitePlayer&)> step) {
    Ref<VideoSitePlayer> self(this);
    const int thisLoad = load;
    MainThread::Post([self, thisLoad, step = std::move(step)] {
        VideoSitePlayer* p = self.get();
        if (p && p->load == thisLoad) step(*p);
    });
}

void VideoSitePlayer::Subscribe(VideoPlayer* player) {
    // Repeated loads on the same player keep their listeners; adding them again would deliver each
    // notice twice.
    if (subscribed.get() == player) return;
    Unsubscribe();
    subscribed = player;
    Ref<VideoSitePlayer> self(this);
    preparedListener = player->prepareCompleted.AddListener([self](VideoPlayer*) {
        if (VideoSitePlayer* p = self.get()) p->BecomeReady();
    });
    errorListener = player->errorReceived.AddListener([self](VideoPlayer*, const std::string& message) {
        VideoSitePlayer* p = self.get();
        // An error that arrives while Resolving belongs to the previous video, and after Failed it
        // has already been told.
        if (p && (p->state == State::Opening || p->state == State::Ready)) p->Fail(message, true);  // logged by the video player
    });
}

void VideoSitePlayer::Unsubscribe() {
    if (VideoPlayer* player = subscribed.get()) {
        player->prepareCompleted.RemoveListener(preparedListener);
        player->errorReceived.RemoveListener(errorListener);
    }
    subscribed.Reset();
    preparedListener = errorListener = -1;
}

// In Idle this starts the load itself. After a failure it just records the wish, and a new Preload
// is needed to try again.
void VideoSitePlayer::Play() {
    playWhenReady = true;
    switch (state) {
        case State::Idle:
            Preload();
            break;
        case State::Ready:
            videoPlayer()->Play();
            break;
        case State::Resolving:
        case State::Opening:
        case State::Failed:
            break;  // starts once ready; a failed load plays nothing
    }
}

void VideoSitePlayer::Pause() {
    playWhenReady = false;
    // Looks the player up without adding one, so pausing before a load leaves the object as it
    // was; Seek does add one.
    if (auto* player = GetComponent<VideoPlayer>()) player->Pause();
}

void VideoSitePlayer::Seek(double seconds) { videoPlayer()->SetTime(seconds); }

void VideoSitePlayer::ShowIndicator(bool shown) {
    if (GameObject* indicator = loadingIndicator.get()) indicator->SetActive(shown);
}

// The player can outlive this component, so its listeners are removed here.
void VideoSitePlayer::OnDestroy() { Unsubscribe(); }

void VideoSitePlayer::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("videoId", videoId);
    r.Field("address", address);
    r.Field("loadingIndicator", loadingIndicator);
    r.Method("Preload", &VideoSitePlayer::Preload, this);
    r.Method("Play", &VideoSitePlayer::Play, this);
    r.Method("Pause", &VideoSitePlayer::Pause, this);
}

void RegisterVideoSiteComponents() {
    ComponentRegistry::Register<VideoSiteEvents>();
    ComponentRegistry::Register<VideoSitePlayer>();
}

}  // namespace engine
