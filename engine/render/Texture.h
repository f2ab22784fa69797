#pragma once
// A picture in memory: RGBA pixels decoded from PNG or JPEG bytes, or made by code. Backends
// upload it when its version changes. Pixel coordinates count from the bottom-left corner, as
// sprites and texture rectangles do.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture : public Object, public std::enable_shared_from_this<Texture> {
public:
    // Decoded pictures are capped, as a small file can claim a huge size: at most 8192 pixels
    // on a side and 16 M pixels (4096 x 4096, 64 MiB of RGBA) in all. Larger ones are refused
    // before anything is decoded.
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 4096 * 4096;

    // A texture of one colour.
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::white());
    // Decodes PNG or JPEG bytes; none (and a logged error naming `name`) when they are not such a
    // picture or it is beyond the cap.
    static std::shared_ptr<Texture> FromImage(std::span<const uint8_t> bytes, std::string name = "texture");
    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& path);
    // The same without logging: none, with `error` saying why. Safe off the main thread once
    // PrepareDecoders ran.
    static std::shared_ptr<Texture> DecodeImage(std::span<const uint8_t> bytes, std::string name, std::string& error);
    // Starts the picture decoders; call on the main thread before decoding elsewhere.
    static void PrepareDecoders();

    // Replaces size and pixels with the decoded picture; false (texture unchanged) on bad bytes.
    bool LoadImage(std::span<const uint8_t> bytes);

    int width() const { return w; }
    int height() const { return h; }
    Color GetPixel(int x, int y) const;  // outside: clamped to the edge
    void SetPixel(int x, int y, Color c);
    // Raw RGBA bytes, top row first (as picture files store them).
    const std::vector<uint8_t>& pixels() const { return data; }
    std::vector<uint8_t>& mutablePixels() { return data; }
    // Marks pixel changes as done so backends upload them again.
    void Apply() { ++changeCount; }
    unsigned version() const { return changeCount; }

    FilterMode filterMode = FilterMode::Bilinear;

    const char* TypeName() const override { return "Texture"; }

private:
    int w = 0, h = 0;
    std::vector<uint8_t> data;
    unsigned changeCount = 1;
};

}  // namespace engine
