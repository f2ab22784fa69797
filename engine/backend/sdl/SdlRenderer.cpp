/*
 * Turns a draw list into SDL calls in list order, so later commands cover earlier ones. Draw
 * clears the target, walks the commands and then sweeps its caches; Present wraps it and saves a
 * requested screenshot between drawing and showing. Uploaded textures, rasterised text and batch
 * buffers live in Caches and carry over from frame to frame. The list's origin is at the bottom
 * left and SDL's at the top left, so positions go through H - y and texture coordinates through 1
 * - v.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Clamps before scaling, so out-of-range colours saturate instead of wrapping round: 1.5 gives 255
// and 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
constexpr int kTextKeepFrames = 120;  // a text run unused this long is dropped
// Textures and the off-screen picture are kept as ARGB8888, the layout of desktop window
// surfaces, for which SDL's software renderer has its fast blending blits.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
}  // namespace

struct SdlRenderer::Caches {
    struct Uploaded {
        // The map's key is a bare address, which a new texture may reuse after the old one died.
        // The weak pointer tells the two apart without keeping the source alive.
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        FilterMode filter = FilterMode::Bilinear;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        // Value of frameCounter when the run was last drawn; the sweep at the end of Draw measures
        // its age from this.
        int lastUsed = 0;
    };
    std::map<const Texture*, Uploaded> textures;
    std::unordered_map<std::string, TextEntry> texts;
    SDL_Texture* white = nullptr;
    std::vector<uint8_t> upload;  // pixels converted for the texture being uploaded
    struct {
        SDL_Texture* texture = nullptr;
        // Points into the command list of the frame being drawn, so it means something only while
        // vertices is not empty. Draw flushes before it returns, so the pointer is never followed
        // in a later frame.
        const DrawCommand* clipOf = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    } batch;  // kept so its memory serves every frame

    ~Caches() {
        for (auto& [k, u] : textures) SDL_DestroyTexture(u.texture);
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        if (white) SDL_DestroyTexture(white);
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* r) : target(r), caches(std::make_unique<Caches>()) {}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    // Sizes below 1 are raised to 1, so a zero or negative request still gives a one-pixel
    // picture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kPixelFormat);
    if (!surface) {
        Log::Error(std::string("cannot make an off-screen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
        // No SdlRenderer owns the surface yet, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto out = std::make_unique<SdlRenderer>(r);
    out->offscreen = surface;
    out->ownsRenderer = true;
    return out;
}

SdlRenderer::~SdlRenderer() {
    caches.reset();  // textures belong to the renderer: free them first
    if (ownsRenderer && target) SDL_DestroyRenderer(target);
    // The software renderer draws into this surface, so the surface goes after the renderer. For a
    // window's renderer the pointer is null and nothing is freed.
    if (offscreen) SDL_FreeSurface(offscreen);
}

void SdlRenderer::Present(const DrawList& frame) {
    Draw(frame);
    // The shot is taken before SDL_RenderPresent, because the back buffer's content cannot be
    // relied on afterwards. The request is cleared whether or not the save worked, so a failed
    // shot is not tried again on the next frame; shotWritten keeps the result.
    if (!pendingShot.empty()) {
        shotWritten = SaveScreenshot(pendingShot);
        pendingShot.clear();
    }
    if (!offscreen) SDL_RenderPresent(target);
}

void SdlRenderer::Draw(const DrawList& frame) {
    if (!target) return;
    ++frameCounter;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(target, &outW, &outH);
    // Height used for flipping y, in the list's units. A list without a height falls back to the
    // output's pixel height.
    const float H = static_cast<float>(frame.height > 0 ? frame.height : outH);
    // The list is in screen units; a window of another pixel size (high dpi) scales it.
    if (frame.width > 0 && frame.height > 0) {
        // For example, a 720 by 1280 list in a 1440 by 2560 output gets a scale of 2 both ways,
        // and the rest of Draw can stay in list units.
        SDL_RenderSetScale(target, static_cast<float>(outW) / static_cast<float>(frame.width), static_cast<float>(outH) / H);
    }
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);

    // One white pixel stands in for a missing texture. Multiplied by a colour it gives that plain
    // colour, so untextured quads that are turned or skewed can take the same path as textured
    // ones.
    if (!caches->white) {
        caches->white = SDL_CreateTexture(target, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 px = 0xFFFFFFFFu;
        SDL_UpdateTexture(caches->white, nullptr, &px, 4);
        SDL_SetTextureBlendMode(caches->white, SDL_BLENDMODE_BLEND);
    }

    // Finds the SDL texture for a command, uploading it when needed. It falls back to the white
    // pixel when the command has no texture or SDL could not create one, so callers get a drawable
    // texture as long as the white one exists.
    auto textureFor = [&](const DrawCommand& c) -> SDL_Texture* {
        const Texture* t = frame.TextureOf(c);
        if (!t) return caches->white;
        auto& u = caches->textures[t];
        auto alive = u.source.lock();
        // Uploads again when there is no SDL texture yet, when the address now belongs to another
        // Texture, or when the pixels have a new version. Otherwise the copy from an earlier frame
        // is used as it is.
        if (!u.texture || alive.get() != t || u.version != t->version()) {
            if (u.texture) SDL_DestroyTexture(u.texture);
            u.texture = SDL_CreateTexture(target, kPixelFormat, SDL_TEXTUREACCESS_STATIC, std::max(t->width(), 1),
                                          std::max(t->height(), 1));
            if (u.texture && t->width() > 0 && t->height() > 0) {
                caches->upload.resize(t->pixels().size());
                // The source is four bytes a pixel in RGBA order, so a row is width * 4 bytes both
                // before and after the conversion.
                SDL_ConvertPixels(t->width(), t->height(), SDL_PIXELFORMAT_RGBA32, t->pixels().data(), t->width() * 4, kPixelFormat,
                                  caches->upload.data(), t->width() * 4);
                SDL_UpdateTexture(u.texture, nullptr, caches->upload.data(), t->width() * 4);
            }
            if (u.texture) SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
            u.source = frame.textures[static_cast<size_t>(c.texture)];
            u.version = t->version();
        }
        if (u.texture && u.filter != t->filterMode) {
            SDL_SetTextureScaleMode(u.texture, t->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
            u.filter = t->filterMode;
        }
        return u.texture ? u.texture : caches->white;
    };

    auto setClip = [&](const DrawCommand& c) {
        if (!c.clipped) {
            SDL_RenderSetClipRect(target, nullptr);
            return;
        }
        // SDL wants the top edge: a clip from y 100 to 150 in a height of 1280 starts at 1280 -
        // 150 = 1130.
        SDL_Rect r{static_cast<int>(std::floor(c.clip.x)), static_cast<int>(std::floor(H - c.clip.yMax())),
                   static_cast<int>(std::ceil(c.clip.width)), static_cast<int>(std::ceil(c.clip.height))};
        SDL_RenderSetClipRect(target, &r);
    };

    // Quads that share a texture and a clip are drawn by one geometry call, their colours in
    // the vertices: far fewer calls into SDL, and no texture state changes between sprites.
    auto& batch = caches->batch;
    // Two unclipped commands match whatever their clip rectangles hold, since the rectangle counts
    // only when clipped is set.
    auto sameClip = [](const DrawCommand& a, const DrawCommand& b) {
        return a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
    };
    // Draws the collected quads and empties the buffers, which keep their capacity. With nothing
    // collected it does nothing, so it can be called freely before any change of state.
    auto flush = [&] {
        if (batch.vertices.empty()) return;
        setClip(*batch.clipOf);
        // The vertices already carry the colours; a tint left on the texture by another draw would
        // be multiplied in as well.
        SDL_SetTextureColorMod(batch.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch.texture, 255);
        SDL_RenderGeometry(target, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
        batch.vertices.clear();
        batch.indices.clear();
    };
    // SDL's software renderer costs by the pixel, not by the call: a batch is no faster there,
    // its triangles are slower than a copy for turned sprites, and it rounds the edges of scaled
    // ones differently. It draws sprite by sprite; renderers on a GPU get the batches.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    const bool batchQuads = (info.flags & SDL_RENDERER_SOFTWARE) == 0;

    std::vector<SDL_Vertex> verts;
    for (const DrawCommand& c : frame.commands) {
        // Quads still waiting come earlier in the list, so they must reach the target before a
        // clear, mesh or text is drawn over them.
        if (c.kind != DrawKind::Quad) flush();
        switch (c.kind) {
            case DrawKind::Clear: {
                // Fills just the command's bounds, without blending and with full alpha, so what
                // was there before does not show through even if the colour is translucent.
                SDL_RenderSetClipRect(target, nullptr);
                SDL_Color col = ToSdl(c.color);
                SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(target, col.r, col.g, col.b, 255);
                SDL_FRect r{c.bounds.x, H - c.bounds.yMax(), c.bounds.width, c.bounds.height};
                SDL_RenderFillRectF(target, &r);
                break;
            }
            case DrawKind::Quad: {
                SDL_Color col = ToSdl(c.color);
                // Corners run bottom left, bottom right, top right, top left in the quad's own
                // frame. e0 is therefore its bottom edge and e1 its left edge, and their lengths
                // are the width and height.
                Vector2 e0 = c.quad[1] - c.quad[0], e1 = c.quad[3] - c.quad[0];
                float w = e0.magnitude(), h = e1.magnitude();
                // An edge of no length leaves nothing to draw; this break leaves the switch and
                // the loop goes on.
                if (w <= 0 || h <= 0) break;
                float dot = e0.x * e1.x + e0.y * e1.y;
                float cross = e0.x * e1.y - e0.y * e1.x;
                // The dot product is w * h times the cosine of the corner's angle, so the
                // tolerance does not depend on the quad's size. It accepts corners within about
                // 0.06 degrees of a right angle.
                bool rectangular = std::fabs(dot) <= 1e-3f * w * h;
                // A positive e0.x rules out a half turn and a positive cross product rules out
                // mirroring, so corner 0 really is the bottom left on screen.
                bool axisAligned = rectangular && std::fabs(e0.y) < 1e-4f && e0.x > 0 && cross > 0;
                if (c.texture < 0 && axisAligned) {
                    // Plain rectangles are filled directly (fast on the software renderer).
                    flush();
                    setClip(c);
                    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(target, col.r, col.g, col.b, col.a);
                    // Corner 0 is the bottom left and SDL wants the top left: with H 1280, a
                    // bottom of 200 and a height of 40 the top is 1040.
                    SDL_FRect r{c.quad[0].x, H - c.quad[0].y - h, w, h};
                    SDL_RenderFillRectF(target, &r);
                    break;
                }
                SDL_Texture* tex = textureFor(c);
                if (batchQuads) {
                    // One geometry call takes one texture and one clip, so a change of either ends
                    // the batch. Colour is no reason to end it.
                    if (!batch.vertices.empty() && (batch.texture != tex || !sameClip(*batch.clipOf, c))) flush();
                    if (batch.vertices.empty()) {
                        batch.texture = tex;
                        batch.clipOf = &c;
                    }
                    const Vector2 uvs[4] = {{c.uv.x, c.uv.y}, {c.uv.xMax(), c.uv.y}, {c.uv.xMax(), c.uv.yMax()}, {c.uv.x, c.uv.yMax()}};
                    const int first = static_cast<int>(batch.vertices.size());
                    for (int i = 0; i < 4; ++i) batch.vertices.push_back({{c.quad[i].x, H - c.quad[i].y}, col, {uvs[i].x, 1.f - uvs[i].y}});
                    // Two triangles share the diagonal from corner 0 to 2. The second quad of a
                    // batch starts at vertex 4 and adds 4, 5, 6, 4, 6, 7.
                    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + i);
                    break;
                }
                setClip(c);
                SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(tex, col.a);
                int tw = 1, th = 1;
                SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
                if (rectangular) {
                    // The region in whole texels, with its top taken from yMax: the upper half of
                    // a 64 texel high texture, y 0.5 and height 0.5, starts at row 0 and is 32
                    // rows high.
                    SDL_Rect src{static_cast<int>(std::lround(c.uv.x * tw)), static_cast<int>(std::lround((1.f - c.uv.yMax()) * th)),
                                 static_cast<int>(std::lround(c.uv.width * tw)), static_cast<int>(std::lround(c.uv.height * th))};
                    // A region that rounds to no texels falls back to the whole texture.
                    if (src.w <= 0 || src.h <= 0) src = {0, 0, tw, th};
                    Vector2 centre = (c.quad[0] + c.quad[2]) * 0.5f;
                    // SDL turns a copy about the middle of dst when no pivot is given, so dst is
                    // the unturned rectangle around the quad's centre.
                    SDL_FRect dst{centre.x - w * 0.5f, H - centre.y - h * 0.5f, w, h};
                    // SDL's angles are degrees clockwise, the list's turn is counter-clockwise
                    // with y up, hence the minus: an e0 of (1, 1) gives -45.
                    double angle = -std::atan2(e0.y, e0.x) * 180.0 / 3.14159265358979;
                    // A negative cross product means the quad is mirrored. The turn already
                    // follows e0, so flipping across it covers either axis: a sprite mirrored left
                    // to right has e0 pointing left, and a half turn plus a vertical flip gives
                    // that picture.
                    SDL_RendererFlip flip = cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
                    SDL_RenderCopyExF(target, tex, &src, &dst, angle, nullptr, flip);
                } else {
                    // A skewed quad cannot be made by a turned copy, so it goes out as two
                    // triangles. Its vertices stay white because the texture's colour and alpha
                    // mods above already hold the tint.
                    const Vector2 uvs[4] = {{c.uv.x, c.uv.y}, {c.uv.xMax(), c.uv.y}, {c.uv.xMax(), c.uv.yMax()}, {c.uv.x, c.uv.yMax()}};
                    SDL_Vertex v[4];
                    for (int i = 0; i < 4; ++i) {
                        v[i] = {{c.quad[i].x, H - c.quad[i].y}, {255, 255, 255, 255}, {uvs[i].x, 1.f - uvs[i].y}};
                    }
                    const int idx[6] = {0, 1, 2, 0, 2, 3};
                    SDL_RenderGeometry(target, tex, v, 4, idx, 6);
                }
                break;
            }
            case DrawKind::Mesh: {
                setClip(c);
                // A mesh without a texture is drawn from its vertex colours alone, and then the
                // renderer's draw blend mode set below applies instead of a texture's.
                SDL_Texture* tex = c.texture >= 0 ? textureFor(c) : nullptr;
                if (tex) {
                    SDL_SetTextureColorMod(tex, 255, 255, 255);
                    SDL_SetTextureAlphaMod(tex, 255);
                }
                verts.clear();
                for (int i = 0; i < c.vertexCount; ++i) {
                    const DrawVertex& d = frame.vertices[static_cast<size_t>(c.firstVertex + i)];
                    verts.push_back({{d.position.x, H - d.position.y}, ToSdl(d.color), {d.uv.x, 1.f - d.uv.y}});
                }
                SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
                // Without indices, each three vertices in a row form a triangle.
                SDL_RenderGeometry(target, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
                break;
            }
            case DrawKind::Text: {
                const Font* font = frame.FontOf(c);
                if (!font) break;
                setClip(c);
                // The key holds what shapes the glyphs: face, size, style and text. Colour is left
                // out because the run is rasterised in white and tinted when drawn, so a label
                // that fades or changes colour keeps its one texture.
                std::string key = font->path().string() + "#" + std::to_string(font->faceIndex()) + "#" + std::to_string(c.fontSize) +
                                  (c.bold ? "b" : "") + (c.italic ? "i" : "") + "#" + c.text;
                auto& entry = caches->texts[key];
                if (!entry.texture) {
                    auto* ttf = static_cast<TTF_Font*>(font->Handle(c.fontSize, c.bold, c.italic));
                    SDL_Surface* s = ttf ? TTF_RenderUTF8_Blended(ttf, c.text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
                    if (!s) {
                        // The lookup above has already inserted an empty entry. It is removed
                        // again, and the run is tried afresh the next time it is drawn.
                        caches->texts.erase(key);
                        break;
                    }
                    entry.texture = SDL_CreateTextureFromSurface(target, s);
                    entry.w = s->w;
                    entry.h = s->h;
                    SDL_FreeSurface(s);
                    if (!entry.texture) {
                        caches->texts.erase(key);
                        break;
                    }
                    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                }
                entry.lastUsed = frameCounter;
                SDL_Color col = ToSdl(c.color);
                SDL_SetTextureColorMod(entry.texture, col.r, col.g, col.b);
                SDL_SetTextureAlphaMod(entry.texture, col.a);
                // Glyphs at their own pixel size, from the run box's top-left.
                Vector2 topLeft = c.quad[3];
                SDL_FRect dst{topLeft.x, H - topLeft.y, static_cast<float>(entry.w), static_cast<float>(entry.h)};
                SDL_RenderCopyF(target, entry.texture, nullptr, &dst);
                break;
            }
        }
    }
    // The last quads of the list have no later command to flush them, and batch.clipOf must not
    // outlive this frame.
    flush();
    SDL_RenderSetClipRect(target, nullptr);

    // Forget textures that died and texts not shown for a while.
    for (auto it = caches->textures.begin(); it != caches->textures.end();) {
        if (it->second.source.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = caches->textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = caches->texts.begin(); it != caches->texts.end();) {
        // A run last drawn in frame 10 is still there after frame 130 and goes at the end of frame
        // 131.
        if (frameCounter - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = caches->texts.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<uint8_t> SdlRenderer::ReadPixels(int& width, int& height) const {
    width = height = 0;
    if (!target) return {};
    // Draw may have left its scale set. It is put back to 1 here, and the next Draw of a list with
    // a size sets it again.
    SDL_RenderSetScale(target, 1.f, 1.f);
    if (SDL_GetRendererOutputSize(target, &width, &height) != 0 || width <= 0 || height <= 0) return {};
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(target, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        // A failure gives sizes of 0 together with the empty result, so a caller never sees a size
        // without pixels.
        width = height = 0;
        return {};
    }
    return pixels;
}

std::string SdlRenderer::ScreenshotTargetProblem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (file.empty() || !file.has_filename()) return "no file name";
    if (fs::is_directory(file, ec)) return "it is a folder";
    fs::path folder = file.parent_path();
    // A bare file name has no parent path and is accepted, as it refers to the current folder. The
    // error_code overloads keep a failed lookup from throwing; it counts as not a folder.
    if (!folder.empty() && !fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    return {};
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
    if (std::string problem = ScreenshotTargetProblem(file); !problem.empty()) {
        Log::Error("cannot write screenshot " + file.string() + ": " + problem);
        return false;
    }
    int w = 0, h = 0;
    std::vector<uint8_t> pixels = ReadPixels(w, h);
    if (pixels.empty()) {
        Log::Error("cannot write screenshot " + file.string() + ": nothing was drawn");
        return false;
    }
    // The surface borrows this memory instead of copying it, so pixels must stay alive and
    // unresized until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(std::string("cannot save screenshot: ") + SDL_GetError());
        return false;
    }
    // The file is written next to its final name and moved in place, so no half-written picture remains.
    std::filesystem::path temp = file;
    // The suffix goes after the whole name, so shot.png becomes shot.png.part in the same folder
    // and the move does not cross file systems.
    temp += ".part";
    bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
    std::string why = ok ? "" : IMG_GetError();
    SDL_FreeSurface(s);
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, file, ec);
        if (ec) why = ec.message();
    }
    if (!why.empty() || ec) {
        std::error_code ignored;
        // Clears away a partial or unmoved file; its own error is ignored so the first reason is
        // the one logged.
        std::filesystem::remove(temp, ignored);
        Log::Error("cannot write screenshot " + file.string() + ": " + (why.empty() ? "it could not be written" : why));
        return false;
    }
    Log::Info("screenshot written to " + file.string());
    return true;
}

}  // namespace engine
