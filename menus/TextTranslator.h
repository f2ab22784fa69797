#pragma once
// Only what the music screens need so far; its own issue fills it in.
// Interface texts by id in the chosen language. With no translation tables loaded yet, every
// lookup gives the English default the caller passes.
#include <string>

namespace starcue {

class TextTranslator {
public:
    static std::string GetCurrentLanguageText(const std::string& /*textId*/, const std::string& englishDefault) {
        return englishDefault;
    }
};

}  // namespace starcue
