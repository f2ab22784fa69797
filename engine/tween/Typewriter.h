#pragma once
// Typewriter text: reveals a rich text one visible character at a time. Rich-text tags
// (<b>, </b>, <i>, <color=#RRGGBB>, <#RRGGBB>, </color>, <size=..>, </size> and the other common
// ones) are never cut: they come whole, with the character after them, and the tags right after
// the last shown character come with it, so a closing tag appears together with its text.
// Characters are UTF-8 code points; a '<' that does not open a known tag is an ordinary character.
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {

// Number of characters a reader sees (tags left out).
int CountVisibleCharacters(std::string_view richText);

// The leading part of `richText` that shows `visibleCount` characters; "" for 0 and the whole
// text from the visible count on.
std::string RichTextPrefix(std::string_view richText, int visibleCount);

// A tween that writes the growing prefix of `text` through `setter`, from nothing to the whole
// text over `duration`, calling the setter only when the shown text changes. Its ease paces the
// characters (SetEase(Ease::Linear) for an even pace). Set a target (the text component) so it
// stops when that dies.
Tween TweenText(std::function<void(const std::string&)> setter, std::string text, float duration);

}  // namespace engine
