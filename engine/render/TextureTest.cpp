/*
 * Encodes small pictures in memory with SDL_image and feeds them, whole or altered, to the texture
 * loaders. The tests cover row order, the size caps, failed loads that must leave an existing
 * texture alone, and version changes. The last test covers the rectangle, bounds and clipping of
 * sprites cut from a texture.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Encodes a 16 x 16 picture of 8 x 8 squares: red, green on the top row; blue, white below
// (other sizes: the same colours in 8 x 8 squares).
std::vector<uint8_t> Encode(bool jpeg, int width = 16, int height = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto rgba = [&](uint8_t r, uint8_t g, uint8_t b) { return SDL_MapRGBA(s->format, r, g, b, 255); };
    const Uint32 colours[4] = {rgba(255, 0, 0), rgba(0, 255, 0), rgba(0, 0, 255), rgba(255, 255, 255)};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        // The row of squares picks the pair and the column picks within it: x 12, y 3 gives index
        // 1, green; x 12, y 12 gives 3, white.
        for (int x = 0; x < width; ++x) row[x] = colours[(y / 8) % 2 * 2 + x / 8 % 2];
    }
    // The memory stream cannot grow, so the buffer is sized for the raw pixels plus 64 KiB for the
    // format's own data.
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4 + (1 << 16));
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 keeps the stream open after saving, as its position is still needed to learn the
    // encoded length.
    if (jpeg) IMG_SaveJPG_RW(s, rw, 0, 100);
    else IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

TEST(Texture, DecodesPngAndJpegWithRowsFromTheBottom) {
    for (bool jpeg : {false, true}) {
        auto bytes = Encode(jpeg);
        ASSERT_FALSE(bytes.empty());
        auto t = Texture::FromImage(bytes, "pic");
        ASSERT_NE(t, nullptr) << (jpeg ? "jpeg" : "png");
        EXPECT_EQ(t->width(), 16);
        EXPECT_EQ(t->height(), 16);
        // JPEG is lossy, so its colours only come close; PNG must match almost exactly.
        const float tolerance = jpeg ? 0.1f : 0.001f;
        // In a picture 16 high, y 12 from the bottom is row 3 from the top, in the red square, and
        // y 3 is row 12, in the white one. Without the flip, (3, 12) would read blue. Both points
        // lie well inside their squares, away from blurred edges.
        Color topLeft = t->GetPixel(3, 12), bottomRight = t->GetPixel(12, 3);
        EXPECT_NEAR(topLeft.r, 1.f, tolerance);
        EXPECT_NEAR(topLeft.g, 0.f, tolerance);
        EXPECT_NEAR(bottomRight.b, 1.f, tolerance);
        EXPECT_NEAR(bottomRight.r, 1.f, tolerance);
    }
}

TEST(Texture, PicturesBeyondTheSizeCapAreRefusedBeforeDecoding) {
    struct Case { const char* what; std::vector<uint8_t> bytes; bool loads; };
    auto claiming = [](unsigned w, unsigned h) {
        // A small PNG whose header claims another size: what a hostile file does.
        auto png = Encode(false);
        // A PNG stores its width at byte 16 and its height at byte 20, most significant byte
        // first, so i = 0 writes the top 8 bits.
        for (int i = 0; i < 4; ++i) {
            png[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
            png[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
        }
        return png;
    };
    // The cases fail at different steps: 8193 breaks the side limit, 4097 x 4097 only the pixel
    // total, and 4 x 4 is within both caps, so it is refused only at decoding or at the size
    // comparison after it.
    const Case cases[] = {
        {"png at the side limit", Encode(false, Texture::kMaxSide, 2), true},
        {"png one past the side limit", Encode(false, Texture::kMaxSide + 1, 2), false},
        {"jpeg one past the side limit", Encode(true, 2, Texture::kMaxSide + 1), false},
        {"header claiming 20000 x 15000", claiming(20000, 15000), false},
        {"header claiming 4097 x 4097", claiming(4097, 4097), false},
        {"header claiming 4 x 4 of a 16 x 16 picture", claiming(4, 4), false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto t = Texture::FromImage(c.bytes, "big");
        EXPECT_EQ(t != nullptr, c.loads) << c.what;
        // The error must be logged exactly when no texture is returned, so a silent failure or a
        // false alarm fails the test too.
        EXPECT_EQ(log.Contains(LogLevel::Error, "cannot decode image big"), !c.loads) << c.what;
    }
    LogCapture log;
    Texture::FromImage(claiming(20000, 15000), "huge");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "too large (20000 x 15000 pixels"));
}

TEST(Texture, BadBytesGiveNoTextureAndKeepAnExistingOne) {
    LogCapture log;
    const std::vector<uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_EQ(Texture::FromImage(garbage, "broken"), nullptr);
    EXPECT_EQ(Texture::FromImage({}, "empty"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
    auto png = Encode(false);
    // Half the file still has a whole header, so it gets past the header check and fails in the
    // decoder, unlike the garbage bytes.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    EXPECT_EQ(Texture::FromImage(truncated, "cut"), nullptr);

    // A distinct size and colour show that the failed load changed neither.
    auto t = Texture::Create(3, 3, Color::green());
    EXPECT_FALSE(t->LoadImage(garbage));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixel(1, 1), Color::green());
    EXPECT_EQ(Texture::FromFile("/nonexistent.png"), nullptr);
}

TEST(Texture, LoadImageReplacesContentAndBumpsTheVersion) {
    auto t = Texture::Create(1, 1);
    unsigned v = t->version();
    ASSERT_TRUE(t->LoadImage(Encode(false)));
    EXPECT_EQ(t->width(), 16);
    // LoadImage calls Apply itself, so the version rises without a call from the test.
    EXPECT_GT(t->version(), v);
}

TEST(Sprite, RectanglePivotAndUnitsGiveItsBounds) {
    auto tex = Texture::Create(256, 512);
    // An atlas frame at y 100 (from the top), 50 high, lands at 512 - 100 - 50 from the bottom.
    auto s = Sprite::Create(tex, {10, 362, 40, 50}, {0.5f, 0.f}, 100.f);
    EXPECT_FLOAT_EQ(s->rect().y, 362.f);
    Bounds b = s->bounds();
    // At 100 pixels per unit the 50-pixel height is 0.5 units, all above the pivot; half the
    // 40-pixel width lies to its left, giving -0.2.
    EXPECT_FLOAT_EQ(b.min().y, 0.f) << "pivot at the bottom centre";
    EXPECT_FLOAT_EQ(b.max().y, 0.5f);
    EXPECT_FLOAT_EQ(b.min().x, -0.2f);
    EXPECT_NEAR(s->uv().y, 362.f / 512.f, 1e-6f);

    LogCapture log;
    auto clipped = Sprite::Create(tex, {200, 0, 100, 10});
    // The rectangle starts at 200 and asks for 100, but the texture ends at 256, so 56 remain; the
    // clipping is logged as a warning and still gives a sprite.
    EXPECT_FLOAT_EQ(clipped->rect().width, 56.f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside texture"));
}

}  // namespace
}  // namespace engine
