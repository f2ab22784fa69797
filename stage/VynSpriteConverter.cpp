/*
 * Turns an atlas text into sprites and shows them one after another. ConvertFrames does the
 * reading, Convert keeps only the sprites, and the Play routine started by Start assigns them to
 * the renderer. Faults have two grades: an unreadable number gives up the whole atlas, while a
 * frame outside the texture costs only that frame.
 */
#include "stage/VynSpriteConverter.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "foundation/Logger.h"

namespace starcue {

namespace {

// Invariant-culture reading: a point as decimal separator, optional sign and exponent,
// surrounding blanks allowed. Not-a-number and infinities are refused.
std::optional<float> ParseNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so "+12" would be refused if the plus
    // stayed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check refuses trailing text, so "12px" is no number and not 12.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    // A value can be finite as a double and still too large for a float, such as 1e39, so the
    // check is made again after narrowing.
    float narrowed = static_cast<float>(value);
    if (!std::isfinite(narrowed)) return std::nullopt;
    return narrowed;
}

// Whole pixels, truncated towards zero; far-off values share the end of the range.
long long WholePart(float value) {
    // Converting a floating value beyond the range of long long is undefined, so the limits are
    // applied before the cast. Within them 12.9 gives 12 and -0.5 gives 0.
    double t = std::trunc(static_cast<double>(value));
    if (t > 9e18) return 9000000000000000000LL;
    if (t < -9e18) return -9000000000000000000LL;
    return static_cast<long long>(t);
}

}  // namespace

std::string VynSpriteConverter::GetAttribute(const engine::XmlElement& element, std::string_view attribute,
                                             std::string_view defaultValue) {
    return element.HasAttribute(attribute) ? element.Attribute(attribute) : std::string(defaultValue);
}

std::optional<float> VynSpriteConverter::GetFloatAttribute(const engine::XmlElement& element,
                                                           std::string_view attribute, float defaultValue) {
    // Only an absent attribute takes the default. One that is present but empty is read as a
    // number and gives none.
    if (!element.HasAttribute(attribute)) return defaultValue;
    return ParseNumber(element.Attribute(attribute));
}

bool VynSpriteConverter::HasAttribute(const engine::XmlElement& element, std::string_view attribute) {
    return element.HasAttribute(attribute);
}

std::vector<AtlasFrame> VynSpriteConverter::ConvertFrames(const std::shared_ptr<engine::Texture>& atlasTexture,
                                                         std::string_view atlasText, std::string_view source) {
    std::vector<AtlasFrame> frames;
    if (!atlasTexture) {
        engine::Log::Error(std::string(source) + ": no texture for the atlas");
        return frames;
    }
    engine::XmlDocument document = engine::XmlDocument::Parse(atlasText, source);
    if (document.IsEmpty()) return frames;  // the parser logged why
    std::unordered_set<std::string> seen;
    for (const engine::XmlElement& element : document.Select("//SubTexture")) {
        std::string frameName = GetAttribute(element, "name");
        auto x = GetFloatAttribute(element, "x");
        auto y = GetFloatAttribute(element, "y");
        Logger::Log(frameName);
        if (!x || !y) {
            engine::Log::Error(std::string(source) + ": frame \"" + frameName + "\" has a position that is not a number");
            // The frames gathered so far are dropped as well, so a caller gets no half-read atlas.
            return {};
        }
        // Positions are compared by whole pixels: x 12.2 and 12.9 at y 30 both give "12-30", and
        // the later frame is dropped. This happens before its size is read, so a bad size in a
        // repeated frame does no harm.
        std::string key = std::to_string(WholePart(*x)) + "-" + std::to_string(WholePart(*y));
        if (seen.count(key)) continue;
        auto width = GetFloatAttribute(element, "width");
        auto height = GetFloatAttribute(element, "height");
        if (!width || !height) {
            engine::Log::Error(std::string(source) + ": frame \"" + frameName + "\" has a size that is not a number");
            return {};
        }
        // A sprite can only show pixels of its texture: a frame reaching outside it is a broken
        // atlas (or one made for another picture), and is left out rather than drawn garbled.
        const float textureWidth = static_cast<float>(atlasTexture->width());
        const float textureHeight = static_cast<float>(atlasTexture->height());
        // A frame may touch the edge: x 48 and width 16 fit a texture 64 wide. A missing width or
        // height reads as 0 and passes too.
        if (*x < 0.f || *y < 0.f || *width < 0.f || *height < 0.f || *x + *width > textureWidth ||
            *y + *height > textureHeight) {
            engine::Log::Warning(std::string(source) + ": frame \"" + frameName + "\" lies outside its " +
                                 std::to_string(atlasTexture->width()) + " x " + std::to_string(atlasTexture->height()) +
                                 " texture and is skipped");
            continue;
        }
        // The position is marked only once the frame is accepted, so a skipped frame does not
        // block a later valid one at the same place.
        seen.insert(key);
        // The atlas counts y from the top and the sprite's rectangle from the bottom. In a texture
        // 128 high, a frame at y 0 with height 32 gets bottom 96.
        float bottom = static_cast<float>(atlasTexture->height()) - *y - *height;
        auto sprite = engine::Sprite::Create(atlasTexture, engine::Rect{*x, bottom, *width, *height}, {0.5f, 0.f}, 100.f);
        // The name is copied here because the next line moves it away.
        sprite->name = frameName;
        frames.push_back({std::move(frameName), std::move(sprite)});
    }
    return frames;
}

std::vector<std::shared_ptr<engine::Sprite>> VynSpriteConverter::Convert(
    const std::shared_ptr<engine::Texture>& atlasTexture, std::string_view atlasText) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (auto& frame : ConvertFrames(atlasTexture, atlasText)) sprites.push_back(std::move(frame.sprite));
    return sprites;
}

void VynSpriteConverter::Start() { StartCoroutine(Play()); }

engine::Routine VynSpriteConverter::Play() {
    if (!textAsset) co_return;
    std::vector<std::shared_ptr<engine::Sprite>> sprites = Convert(texture, textAsset->text());
    for (auto& sprite : sprites) {
        // The renderer is checked for every frame, since it may go away during a wait. The
        // sequence then runs on without showing anything.
        if (spriteRenderer) spriteRenderer->sprite = sprite;
        co_await engine::WaitForSeconds(animTime);
    }
}

void VynSpriteConverter::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("spriteRenderer", spriteRenderer);
    r.Field("texture", texture);
    r.Field("textAsset", textAsset);
    r.Field("animTime", animTime);
}

}  // namespace starcue
