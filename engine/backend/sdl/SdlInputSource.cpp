/*
 * Drains SDL's event queue and turns what the engine cares about into InputEvents. Poll hands one
 * SDL event at a time to Translate, which appends zero, one or two entries to the caller's vector
 * and keeps their order. Quit and resize events go straight to Engine and Screen and add nothing
 * to the vector. Keys pass through KeyFromSdl, where None means the key is ignored.
 */
#include "engine/backend/sdl/SdlInputSource.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

namespace engine {

KeyCode KeyFromSdl(int k) {
    // Letters, digits and F1 to F12 are mapped by offset, so KeyCode must keep each of these runs
    // contiguous and in SDL's order: SDLK_c is 2 past SDLK_a and gives A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back button
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void SdlInputSource::Translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    const float h = static_cast<float>(Screen::height());
    // SDL counts window y down from the top, the engine up from the bottom: with a height of 1280,
    // y 200 becomes 1080.
    auto windowPoint = [&](float x, float y) { return Vector2{x, h - y}; };
    InputEvent out;
    switch (e.type) {
        case SDL_QUIT:
            Engine::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::ReportSize(e.window.data1, e.window.data2);
            // A key or button let go while another window has the focus may not be reported here,
            // so whatever is held is released now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.kind = InputEvent::Kind::ReleaseAll;
                events.push_back(out);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a touch
            out.kind = InputEvent::Kind::MouseMove;
            out.position = windowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            events.push_back(out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            // Other buttons, such as the side ones, have no number here and are dropped.
            if (b < 0) break;
            // The move goes first, so the press or release is handled with the pointer already at
            // the place of the click.
            out.kind = InputEvent::Kind::MouseMove;
            out.position = windowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            events.push_back(out);
            out.kind = InputEvent::Kind::MouseButton;
            out.button = b;
            out.down = e.type == SDL_MOUSEBUTTONDOWN;
            events.push_back(out);
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
            // SDL negates the amounts of a flipped wheel; negating them again gives one meaning to
            // both settings.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dx = -dx;
                dy = -dy;
            }
            out.kind = InputEvent::Kind::Scroll;
            out.position = {dx, dy};
            events.push_back(out);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            float w = static_cast<float>(Screen::width());
            out.kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                       : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                : InputEvent::Kind::TouchMove;
            out.finger = static_cast<int64_t>(e.tfinger.fingerId);
            // Finger positions are fractions of the window: y 0.25 at a height of 1280 is 320 from
            // the top, so 960 from the bottom.
            out.position = {e.tfinger.x * w, h - e.tfinger.y * h};
            events.push_back(out);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would look like new presses of a key that is still held.
            if (e.key.repeat) break;
            KeyCode k = KeyFromSdl(e.key.keysym.sym);
            if (k == KeyCode::None) break;
            out.kind = InputEvent::Kind::Key;
            out.key = k;
            out.down = e.type == SDL_KEYDOWN;
            events.push_back(out);
            break;
        }
        case SDL_TEXTINPUT:
            out.kind = InputEvent::Kind::Text;
            out.text = e.text.text;
            events.push_back(std::move(out));
            break;
        default:
            break;
    }
}

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, events);
}

}  // namespace engine
