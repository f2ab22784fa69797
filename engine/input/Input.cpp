/*
 * Raw input events become a per-frame snapshot that stays put until the next Input phase. The
 * feeding calls append to one queue; when the phase comes, that queue is taken first and the
 * polled source's events are added behind it. The system then ages last frame's state, applies the
 * events in order and copies the touches into the list the game reads. The static accessors at the
 * end are thin reads of that one shared system, reached through `State()`. Held keys, live touches
 * and the mouse position carry over between frames, while typed text, wheel turns and the down and
 * up marks are cleared.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 5;
// Raw finger numbers of key touches: below any a backend hands out.
constexpr int64_t kKeyFingerBase = INT64_MIN / 2;

// Down / held / up of one key or button, with a release that waits a frame when the press
// came in the same frame.
struct Switch {
    // `down` and `up` last one frame, `held` spans frames. With `releaseNextFrame` set, `held`
    // still reads true although the release has already arrived.
    bool held = false, down = false, up = false, releaseNextFrame = false;

    // Runs before the frame's events are applied. A press and release in frame 1 leaves down, held
    // and `releaseNextFrame` set; here in frame 2 that turns into held false and up true, and
    // frame 3 clears up.
    void BeginFrame() {
        down = up = false;
        if (releaseNextFrame) {
            releaseNextFrame = false;
            held = false;
            up = true;
        }
    }
    void Press() {
        // A repeated press of a held key changes nothing, so key repeat does not set `down` again.
        if (held) return;
        held = down = true;
    }
    void Release() {
        if (!held || releaseNextFrame) return;
        // `down` still set means the press came in this very frame; letting go at once would hide
        // `held` from the game.
        if (down) releaseNextFrame = true;
        else {
            held = false;
            up = true;
        }
    }
};

// A touch as the game sees it, plus what is needed to follow it. `finger` is the backend's number
// and is used for matching events; `touch.fingerId` is the small one handed out. `frameStart` is
// where the touch stood when the frame began, the base for its delta.
struct LiveTouch {
    int64_t finger = 0;
    Touch touch;
    Vector2 frameStart;
    TouchPhase endNextFrame = TouchPhase::Began;  // Ended or Canceled when set
    bool pendingEnd = false;

    // A touch whose end is waiting for the next frame already counts as gone, so later events for
    // the same finger do not reach it.
    bool Live() const {
        return !pendingEnd && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
};

class InputSystem final : public FrameSystem {
public:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) BuildFrame();
    }

    void BuildFrame() {
        std::vector<InputEvent> events;
        // The swap empties `queued` before polling, so anything fed while the source is polled
        // waits for the next frame.
        events.swap(queued);
        if (source) source->Poll(events);

        // Must come before the events: it clears the marks and text that they are about to set.
        BeginFrame();
        for (const auto& e : events) Apply(e);
        frameTouches.clear();
        for (auto& t : live) {
            // The delta is measured once after all events, so several moves in a frame add up: 10
            // to 14 to 20 gives 10. A touch that began this frame keeps a zero delta even if it
            // moved since.
            if (t.touch.phase != TouchPhase::Began) t.touch.deltaPosition = t.touch.position - t.frameStart;
            frameTouches.push_back(t.touch);
        }
    }

    void BeginFrame() {
        // Ended and canceled touches were shown for one frame and go now. This has to precede the
        // loop below, which turns waiting ends into Ended or Canceled; in the other order those
        // touches would vanish unseen.
        std::erase_if(live, [](const LiveTouch& t) {
            return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
        });
        for (auto& t : live) {
            t.frameStart = t.touch.position;
            t.touch.deltaPosition = {};
            if (t.pendingEnd) {
                t.pendingEnd = false;
                t.touch.phase = t.endNextFrame;
            } else {
                // Assumed still until a move event says otherwise.
                t.touch.phase = TouchPhase::Stationary;
            }
        }
        for (auto& k : keys) k.BeginFrame();
        for (auto& b : buttons) b.BeginFrame();
        typed.clear();
        scroll = {};
    }

    // The pointer leads into `live` and is good until a touch is added or removed.
    LiveTouch* FindLive(int64_t finger) {
        for (auto& t : live) {
            if (t.finger == finger && t.Live()) return &t;
        }
        return nullptr;
    }

    // Touches that ended this frame are still in `live` and keep their number taken. A finger that
    // lifts and lands again within one frame therefore gets a different id: with 0 ending, the new
    // touch is 1. The search stops at the latest at `live.size()`.
    int LowestFreeId() const {
        for (int id = 0;; ++id) {
            bool used = std::any_of(live.begin(), live.end(), [id](const LiveTouch& t) { return t.touch.fingerId == id; });
            if (!used) return id;
        }
    }

    // A touch that began this frame keeps Began and ends in the next; an older one ends now.
    void End(LiveTouch& t, TouchPhase how) {
        if (t.touch.phase == TouchPhase::Began) {
            t.pendingEnd = true;
            t.endNextFrame = how;
        } else {
            t.touch.phase = how;
        }
    }

    void Apply(const InputEvent& e) {
        using K = InputEvent::Kind;
        switch (e.kind) {
            case K::TouchDown: {
                if (LiveTouch* t = FindLive(e.finger)) {
                    // A second down for a finger that is already down is taken as a move, so one
                    // finger does not hold two live touches.
                    Move(*t, e.position);
                    break;
                }
                LiveTouch t;
                t.finger = e.finger;
                t.touch.fingerId = LowestFreeId();
                t.touch.position = t.touch.rawPosition = t.frameStart = e.position;
                t.touch.phase = TouchPhase::Began;
                live.push_back(t);
                break;
            }
            case K::TouchMove:
                if (LiveTouch* t = FindLive(e.finger)) Move(*t, e.position);
                break;
            case K::TouchUp:
                if (LiveTouch* t = FindLive(e.finger)) {
                    // The lift position is stored without `Move`, so the phase goes straight to
                    // Ended while the delta still includes the last stretch.
                    t->touch.position = e.position;
                    End(*t, TouchPhase::Ended);
                }
                break;
            case K::TouchCancel:
                if (LiveTouch* t = FindLive(e.finger)) End(*t, TouchPhase::Canceled);
                break;
            case K::MouseMove:
                mouse = e.position;
                break;
            case K::MouseButton:
                if (e.button < 0 || e.button >= kMouseButtons) break;
                if (e.down) buttons[e.button].Press();
                else buttons[e.button].Release();
                break;
            case K::Key: {
                int k = static_cast<int>(e.key);
                if (k <= 0 || k >= static_cast<int>(KeyCode::Count)) break;
                // A key waiting for its late release counts as up here. Comparing before and after
                // lets a tap within one frame send both a touch down and a touch up, while key
                // repeat sends neither.
                const bool wasHeld = keys[k].held && !keys[k].releaseNextFrame;
                if (e.down) keys[k].Press();
                else keys[k].Release();
                const bool held = keys[k].held && !keys[k].releaseNextFrame;
                if (held != wasHeld) KeyTouch(e.key, held);
                break;
            }
            case K::Text:
                typed += e.text;
                break;
            case K::Scroll:
                scroll = scroll + e.position;
                break;
            case K::ReleaseAll:
                for (auto& t : live) {
                    // Touches of bound keys are in `live` as well, so they are canceled here; the
                    // key releases below do not go through `KeyTouch`. Touches already ending keep
                    // the end they had.
                    if (t.Live()) End(t, TouchPhase::Canceled);
                }
                for (auto& k : keys) k.Release();
                for (auto& b : buttons) b.Release();
                break;
        }
    }

    // The touch of a bound key goes down or up with the key.
    void KeyTouch(KeyCode key, bool down) {
        auto bound = keyTouches.find(key);
        // Most keys stand for no finger and stop here.
        if (bound == keyTouches.end()) return;
        InputEvent touch;
        touch.kind = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        touch.finger = kKeyFingerBase + static_cast<int64_t>(key);
        touch.position = bound->second;
        // Applied at once rather than queued, so the touch begins in the same frame as the key.
        // This nested call handles a touch event and goes no deeper.
        Apply(touch);
    }

    // A held key's finger moves, or lifts, in the next frame, as a real finger's would: a change
    // made between frames would be lost when that frame begins.
    void BindKey(KeyCode key, Vector2 position) {
        // Binding a key that is already held without a touch starts none; the next press does.
        keyTouches[key] = position;
        if (FindLive(kKeyFingerBase + static_cast<int64_t>(key))) Queue(InputEvent::Kind::TouchMove, key, position);
    }

    void UnbindKey(KeyCode key) {
        if (LiveTouch* t = FindLive(kKeyFingerBase + static_cast<int64_t>(key))) {
            // The lift is queued before the binding goes. Afterwards the key's own release finds
            // no binding, so this event is what ends the touch.
            Queue(InputEvent::Kind::TouchUp, key, t->touch.position);
        }
        keyTouches.erase(key);
    }

    void Queue(InputEvent::Kind kind, KeyCode key, Vector2 position) {
        InputEvent event;
        event.kind = kind;
        event.finger = kKeyFingerBase + static_cast<int64_t>(key);
        event.position = position;
        queued.push_back(event);
    }

    static void Move(LiveTouch& t, Vector2 position) {
        if (position == t.touch.position) return;
        t.touch.position = position;
        // Began stays Began when the finger also moves in its first frame. A move away and back
        // within one frame still reads Moved, with a zero delta.
        if (t.touch.phase == TouchPhase::Stationary) t.touch.phase = TouchPhase::Moved;
    }

    // A code outside the table, `None` and `Count` included, reads as a switch that is never
    // pressed.
    const Switch& KeySwitch(KeyCode key) const {
        static const Switch none;
        int k = static_cast<int>(key);
        return k > 0 && k < static_cast<int>(KeyCode::Count) ? keys[k] : none;
    }
    const Switch& ButtonSwitch(int button) const {
        static const Switch none;
        return button >= 0 && button < kMouseButtons ? buttons[button] : none;
    }

    std::vector<InputEvent> queued;
    std::shared_ptr<InputSource> source;
    std::vector<LiveTouch> live;
    // Copy of `live` made at the end of `BuildFrame`, in the same order; this is what the game
    // sees.
    std::vector<Touch> frameTouches;
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<Switch, kMouseButtons> buttons{};
    Vector2 mouse;
    std::string typed;
    Vector2 scroll;
    bool touchSupported = false;
    std::map<KeyCode, Vector2> keyTouches;
};

InputSystem& State() { return Engine::System<InputSystem>(); }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().frameTouches.size()); }

Touch Input::GetTouch(int index) {
    const auto& list = State().frameTouches;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("Input::GetTouch: no touch " + std::to_string(index) + " (" + std::to_string(list.size()) + " this frame)");
        // The default touch has phase Began and finger id 0, so it can pass for a real one; check
        // the index against `touchCount` first.
        return {};
    }
    return list[index];
}

// A reference to the list that is rebuilt in the next Input phase; copy it to keep a frame's
// touches.
const std::vector<Touch>& Input::touches() { return State().frameTouches; }
bool Input::touchSupported() { return State().touchSupported; }
void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }

bool Input::GetMouseButtonDown(int button) { return State().ButtonSwitch(button).down; }
bool Input::GetMouseButton(int button) { return State().ButtonSwitch(button).held; }
bool Input::GetMouseButtonUp(int button) { return State().ButtonSwitch(button).up; }
Vector3 Input::mousePosition() { return Vector3(State().mouse); }

bool Input::GetKeyDown(KeyCode key) { return State().KeySwitch(key).down; }
bool Input::GetKey(KeyCode key) { return State().KeySwitch(key).held; }
bool Input::GetKeyUp(KeyCode key) { return State().KeySwitch(key).up; }
bool Input::anyKeyDown() {
    const auto& s = State();
    return std::any_of(s.keys.begin(), s.keys.end(), [](const Switch& k) { return k.down; }) ||
           std::any_of(s.buttons.begin(), s.buttons.end(), [](const Switch& b) { return b.down; });
}

const std::string& Input::inputString() { return State().typed; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

void Input::Feed(const InputEvent& event) { State().queued.push_back(event); }

void Input::FeedTouchDown(int64_t finger, Vector2 position) {
    Feed({.kind = InputEvent::Kind::TouchDown, .finger = finger, .position = position});
}
void Input::FeedTouchMove(int64_t finger, Vector2 position) {
    Feed({.kind = InputEvent::Kind::TouchMove, .finger = finger, .position = position});
}
void Input::FeedTouchUp(int64_t finger, Vector2 position) {
    Feed({.kind = InputEvent::Kind::TouchUp, .finger = finger, .position = position});
}
void Input::FeedTouchCancel(int64_t finger) { Feed({.kind = InputEvent::Kind::TouchCancel, .finger = finger}); }
void Input::FeedMouseMove(Vector2 position) { Feed({.kind = InputEvent::Kind::MouseMove, .position = position}); }
void Input::FeedMouseButton(int button, bool down) {
    Feed({.kind = InputEvent::Kind::MouseButton, .button = button, .down = down});
}
void Input::FeedKey(KeyCode key, bool down) { Feed({.kind = InputEvent::Kind::Key, .key = key, .down = down}); }
void Input::FeedText(std::string utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::move(utf8);
    Feed(e);
}
void Input::FeedScroll(Vector2 delta) { Feed({.kind = InputEvent::Kind::Scroll, .position = delta}); }
void Input::FeedReleaseAll() {
    InputEvent e;
    e.kind = InputEvent::Kind::ReleaseAll;
    Feed(e);
}

void Input::BindKeyToTouch(KeyCode key, Vector2 position) { State().BindKey(key, position); }

void Input::UnbindKeyTouch(KeyCode key) { State().UnbindKey(key); }

void Input::ClearKeyTouchBindings() {
    // Going through `UnbindKey` lifts the touches of held keys too. Each call erases the first
    // entry, which is what ends the loop.
    InputSystem& state = State();
    while (!state.keyTouches.empty()) state.UnbindKey(state.keyTouches.begin()->first);
}

// Swapping the source leaves keys and touches as they are. What the old source held stays held
// until an event releases it, for example through `FeedReleaseAll`.
void Input::SetSource(std::shared_ptr<InputSource> source) { State().source = std::move(source); }

}  // namespace engine
