#pragma once
// An interface text: a font (none: the default face), a size in canvas units, alignment in its
// rectangle, wrapping, and rich-text colour, bold and size markup. Its preferred size is the
// size of the text laid out without wrapping (or wrapped at its width, for the height).
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Graphic.h"
#include "engine/render/RichText.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
    ENGINE_COMPONENT(Text)

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;

    const std::shared_ptr<Font>& activeFont() const;  // `font`, or the default face
    // Lays the text out as drawn at `pixelsPerUnit` glyph pixels per unit (box-relative).
    TextLayout Layout(float pixelsPerUnit, bool wrapped) const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Populate(RenderContext& context, const Affine& local) override;
    void Reflect(Reflector& r) override;

private:
    float CanvasScale() const;
    mutable std::shared_ptr<Font> fallbackFont;
};

}  // namespace engine
