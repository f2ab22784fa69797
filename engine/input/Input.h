#pragma once
// What the player's fingers, mouse and keys did, as seen by the game during one frame. The
// state is built once a frame in the Input phase from the raw events a backend delivered since
// the last frame, and does not change until the next frame.
//
// Screen positions are in pixels with the origin at the bottom-left corner, y going up; a
// backend whose events come top-left first flips them before feeding them.
//
// A touch that begins and ends within one frame is not lost: it reads Began in that frame and
// Ended in the next. The same holds for a key or a mouse button pressed and released within one
// frame (down in that frame, up in the next).
//
// Typed text and the mouse wheel arrive here too: input fields read the text of the frame, the
// event system scrolls what is under the mouse by the wheel of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class InputSource;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;           // stable while the finger is down; the lowest free number
    Vector2 position;           // pixels, bottom-left origin
    Vector2 deltaPosition;      // since the last frame
    Vector2 rawPosition;        // where it first touched down
    TouchPhase phase = TouchPhase::Began;
};

// Key codes. Escape doubles as the phone's back button (backends feed it for both).
enum class KeyCode {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count  // number of codes, not a key
};

// Raw events, as a backend reports them. Finger ids of a backend may be any number (SDL gives
// 64-bit ids); the frame state hands out small stable ids of its own.
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseButton, Key, ReleaseAll, Text, Scroll };
    Kind kind = Kind::MouseMove;
    int64_t finger = 0;
    Vector2 position{};  // Scroll: the wheel's turn, x sideways, y positive away from the user
    int button = 0;      // mouse: 0 left, 1 right, 2 middle
    KeyCode key = KeyCode::None;
    bool down = false;   // MouseButton and Key
    std::string text{};  // Text: UTF-8 as typed (composed by the platform's input method)
};

class Input {
public:
    // Touches of this frame, in the order the fingers went down.
    static int touchCount();
    static Touch GetTouch(int index);  // a default Touch (logged) when the index is out of range
    static const std::vector<Touch>& touches();
    // Whether the device reports touches (set by the backend; false on a desktop).
    static bool touchSupported();
    static void SetTouchSupported(bool supported);

    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector3 mousePosition();              // pixels, z = 0

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();  // a key or mouse button went down this frame

    // Text typed this frame (UTF-8), in typing order; empty when nothing was typed.
    static const std::string& inputString();
    // The mouse wheel's turn this frame (several turns add up); zero when it did not move.
    static Vector2 mouseScrollDelta();

    // Feeding, for backends. Events queue up and take effect in the next Input phase. Main
    // thread only (SDL delivers its events there).
    static void Feed(const InputEvent& event);
    static void FeedTouchDown(int64_t finger, Vector2 position);
    static void FeedTouchMove(int64_t finger, Vector2 position);
    static void FeedTouchUp(int64_t finger, Vector2 position);
    static void FeedTouchCancel(int64_t finger);
    static void FeedMouseMove(Vector2 position);
    static void FeedMouseButton(int button, bool down);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(std::string utf8);
    static void FeedScroll(Vector2 delta);
    // Focus lost: touches are cancelled, keys and buttons released, so nothing stays stuck.
    static void FeedReleaseAll();

    // Keys that stand for fingers (a desktop has one mouse but several keys): while a bound key
    // is held, a touch is down at its screen position, with the phases a finger would have; a
    // new position moves a held key's touch, and unbinding a held key lifts it, in the next frame.
    static void BindKeyToTouch(KeyCode key, Vector2 position);
    static void UnbindKeyTouch(KeyCode key);
    static void ClearKeyTouchBindings();

    // A source polled at the start of every Input phase (a backend, or a scripted source in
    // tests). None removes it. Shared, so a test can keep scripting it.
    static void SetSource(std::shared_ptr<InputSource> source);
};

// Something that produces raw input events once a frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends the events of this frame, in the order they happened.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
