/*
 * Turns PNG and JPEG bytes into RGBA rows and gives pixel access to them. The loading functions
 * all pass through Decode, which reads the size from the header, applies the caps, lets SDL_image
 * decode and then copies the rows out. Rows are stored top first while pixel coordinates count
 * from the bottom, so GetPixel and SetPixel flip y. Only LoadImage raises the version by itself;
 * after SetPixel the caller must call Apply.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// The first byte is the most significant: 0x01 0x00 gives 256. The caller must have checked that n
// bytes are there, and n may not exceed 4 or the top bytes are shifted out.
unsigned BigEndian(const uint8_t* p, int n) {
    unsigned v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

struct PictureHeader {
    const char* type = nullptr;  // SDL_image's name of the format; none when not PNG or JPEG
    unsigned width = 0, height = 0;
};

// Format and size from the first bytes, so that nothing is decoded before the size is known.
PictureHeader ReadHeader(std::span<const uint8_t> b) {
    PictureHeader h;
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length and type (4 each) and the width and
    // height (4 each), so the reads below stay in range.
    if (b.size() >= 24 && std::equal(kPng, kPng + 8, b.begin()) && std::memcmp(&b[12], "IHDR", 4) == 0) {
        h.type = "PNG";
        h.width = BigEndian(&b[16], 4);
        h.height = BigEndian(&b[20], 4);
        return h;
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return h;
    // JPEG: walk the segments up to the frame header (SOF0..SOF15, less DHT, JPG and DAC).
    size_t at = 2;
    // Four bytes hold a marker and its length. Running out of bytes leaves the type null, which
    // Decode reports as not a picture.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return h;
        uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Steps one byte only, as the second 0xFF may itself begin the marker.
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return h;  // end, or scan data before any frame header
        size_t length = BigEndian(&b[at + 2], 2);
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The frame header holds length (2), precision (1), height (2) and width (2), at least
            // 7 bytes; with the 2-byte marker, the width ends at offset 9. Height comes before
            // width.
            if (length < 7 || at + 9 > b.size()) return h;
            h.type = "JPG";
            h.height = BigEndian(&b[at + 5], 2);
            h.width = BigEndian(&b[at + 7], 2);
            return h;
        }
        if (length < 2) return h;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return h;
}

// Decodes into RGBA rows, top first. False on anything that is not a readable picture.
bool Decode(std::span<const uint8_t> bytes, int& w, int& h, std::vector<uint8_t>& out, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes";
        return false;
    }
    const PictureHeader header = ReadHeader(bytes);
    if (!header.type) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    // Both limits are needed: 4097 x 4097 passes the side limit, but its 16785409 pixels exceed
    // the 16777216 allowed. The product is taken in 64 bits so that it cannot wrap.
    if (header.width > static_cast<unsigned>(Texture::kMaxSide) || header.height > static_cast<unsigned>(Texture::kMaxSide) ||
        static_cast<uint64_t>(header.width) * header.height > static_cast<uint64_t>(Texture::kMaxPixels)) {
        error = "picture too large (" + std::to_string(header.width) + " x " + std::to_string(header.height) +
                " pixels; at most " + std::to_string(Texture::kMaxSide) + " on a side and " +
                std::to_string(Texture::kMaxPixels / (1024 * 1024)) + " M pixels)";
        return false;
    }
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "file too large";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL_image close the stream, on failure too, so it must not be closed here.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, header.type);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // The caps were checked against the header alone; requiring the same size here makes them hold
    // for the decoded picture too.
    if (loaded->w != static_cast<int>(header.width) || loaded->h != static_cast<int>(header.height)) {
        SDL_FreeSurface(loaded);
        error = "picture size does not match its header";
        return false;
    }
    // RGBA32 means the byte order R, G, B, A in memory on any platform, which the stored pixels
    // rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    for (int row = 0; row < h; ++row) {
        // Copied row by row because the surface's pitch may be wider than w * 4 bytes, while the
        // output has no padding.
        std::memcpy(out.data() + static_cast<size_t>(row) * w * 4, static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    auto t = std::make_shared<Texture>();
    // Negative sizes become 0 and give a texture with no pixels, which GetPixel reads as clear.
    t->w = std::max(width, 0);
    t->h = std::max(height, 0);
    t->data.resize(static_cast<size_t>(t->w) * t->h * 4);
    uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < t->data.size(); i += 4) std::memcpy(&t->data[i], px, 4);
    return t;
}

std::shared_ptr<Texture> Texture::FromImage(std::span<const uint8_t> bytes, std::string textureName) {
    auto t = std::make_shared<Texture>();
    std::string error;
    if (!Decode(bytes, t->w, t->h, t->data, error)) {
        Log::Error("cannot decode image " + textureName + ": " + error);
        return nullptr;
    }
    t->name = std::move(textureName);
    return t;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& path) {
    // The limit of picture assets; the decoded size is capped again when it is read.
    constexpr std::uintmax_t kMaxFileBytes = 64ull << 20;
    std::error_code ec;
    // A size that cannot be read is not an error yet: the open below fails for a missing file and
    // logs it.
    if (auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxFileBytes) {
        Log::Error("cannot open image " + path.string() + ": " + std::to_string(size) + " bytes is more than 64 MiB");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot open image " + path.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = FromImage(bytes, path.stem().string());
    return t;
}

std::shared_ptr<Texture> Texture::DecodeImage(std::span<const uint8_t> bytes, std::string textureName, std::string& error) {
    auto t = std::make_shared<Texture>();
    if (!Decode(bytes, t->w, t->h, t->data, error)) return nullptr;
    t->name = std::move(textureName);
    return t;
}

void Texture::PrepareDecoders() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

bool Texture::LoadImage(std::span<const uint8_t> bytes) {
    int nw = 0, nh = 0;
    std::vector<uint8_t> decoded;
    std::string error;
    // Decodes into locals, so that a failure leaves the current size and pixels untouched.
    if (!Decode(bytes, nw, nh, decoded, error)) {
        Log::Error("cannot decode image into " + name + ": " + error);
        return false;
    }
    w = nw;
    h = nh;
    data = std::move(decoded);
    Apply();
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    if (w == 0 || h == 0) return Color::clear();
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    // Flips y to the stored row: in a picture 16 high, y 12 is row 3.
    const uint8_t* p = &data[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    // Writes outside are dropped, whereas GetPixel clamps reads to the edge.
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &data[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace engine
