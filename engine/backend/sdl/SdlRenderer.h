#pragma once
// Draws draw lists with SDL2's 2D renderer: in a window, or into an off-screen picture (the
// software renderer, which needs no display). Textures are uploaded when first drawn or changed;
// text runs are rasterised once and kept while they stay on screen. It can save the frame it
// drew as a PNG file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlRenderer final : public RenderBackend {
public:
    // Draws into a renderer it does not own (a window's).
    explicit SdlRenderer(SDL_Renderer* target);
    // Draws into an off-screen picture of this size with the software renderer; none when SDL fails.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Present(const DrawList& frame) override;
    // Draws without showing (a window keeps its last shown picture).
    void Draw(const DrawList& frame);

    // The last drawn picture, RGBA rows from the top; empty when nothing was drawn.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    // Writes the last drawn picture as PNG; false (logged) when it cannot: no picture yet, no
    // file name, a folder in the way, a missing folder, no room or no permission.
    bool SaveScreenshot(const std::filesystem::path& file) const;
    // Why a screenshot could not go to `file`, checked before anything is drawn; empty when it can.
    static std::string ScreenshotTargetProblem(const std::filesystem::path& file);
    // Asks for the next presented frame to be saved (before a window shows it).
    void RequestScreenshot(std::filesystem::path file) {
        pendingShot = std::move(file);
        shotWritten = false;
    }
    bool screenshotPending() const { return !pendingShot.empty(); }
    bool screenshotWritten() const { return shotWritten; }  // the last requested one

    SDL_Renderer* renderer() const { return target; }

private:
    struct Caches;
    SDL_Renderer* target = nullptr;
    SDL_Surface* offscreen = nullptr;  // owned when off-screen
    bool ownsRenderer = false;
    std::unique_ptr<Caches> caches;
    std::filesystem::path pendingShot;
    bool shotWritten = false;
    int frameCounter = 0;
};

}  // namespace engine
