#pragma once
// The picture a video player outputs: RGBA8 pixels, rows from the top, `width * 4` bytes each.
// The version goes up with every new frame, so a renderer uploads it only when it changed.
#include <cstdint>
#include <vector>

namespace engine {

struct VideoFrameBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
    uint64_t version = 0;

    // Pixel (x, y) as 0xRRGGBBAA; 0 outside the picture.
    uint32_t PixelAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }
};

}  // namespace engine
