#pragma once
// The desktop window: opens an SDL2 window with a renderer, draws every frame's draw list into
// it, and turns its events into the input layer's events (mouse, touch, keys; typed text and the
// wheel to the interface). A resize reaches the screen values; closing it asks the engine to
// quit. Only SDL's video part is started here; the audio device is the audio layer's.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;
class SdlInputSource;

struct SdlWindowOptions {
    std::string title = "Starcue";
    int width = 540, height = 960;
    bool software = false;   // the software renderer (what runs under Xvfb), else the GPU when there is one
    bool resizable = true;
    bool vsync = false;
};

class SdlWindow final : public FrameSystem {
public:
    // Opens the window and installs it as the render backend and the input source; none (and a
    // logged reason) when there is no display.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *drawer; }
    SDL_Window* window() const { return win; }
    // Name of SDL's renderer in use ("software", "opengl", ...).
    std::string rendererName() const;

    // Carries out size requests of the game (Screen::SetResolution) once a frame.
    void OnPhase(FramePhase phase) override;

private:
    SdlWindow() = default;
    SDL_Window* win = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    std::shared_ptr<SdlInputSource> input;
    bool registered = false;
};

}  // namespace engine
