#pragma once
// A typeface from a font file (TrueType or OpenType, collections by face index). Glyphs the font
// lacks are taken from its fallbacks; every font falls back to the CJK face last, so Japanese,
// Korean and Chinese text shows in any font. Fonts by language pick a face that covers the
// language's script.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct FontMetrics {
    int ascent = 0;      // pixels above the baseline
    int descent = 0;     // pixels below (positive)
    int lineHeight = 0;  // recommended distance between baselines
};

class Font : public Object, public std::enable_shared_from_this<Font> {
public:
    Font();
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // None (and a logged error) when the file cannot be opened as a font.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& path, int faceIndex = 0);
    // A font file held in memory (read from a bundle or the packaged resources); `source` names
    // where it came from and stands for its path. None when the bytes are not a font: logged,
    // or told in `error` when that is given.
    static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, std::string source, int faceIndex = 0,
                                           std::string* error = nullptr);
    // The default interface face (a sans serif with Latin, Greek, Cyrillic and Vietnamese).
    static std::shared_ptr<Font> Default();
    // A face for a language code ("en", "ja", "ko", "zh-CN", ...).
    static std::shared_ptr<Font> ForLanguage(std::string_view languageCode);
    // A built-in face by file name, as the game names platform fonts ("Arial.ttf"): the default.
    static std::shared_ptr<Font> GetBuiltin(std::string_view fileName);
    // Where the system fonts are looked up (a folder searched recursively); tests and ports set it.
    static void SetSystemFontFolder(std::filesystem::path folder);

    std::vector<std::shared_ptr<Font>> fallbacks;  // searched in order before the CJK face

    const std::filesystem::path& path() const { return file; }  // or where the bytes came from
    int faceIndex() const { return face; }
    bool HasGlyph(char32_t codepoint) const;
    // The font (this or a fallback) that draws the character; this when none has it.
    const Font* FontFor(char32_t codepoint) const;
    FontMetrics Metrics(int pixelSize, bool bold = false) const;
    // Advance width of a run in pixels.
    int MeasureWidth(std::string_view utf8, int pixelSize, bool bold = false, bool italic = false) const;

    // Engine side: the opened face at a size (a TTF_Font*); none when unavailable.
    void* Handle(int pixelSize, bool bold, bool italic) const;

    const char* TypeName() const override { return "Font"; }

private:
    static std::shared_ptr<Font> Open(const std::filesystem::path& path, std::vector<std::uint8_t> bytes, int faceIndex,
                                      std::string* error);
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::filesystem::path file;
    int face = 0;
    bool isCjk = false;
};

// One character of UTF-8 text at `index`, which moves past it; bad bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& index);

}  // namespace engine
