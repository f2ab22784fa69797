#pragma once
// Interface tests: an overlay canvas in screen pixels and a scripted finger.
#include <memory>

#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

class UiTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
        (void)EventSystem::current();
        canvas = MakeCanvas();
    }

    // An image-backed object on the canvas, centred at `position` from the screen centre.
    GameObject* Panel(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        auto* g = MakeUi(name, parent ? parent : canvas->transform(), position, size);
        g->AddComponent<Image>();
        return g;
    }

    static Vector2 Screen(Vector2 fromCentre) { return {360 + fromCentre.x, 640 + fromCentre.y}; }

    // Finger down at `at` (screen pixels) for a frame, then lifted.
    void Tap(Vector2 at) {
        script->Queue(ScriptedInputSource::Frame{}.Finger(1, at));
        script->Queue(ScriptedInputSource::Frame{});
        Engine::RunFrames(2);
    }
    // Finger down at `from`, moved to `to` in `steps` frames, held, then lifted.
    void Drag(Vector2 from, Vector2 to, int steps = 4, bool lift = true) {
        script->Queue(ScriptedInputSource::Frame{}.Finger(1, from));
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            script->Queue(ScriptedInputSource::Frame{}.Finger(1, from + (to - from) * t));
        }
        Engine::RunFrames(steps + 1);
        if (lift) {
            script->Queue(ScriptedInputSource::Frame{});
            Engine::RunFrames(1);
        }
    }

    std::shared_ptr<ScriptedInputSource> script;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
