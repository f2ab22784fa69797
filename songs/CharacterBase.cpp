/*
 * Normalizes authored singer text, byte by byte, and maps the result to a type number: known words
 * first, then integers, with 0 for the rest.
 */
#include "songs/CharacterBase.h"

#include <cctype>
#include <charconv>

namespace starcue {

namespace {

std::string Trimmed(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string CharacterBase::GetCharacterName(std::string_view text) { return Lower(Trimmed(text)); }

int CharacterBase::GetCharacterType(std::string_view text) {
    std::string key = GetCharacterName(text);
    if (key == "gf" || key == "girlfriend") return 2;
    if (key == "dad" || key == "opponent") return 1;
    int value = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (!key.empty() && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, value);
    // The number must fill the whole text: "+2" gives 2, while "2x" and a value too large for int
    // give 0.
    if (error == std::errc() && end == last && first != last) return value;
    return 0;
}

}  // namespace starcue
