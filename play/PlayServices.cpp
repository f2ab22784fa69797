/*
 * Forwards the play's calls to the week banners, the week select screen and the activity bus, each
 * looked up at the call, and answers zero, false or a logged warning when there is no provider.
 */
#include "play/PlayServices.h"

#include <utility>

#include "engine/core/Log.h"
#include "songs/Song.h"

namespace starcue {

int IWeekBanners::Count() {
    IWeekBanners* banners = ServicePort<IWeekBanners>::Get();
    return banners ? banners->WeekBannerCount() : 0;
}

bool IWeekSelectScreen::Shown() {
    IWeekSelectScreen* screen = ServicePort<IWeekSelectScreen>::Get();
    return screen && screen->IsActiveInScene();
}

// The shared pointer is moved on to the sink, which receives the same record the caller filled.
void IPlayActivitySink::FinishedSong(std::shared_ptr<PlayResultRecord> record) {
    if (IPlayActivitySink* sink = ServicePort<IPlayActivitySink>::Get()) {
        sink->PushFinishedSong(std::move(record));
        return;
    }
    engine::Log::Warning("no activity bus: the finished-song activity is dropped");
}

void IPlayActivitySink::GameOver(std::shared_ptr<PlayResultRecord> record) {
    if (IPlayActivitySink* sink = ServicePort<IPlayActivitySink>::Get()) {
        sink->PushGameOver(std::move(record));
        return;
    }
    engine::Log::Warning("no activity bus: the game-over activity is dropped");
}

}  // namespace starcue
