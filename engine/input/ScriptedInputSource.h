#pragma once
// Exact input per frame, for tests and bot runs. Each queued frame says which fingers are on
// the screen and where, which keys and mouse buttons are held and where the mouse is; the
// source turns the difference to the previous frame into raw events, so the phases the game
// sees come from the same rules as real input. A frame with nothing queued repeats the last
// one (fingers stay, keys stay held); typed text and wheel turns belong to their frame only.
//
//     auto script = std::make_shared<ScriptedInputSource>();
//     Input::SetSource(script);
//     script->Queue(ScriptedInputSource::Frame{}.Finger(1, {100, 200}));
//     script->Queue(ScriptedInputSource::Frame{}.Finger(1, {120, 200}).Key(KeyCode::Space));
#include <deque>
#include <map>
#include <set>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInputSource final : public InputSource {
public:
    struct Frame {
        std::map<int64_t, Vector2> fingers;  // finger -> position
        std::set<int64_t> canceled;          // fingers that end as cancelled in this frame
        std::set<KeyCode> keys;
        std::set<int> mouseButtons;
        Vector2 mouse;
        std::string text;  // typed in this frame
        Vector2 scroll;    // wheel turn in this frame

        Frame& Finger(int64_t finger, Vector2 position) { fingers[finger] = position; return *this; }
        Frame& Cancel(int64_t finger) { canceled.insert(finger); return *this; }
        Frame& Key(KeyCode key) { keys.insert(key); return *this; }
        Frame& Mouse(Vector2 position, std::set<int> buttons = {}) {
            mouse = position;
            mouseButtons = std::move(buttons);
            return *this;
        }
        Frame& Type(std::string utf8) { text += utf8; return *this; }
        Frame& Scroll(Vector2 delta) { scroll = delta; return *this; }
    };

    void Queue(Frame frame) { frames.push_back(std::move(frame)); }
    // Several frames holding the same state.
    void Hold(const Frame& frame, int count) {
        for (int i = 0; i < count; ++i) frames.push_back(frame);
    }
    size_t pending() const { return frames.size(); }

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::deque<Frame> frames;
    Frame last;
};

}  // namespace engine
