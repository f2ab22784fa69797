#pragma once
// Engine side: SDL's event queue as the input layer's source. Pointer, key, text and wheel
// events become input events (positions flipped to the bottom-left origin); window events
// update the screen values; quitting asks the engine to stop.
#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlInputSource final : public InputSource {
public:
    explicit SdlInputSource(SDL_Window* window) : window(window) {}
    void Poll(std::vector<InputEvent>& events) override;
    // One SDL event; exposed so tests can push events without a window.
    void Translate(const SDL_Event& e, std::vector<InputEvent>& events);

private:
    SDL_Window* window;
};

KeyCode KeyFromSdl(int sdlKeycode);

}  // namespace engine
