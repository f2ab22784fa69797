/*
 * Opens font files through SDL_ttf and answers which face draws a character, how wide a run is and
 * what its line metrics are. FromFile and FromBytes both end in Open, which proves that the font
 * opens before handing it out; Handle then opens further sizes and styles on demand and keeps them
 * until the font dies. Default, ForLanguage and the last step of FontFor share the faces cached in
 * FontLibrary, which SetSystemFontFolder empties. Measuring and glyph queries go through Handle,
 * so they yield zeros or false when a face cannot be opened.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kProbeSize = 16;

// Per-world font state: the system font folder and the faces opened from it.
struct FontLibrary final : FrameSystem {
    std::filesystem::path folder = "/usr/share/fonts";
    std::shared_ptr<Font> defaultFace;
    std::map<int, std::shared_ptr<Font>> cjkFaces;  // by face index
    bool reportedMissing = false;

    // Tries the known relative paths first, as they cost one check each, and walks the whole
    // folder for the file name only when they fail. The error_code overloads keep a missing folder
    // from throwing; the result is then an empty path, which callers test for.
    std::filesystem::path Locate(const std::vector<std::string>& relative, const std::string& fileName) {
        std::error_code ec;
        for (auto& r : relative) {
            auto p = folder / r;
            if (std::filesystem::exists(p, ec)) return p;
        }
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->path().filename() == fileName) return it->path();
        }
        return {};
    }
};

FontLibrary& Library() { return Engine::System<FontLibrary>(); }

bool EnsureTtf() {
    // SDL_ttf must be running before a face is opened. A failed start is not remembered, so the
    // next font opened tries again.
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<Font> CjkFace(int index) {
    auto& lib = Library();
    auto it = lib.cjkFaces.find(index);
    if (it != lib.cjkFaces.end()) return it->second;
    auto path = lib.Locate({"opentype/noto/NotoSansCJK-Regular.ttc", "truetype/noto/NotoSansCJK-Regular.ttc"}, "NotoSansCJK-Regular.ttc");
    std::shared_ptr<Font> f = path.empty() ? nullptr : Font::FromFile(path, index);
    // A failure is stored too, as null, so a missing CJK file costs one folder search per index
    // and not one per character looked up.
    lib.cjkFaces[index] = f;
    return f;
}

// Decodes one UTF-8 character at `i`; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
    // lead. The caller must pass i below s.size().
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        // Bad input moves on by a single byte, so decoding picks up again at the next valid lead
        // byte and a loop over the text always ends.
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes C1 and ends as
        // U+3042.
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}
}  // namespace

struct Font::Impl {
    std::map<int, TTF_Font*> faces;  // by size * 4 + style
    // SDL reads this buffer in place, so it must stay unchanged while faces are open. The
    // destructor body closes the faces before the members are destroyed.
    std::vector<std::uint8_t> bytes;  // a font held in memory; empty for one read from its file
    ~Impl() {
        for (auto& [k, f] : faces) TTF_CloseFont(f);
    }
    TTF_Font* Open(const std::filesystem::path& file, int pixelSize, int face) const {
        if (bytes.empty()) return TTF_OpenFontIndex(file.c_str(), pixelSize, face);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands the stream over to SDL_ttf, which closes it with the font, or at once if
        // opening fails.
        return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face) : nullptr;
    }
};

Font::Font() : impl(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& path, int faceIndex) {
    return Open(path, {}, faceIndex, nullptr);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string source, int faceIndex, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        else Log::Error("cannot open font " + source + ": no bytes");
        return nullptr;
    }
    return Open(source, std::move(bytes), faceIndex, error);
}

std::shared_ptr<Font> Font::Open(const std::filesystem::path& path, std::vector<std::uint8_t> bytes, int faceIndex,
                                 std::string* error) {
    if (!EnsureTtf()) return nullptr;
    auto f = std::make_shared<Font>();
    f->impl->bytes = std::move(bytes);
    // Opening one small size shows that the data is a font and that the face index exists.
    TTF_Font* probe = f->impl->Open(path, kProbeSize, faceIndex);
    if (!probe) {
        if (error) *error = TTF_GetError();
        else Log::Error("cannot open font " + path.string() + ": " + TTF_GetError());
        return nullptr;
    }
    f->file = path;
    f->face = faceIndex;
    f->name = path.stem().string();
    // FontFor reads this flag to avoid looking for the CJK face from within a CJK font. For a font
    // from bytes, the source name decides it.
    f->isCjk = f->name.find("CJK") != std::string::npos;
    // Stored under the key Handle computes for the plain style, so HasGlyph reuses this face.
    f->impl->faces[kProbeSize * 4] = probe;
    return f;
}

void Font::SetSystemFontFolder(std::filesystem::path folder) {
    auto& lib = Library();
    lib.folder = std::move(folder);
    // Faces found in the old folder are dropped so that the next lookup searches the new one, and
    // a missing font can be reported again.
    lib.defaultFace.reset();
    lib.cjkFaces.clear();
    lib.reportedMissing = false;
}

std::shared_ptr<Font> Font::Default() {
    auto& lib = Library();
    if (lib.defaultFace) return lib.defaultFace;
    auto path = lib.Locate({"truetype/dejavu/DejaVuSans.ttf"}, "DejaVuSans.ttf");
    if (!path.empty()) lib.defaultFace = FromFile(path);
    if (!lib.defaultFace) lib.defaultFace = CjkFace(0);  // any face that draws
    if (!lib.defaultFace && !lib.reportedMissing) {
        lib.reportedMissing = true;
        Log::Error("no interface font found under " + lib.folder.string() + ": texts are not drawn");
    }
    return lib.defaultFace;
}

std::shared_ptr<Font> Font::ForLanguage(std::string_view code) {
    std::string c(code);
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    int cjk = -1;
    // The code must match whole or up to a dash. The Traditional Chinese codes are tested before
    // the general "zh-" prefix, which would otherwise take them: "zh-TW" gives face 3, "zh-CN"
    // face 2.
    if (c == "ja" || c.rfind("ja-", 0) == 0) cjk = 0;
    else if (c == "ko" || c.rfind("ko-", 0) == 0) cjk = 1;
    else if (c == "zh-tw" || c == "zh-hk" || c == "zh-hant") cjk = 3;
    else if (c == "zh" || c.rfind("zh-", 0) == 0) cjk = 2;
    if (cjk >= 0) {
        if (auto f = CjkFace(cjk)) return f;
    }
    return Default();
}

std::shared_ptr<Font> Font::GetBuiltin(std::string_view) { return Default(); }

void* Font::Handle(int pixelSize, bool bold, bool italic) const {
    pixelSize = std::clamp(pixelSize, 1, 512);
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // The style bits are 1 for bold and 2 for italic, so four keys per size never collide: 16
    // pixels bold is 65, and 17 pixels plain is 68.
    int key = pixelSize * 4 + style;
    auto it = impl->faces.find(key);
    if (it != impl->faces.end()) return it->second;
    TTF_Font* f = impl->Open(file, pixelSize, face);
    if (!f) return nullptr;
    TTF_SetFontStyle(f, style);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    impl->faces[key] = f;
    return f;
}

bool Font::HasGlyph(char32_t cp) const {
    auto* f = static_cast<TTF_Font*>(Handle(kProbeSize, false, false));
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

const Font* Font::FontFor(char32_t cp) const {
    // ASCII skips the glyph lookup and stays with this font.
    if (cp < 0x80 || HasGlyph(cp)) return this;
    for (auto& fb : fallbacks) {
        // Only the fallback's own glyphs count; its fallbacks are not followed.
        if (fb && fb->HasGlyph(cp)) return fb.get();
    }
    if (!isCjk) {
        for (int index : {0}) {
            auto cjk = CjkFace(index);
            // The raw pointer outlives the local shared_ptr because the library's cache also holds
            // the face.
            if (cjk && cjk->HasGlyph(cp)) return cjk.get();
        }
    }
    return this;
}

FontMetrics Font::Metrics(int pixelSize, bool bold) const {
    auto* f = static_cast<TTF_Font*>(Handle(pixelSize, bold, false));
    if (!f) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; FontMetrics wants it
    // positive.
    return {TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
}

int Font::MeasureWidth(std::string_view utf8, int pixelSize, bool bold, bool italic) const {
    auto* f = static_cast<TTF_Font*>(Handle(pixelSize, bold, italic));
    if (!f || utf8.empty()) return 0;
    // A string_view need not end in a zero byte, which the C call requires.
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Shared with the text layout: UTF-8 stepping.
char32_t DecodeUtf8(std::string_view s, size_t& i) { return NextCodepoint(s, i); }

}  // namespace engine
