/*
 * Opens the window in a fixed order: SDL's video part, the window, a renderer, the display's modes
 * and size for Screen, then input, render backend and the engine's system list. After that the
 * engine calls OnPhase, which applies resolution requests. RenderSystem and Engine are handed
 * plain pointers to the drawer and the window object, so the destructor unhooks both before it
 * frees anything.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlInputSource.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("no display for a window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!w->win) {
        Log::Warning(std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // A software renderer's frame goes to the display as it is (shared memory under X11), not
    // through an OpenGL texture: that detour costs more than it saves where there is no GPU.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The software renderer can also be chosen through SDL's driver hint, which is null when
    // unset. Either way the framebuffer hint is set before the renderer is created.
    const bool software = options.software || (driver && SDL_strcasecmp(driver, "software") == 0);
    auto presentDirectly = [] { SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"); };
    if (software) presentDirectly();
    Uint32 rflags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    w->sdlRenderer = SDL_CreateRenderer(w->win, -1, rflags);
    // No accelerated renderer could be made, so the software one is tried, again with the
    // framebuffer hint set first.
    if (!w->sdlRenderer && !options.software) {
        presentDirectly();
        w->sdlRenderer = SDL_CreateRenderer(w->win, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->sdlRenderer) {
        Log::Warning(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(w->win);
        w->win = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    w->drawer = std::make_unique<SdlRenderer>(w->sdlRenderer);

    // What the display offers, and the window as the screen.
    int display = SDL_GetWindowDisplayIndex(w->win);
    std::vector<Resolution> modes;
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode m;
        // SDL reports a refresh rate of 0 when it is unspecified; a 1920x1080 mode with rate 0 is
        // listed at 60. Modes that cannot be read are left out.
        if (SDL_GetDisplayMode(display, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60});
    }
    Screen::ReportResolutions(modes);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) Screen::ReportDpi(ddpi);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w->win, &ww, &wh);
    Screen::ReportSize(ww, wh);
    Screen::SetPlatformControlled(true);

    w->input = std::make_shared<SdlInputSource>(w->win);
    Input::SetSource(w->input);
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    RenderSystem::SetBackend(w->drawer.get());
    Engine::AddSystem(w.get());
    w->registered = true;
    SDL_StartTextInput();
    Log::Info("window open with the " + w->rendererName() + " renderer");
    return w;
}

SdlWindow::~SdlWindow() {
    if (Engine::IsRunning()) {
        if (registered) Engine::RemoveSystem(this);
        // Cleared only while it is still this window's drawer, so a backend installed later stays
        // in place.
        if (RenderSystem::backend() == drawer.get()) RenderSystem::SetBackend(nullptr);
        Input::SetSource(nullptr);
        Screen::SetPlatformControlled(false);
    }
    // Torn down in reverse order of creation: the drawer was built on the SDL renderer, which
    // draws into the window.
    drawer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (win) SDL_DestroyWindow(win);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (sdlRenderer && SDL_GetRendererInfo(sdlRenderer, &info) == 0) return info.name;
    return "none";
}

void SdlWindow::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    if (auto r = Screen::TakeRequestedResolution()) {
        SDL_SetWindowSize(win, r->width, r->height);
        SDL_SetWindowFullscreen(win, Screen::fullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // The size is read back because SDL may not grant the request: in desktop full screen the
        // window takes the desktop's size, whatever was asked for.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win, &ww, &wh);
        Screen::ReportSize(ww, wh);
    }
}

}  // namespace engine
