#include "engine/input/ScriptedInputSource.h"

namespace engine {

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    Frame next = last;
    next.canceled.clear();
    if (!frames.empty()) {
        next = std::move(frames.front());
        frames.pop_front();
    }

    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.position = next.mouse;
    if (next.mouse != last.mouse) events.push_back(e);

    for (auto& [finger, position] : last.fingers) {
        bool stays = next.fingers.count(finger) && !next.canceled.count(finger);
        if (stays) continue;
        InputEvent end;
        end.finger = finger;
        end.position = next.fingers.count(finger) ? next.fingers.at(finger) : position;
        end.kind = next.canceled.count(finger) ? InputEvent::Kind::TouchCancel : InputEvent::Kind::TouchUp;
        events.push_back(end);
    }
    for (auto& [finger, position] : next.fingers) {
        if (next.canceled.count(finger)) continue;
        InputEvent t;
        t.finger = finger;
        t.position = position;
        t.kind = last.fingers.count(finger) ? InputEvent::Kind::TouchMove : InputEvent::Kind::TouchDown;
        events.push_back(t);
    }

    for (KeyCode k : last.keys) {
        if (!next.keys.count(k)) {
            InputEvent up;
            up.kind = InputEvent::Kind::Key;
            up.key = k;
            events.push_back(up);
        }
    }
    for (KeyCode k : next.keys) {
        if (!last.keys.count(k)) {
            InputEvent down;
            down.kind = InputEvent::Kind::Key;
            down.key = k;
            down.down = true;
            events.push_back(down);
        }
    }
    for (int b : last.mouseButtons) {
        if (!next.mouseButtons.count(b)) {
            InputEvent up;
            up.kind = InputEvent::Kind::MouseButton;
            up.button = b;
            events.push_back(up);
        }
    }
    for (int b : next.mouseButtons) {
        if (!last.mouseButtons.count(b)) {
            InputEvent down;
            down.kind = InputEvent::Kind::MouseButton;
            down.button = b;
            down.down = true;
            events.push_back(down);
        }
    }

    for (auto f : next.canceled) next.fingers.erase(f);
    next.canceled.clear();
    last = std::move(next);
}

}  // namespace engine
