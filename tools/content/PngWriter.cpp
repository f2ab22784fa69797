/*
 * Draws simple shapes into an in-memory RGBA grid and turns that grid into the bytes of a PNG
 * file. Each shape walks the box around it, tests pixel centres where its outline is curved or
 * slanted, and hands the hits to Blend, which alone changes pixels and clips at the borders.
 * EncodePng then reads the grid row by row, deflates it with zlib and wraps it in chunks.
 */
#include "tools/content/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace starcue::content {

// Source-over blending with straight, not premultiplied, alpha, in integers that round down. A red
// of 200 at alpha 128 over opaque red 0 gives outA 255 and 200 * 128 / 255 = 100.
void Canvas::Blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w || y >= h || c.a == 0) return;
    Rgba& p = pixels[static_cast<size_t>(y) * w + x];
    int a = c.a, inv = 255 - a;
    int outA = a + p.a * inv / 255;
    if (outA == 0) return;
    auto mix = [&](int src, int dst) { return static_cast<uint8_t>((src * a + dst * p.a * inv / 255) / outA); };
    p = {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), static_cast<uint8_t>(outA)};
}

// The right and bottom edges are exclusive, and a zero or negative size draws nothing.
void Canvas::FillRect(int x, int y, int width, int height, Rgba c) {
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i) Blend(i, j, c);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The half moves the test to the pixel's centre. With centre 2 and radius 2 both ways,
            // pixel (0, 1) gives 0.5625 + 0.0625 and is painted, while corner (0, 0) gives 1.125
            // and is not.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.f) Blend(x, y, c);
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgba c) {
    float r = thickness / 2.f;
    int minX = static_cast<int>(std::floor(std::min(x0, x1) - r)), maxX = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int minY = static_cast<int>(std::floor(std::min(y0, y1) - r)), maxY = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    float vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // t is the nearest point along the stroke, 0 at its start and 1 at its end. The clamp
            // makes the round ends, since pixels past an end are measured from that end point. A
            // stroke of no length has t = 0 and becomes a dot.
            float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.f, 1.f) : 0.f;
            float dx = px - t * vx, dy = py - t * vy;
            if (dx * dx + dy * dy <= r * r) Blend(x, y, c);
        }
    }
}

void Canvas::FillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    int minX = static_cast<int>(std::floor(std::min({x0, x1, x2}))), maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    int minY = static_cast<int>(std::floor(std::min({y0, y1, y2}))), maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float e0 = edge(x0, y0, x1, y1, px, py), e1 = edge(x1, y1, x2, y2, px, py), e2 = edge(x2, y2, x0, y0, px, py);
            // Accepting all signs alike lets the corners come in either winding order. A centre
            // exactly on an edge counts as inside, so two triangles sharing that edge both blend
            // there.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) Blend(x, y, c);
        }
    }
}

namespace {

// PNG stores integers with the highest byte first: 600 becomes 0, 0, 2, 88.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, but the checksum covers type and data. The start is kept as an
// index because the inserts may move the vector's memory.
void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> Canvas::EncodePng() const {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < w; ++x) {
            const Rgba& p = pixels[static_cast<size_t>(y) * w + x];
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    // zlib needs room for the worst case up front. compress2 then sets size to the bytes really
    // used, and the resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("deflate failed");
    packed.resize(size);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(w));
    PutU32(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace starcue::content
