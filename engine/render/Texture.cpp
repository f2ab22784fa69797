#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// Decodes into RGBA rows, top first. False on anything that is not a readable picture.
bool Decode(std::span<const uint8_t> bytes, int& w, int& h, std::vector<uint8_t>& out, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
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
    const uint8_t* p = &data[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &data[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

}  // namespace engine
