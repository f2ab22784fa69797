/*
 * Forwards a video player's started and loop-point signals to two scene events, subscribed from
 * Start until OnDestroy.
 */
#include "songs/VideoPlayerListener.h"

#include "engine/video/VideoPlayer.h"

namespace starcue {

void VideoPlayerListener::Start() {
    engine::VideoPlayer* player = videoPlayer.get();
    // `listened` remembers the player subscribed to, so OnDestroy unsubscribes from that one even
    // if `videoPlayer` has changed since, and a repeated Start adds no second pair of listeners.
    if (!player || listened) return;
    listened = player;
    engine::Ref<VideoPlayerListener> self(this);
    startListener = player->started.AddListener([self](engine::VideoPlayer*) {
        if (self) self->OnVideoStart.Invoke();
    });
    endListener = player->loopPointReached.AddListener([self](engine::VideoPlayer*) {
        if (self) self->OnVideoStop.Invoke();
    });
}

void VideoPlayerListener::OnDestroy() {
    if (engine::VideoPlayer* player = listened.get()) {
        player->started.RemoveListener(startListener);
        player->loopPointReached.RemoveListener(endListener);
    }
    listened.Reset();
}

void VideoPlayerListener::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("videoPlayer", videoPlayer);
    r.Field("OnVideoStart", OnVideoStart);
    r.Field("OnVideoStop", OnVideoStop);
}

}  // namespace starcue
