#pragma once
// A minimal PNG writer (8-bit RGBA, no interlace) and the small canvas the generator draws on.
// The same pixels always give the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace starcue::content {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
public:
    Canvas(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height) {}

    int width() const { return w; }
    int height() const { return h; }
    // Pixel coordinates from the top-left; outside is ignored. Colours are blended over.
    void Blend(int x, int y, Rgba colour);
    void FillRect(int x, int y, int width, int height, Rgba colour);
    void FillEllipse(float cx, float cy, float rx, float ry, Rgba colour);
    // A thick straight stroke with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgba colour);
    void FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba colour);

    // The PNG file bytes.
    std::vector<uint8_t> EncodePng() const;

private:
    int w, h;
    std::vector<Rgba> pixels;
};

}  // namespace starcue::content
