/*
 * Keeps display and quality state in the ScreenState held by RenderSystem; the methods here are
 * static and hold nothing themselves. Size changes meet in ReportSize, which stores the size,
 * corrects the orientation and raises the event. While a platform controls the display, game
 * requests are parked in one slot that the backend empties with TakeRequestedResolution, and the
 * size changes when it reports back.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
RenderSystem::ScreenState& S() { return RenderSystem::Get().screen; }

bool IsLandscape(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }

const std::vector<std::string>& QualityNames() {
    static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
ScreenOrientation Screen::orientation() { return S().orientation; }

void Screen::SetOrientation(ScreenOrientation o) {
    auto& s = S();
    s.orientation = o;
    // Auto-rotation names no axis, so the size is left alone.
    if (o == ScreenOrientation::AutoRotation) return;
    bool wantLandscape = IsLandscape(o);
    bool isLandscape = s.width > s.height;
    if (wantLandscape != isLandscape) {
        if (s.platformControlled) s.requested = Resolution{s.height, s.width, currentResolution().refreshRate};
        else ReportSize(s.height, s.width);
    }
}

Rect Screen::safeArea() {
    auto& s = S();
    if (!s.safeAreaSet) return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safeArea;
}

std::vector<Resolution> Screen::resolutions() { return S().modes; }

// The rate is the highest among the reported modes but at least 60: modes of 30 and 50 Hz still
// give 60.
Resolution Screen::currentResolution() {
    auto& s = S();
    int rate = 60;
    for (auto& m : s.modes) rate = std::max(rate, m.refreshRate);
    return {s.width, s.height, rate};
}

void Screen::SetResolution(int w, int h, bool full, int refreshRate) {
    if (w <= 0 || h <= 0) return;
    auto& s = S();
    s.fullScreen = full;
    Resolution r{w, h, refreshRate > 0 ? refreshRate : currentResolution().refreshRate};
    // The slot holds one request, so a later one replaces an earlier one not yet taken.
    if (s.platformControlled) s.requested = r;
    else ReportSize(w, h);
}

bool Screen::fullScreen() { return S().fullScreen; }
Event<int, int>& Screen::resized() { return S().resized; }

void Screen::ReportSize(int w, int h) {
    auto& s = S();
    // An unchanged size returns here, so listeners hear of real changes only.
    if (w <= 0 || h <= 0 || (w == s.width && h == s.height)) return;
    s.width = w;
    s.height = h;
    if (s.orientation != ScreenOrientation::AutoRotation) {
        bool land = w > h;
        // The size wins over a fixed orientation on the other axis: 1280 x 720 under Portrait
        // becomes LandscapeLeft, while LandscapeRight stays.
        if (land != IsLandscape(s.orientation)) s.orientation = land ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    // Raised last, so listeners that read Screen see the new size and orientation.
    s.resized.Invoke(w, h);
}

void Screen::ReportSafeArea(Rect area) {
    auto& s = S();
    s.safeAreaSet = true;
    s.safeArea = area;
}

void Screen::ReportResolutions(std::vector<Resolution> modes) {
    // Ordered by pixel count, then refresh rate: 1280 x 720 (921600 pixels) comes before 1920 x
    // 1080 (2073600).
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return a.width * a.height != b.width * b.height ? a.width * a.height < b.width * b.height : a.refreshRate < b.refreshRate;
    });
    // An empty report keeps the modes already known.
    if (!modes.empty()) S().modes = std::move(modes);
}

void Screen::ReportDpi(float value) {
    if (value > 0) S().dpi = value;
}

std::optional<Resolution> Screen::TakeRequestedResolution() {
    auto r = S().requested;
    S().requested.reset();
    return r;
}

void Screen::SetPlatformControlled(bool controlled) { S().platformControlled = controlled; }

std::vector<std::string> QualitySettings::names() { return QualityNames(); }
int QualitySettings::GetQualityLevel() { return S().qualityLevel; }
void QualitySettings::SetQualityLevel(int index, bool) {
    // Six names give levels 0 to 5, so 9 becomes 5 and -1 becomes 0.
    S().qualityLevel = std::clamp(index, 0, static_cast<int>(QualityNames().size()) - 1);
}
int QualitySettings::vSyncCount() { return S().vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { S().vSyncCount = std::clamp(count, 0, 4); }

}  // namespace engine
