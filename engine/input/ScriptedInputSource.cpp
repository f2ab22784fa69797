/*
 * Turns the step from the last polled frame to the next queued one into events appended to the
 * caller's vector. Poll takes one frame off the queue, or reuses the last state when the queue is
 * empty, and compares it with `last` in a fixed order: mouse, touches, keys, buttons, text,
 * scroll. The compared frame then becomes `last`, so the result of each call depends on the one
 * before.
 */
#include "engine/input/ScriptedInputSource.h"

namespace engine {

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    Frame next = last;
    next.canceled.clear();
    next.text.clear();
    next.scroll = {};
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
        // A finger that stays gives a TouchMove even when its position is unchanged.
        t.kind = last.fingers.count(finger) ? InputEvent::Kind::TouchMove : InputEvent::Kind::TouchDown;
        events.push_back(t);
    }

    // A key or button in one set and not the other went up (or down) this frame.
    for (KeyCode k : last.keys) {
        if (!next.keys.count(k)) events.push_back({.kind = InputEvent::Kind::Key, .key = k, .down = false});
    }
    for (KeyCode k : next.keys) {
        if (!last.keys.count(k)) events.push_back({.kind = InputEvent::Kind::Key, .key = k, .down = true});
    }
    for (int b : last.mouseButtons) {
        if (!next.mouseButtons.count(b)) events.push_back({.kind = InputEvent::Kind::MouseButton, .button = b, .down = false});
    }
    for (int b : next.mouseButtons) {
        if (!last.mouseButtons.count(b)) events.push_back({.kind = InputEvent::Kind::MouseButton, .button = b, .down = true});
    }

    if (!next.text.empty()) {
        InputEvent typed;
        typed.kind = InputEvent::Kind::Text;
        typed.text = next.text;
        events.push_back(std::move(typed));
    }
    if (next.scroll != Vector2{}) events.push_back({.kind = InputEvent::Kind::Scroll, .position = next.scroll});

    // A cancelled finger must not enter `last`: with an empty queue the next poll would find it in
    // both frames and send a TouchMove after its TouchCancel.
    for (auto f : next.canceled) next.fingers.erase(f);
    next.canceled.clear();
    last = std::move(next);
}

}  // namespace engine
