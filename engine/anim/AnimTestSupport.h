#pragma once
// Shared by the animation tests: a component that records the sprite frames and event calls it
// receives, and quick clip builders.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace engine::testing {

class FrameRecorder : public Component, public SpriteFrameReceiver {
    ENGINE_COMPONENT(FrameRecorder)

public:
    std::vector<std::string> frames;  // names shown, in order
    std::vector<std::string> calls;   // "Beat", "Score:7", "Take:<object name>"

    void ShowSpriteFrame(const SpriteFrame& frame) override { frames.push_back(frame.name); }
    void Beat() { calls.push_back("Beat"); }
    void Score(int n) { calls.push_back("Score:" + std::to_string(n)); }
    void Take(Object* o) { calls.push_back("Take:" + (o ? o->name : std::string("none"))); }
    void Vanish() { Object::DestroyImmediate(gameObject()); }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

    void Reflect(Reflector& r) override {
        r.Method("Beat", &FrameRecorder::Beat, this);
        r.Method("Score", &FrameRecorder::Score, this);
        r.Method("Take", &FrameRecorder::Take, this);
        r.Method("Vanish", &FrameRecorder::Vanish, this);
    }
};

// A clip of `frames` sprite frames named name0, name1, ... evenly over `length` seconds.
inline std::unique_ptr<AnimationClip> SpriteClip(const std::string& name, float length, bool loop, int frames = 4) {
    auto clip = std::make_unique<AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    clip->SetLength(length);
    SpriteTrack track;
    for (int i = 0; i < frames; ++i) {
        SpriteKey key;
        key.time = length * i / frames;
        key.frame.name = name + std::to_string(i);
        key.frame.index = i;
        track.keys.push_back(key);
    }
    clip->spriteTracks.push_back(track);
    return clip;
}

inline AnimationEvent EventAt(float time, std::string function, MethodArg argument = {}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.argument = std::move(argument);
    return e;
}

}  // namespace engine::testing
