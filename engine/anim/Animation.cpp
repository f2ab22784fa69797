#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips) {
        if (c && c->name == name) return c.get();
    }
    return clip && clip->name == name ? clip.get() : nullptr;
}

int Animation::GetClipCount() const {
    int n = 0;
    for (const auto& c : clips) n += c ? 1 : 0;
    return n;
}

bool Animation::Play() { return Start(clip.get()); }

bool Animation::Play(std::string_view name) { return Start(GetClip(name)); }

bool Animation::Start(AnimationClip* which) {
    if (!which) return false;
    current = which;
    time = 0;
    playing = true;
    entered = true;
    binder.Reset();
    if (gameObject()) binder.Apply(*which, 0, *gameObject(), true);  // the first pose at once
    return true;
}

void Animation::Stop() { playing = false; }

bool Animation::isPlaying() const { return playing && current; }

bool Animation::IsPlaying(std::string_view name) const { return isPlaying() && current->name == name; }

void Animation::AdvanceFrame(float scaledDelta, float unscaledDelta) {
    if (!playing) return;
    AnimationClip* c = current.get();
    if (!c) {
        playing = false;
        return;
    }
    Ref<Animation> self(this);
    double from = time;
    if (!entered) {
        float delta = unscaledTime ? unscaledDelta : scaledDelta;
        time += std::isfinite(delta) ? std::max(delta, 0.f) : 0.f;
    }
    double length = c->length();
    bool ends = !c->loop && time >= length;
    if (ends) time = length;
    // An event may stop, restart or destroy this player.
    auto keepGoing = [&] { return self && current.get() == c && playing; };
    detail::FireEvents(*c, from, time, entered, *gameObject(), keepGoing);
    if (!keepGoing()) return;
    binder.Apply(*c, detail::ClipTime(*c, time), *gameObject(), false);  // Start showed the first pose
    entered = false;
    if (ends) playing = false;
}

void Animation::OnEnable() {
    if (!registered) {
        registered = true;
        detail::AnimatorSystem::Get().Add(this);
    }
    if (playAutomatically && clip) Play();
}

void Animation::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("clip", clip);
    r.Field("clips", clips);
    r.Field("playAutomatically", playAutomatically);
    r.Field("unscaledTime", unscaledTime);
    r.Method("Play", &Animation::PlayNamed, this);
    r.Method("Stop", &Animation::Stop, this);
}

}  // namespace engine
