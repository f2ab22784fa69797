#pragma once
// The display as the game sees it: size in pixels, orientation, the safe area clear of notches,
// the modes the display offers and the quality level. Backends report what the platform really
// has (a window resize lands here); requests from the game (a resolution, an orientation) wait
// for the backend to carry them out. Headless, a request takes effect at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Resolution {
    int width = 0, height = 0;
    int refreshRate = 60;  // hertz
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static ScreenOrientation orientation();
    // Portrait and landscape requests swap width and height when they change the axis.
    static void SetOrientation(ScreenOrientation orientation);
    static Rect safeArea();  // pixels from the bottom-left; the whole screen unless the platform says otherwise
    static std::vector<Resolution> resolutions();  // what the display offers, smallest first
    static Resolution currentResolution();
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static bool fullScreen();

    // Raised after the size changed, with the new width and height.
    static Event<int, int>& resized();

    // Platform side. The backend reports size, safe area, display modes and dpi.
    static void ReportSize(int width, int height);
    static void ReportSafeArea(Rect area);
    static void ReportResolutions(std::vector<Resolution> modes);
    static void ReportDpi(float dpi);
    // A size the game asked for and the backend has not carried out yet (taken once).
    static std::optional<Resolution> TakeRequestedResolution();
    // While a backend owns the display, requests wait for it instead of applying at once.
    static void SetPlatformControlled(bool controlled);
};

class QualitySettings {
public:
    static std::vector<std::string> names();
    static int GetQualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);  // clamped to the list
    static int vSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
