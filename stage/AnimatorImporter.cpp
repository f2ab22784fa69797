/*
 * Picks the template and the animator state for imported frame sequences, from authored settings.
 * Rule words and frame names go through the same trimming and lower-casing, then are compared by
 * substring. FindMappingKey runs the rules in list order, so that order is part of the data.
 */
#include "stage/AnimatorImporter.h"

#include <algorithm>
#include <cctype>

namespace starcue {

namespace {

std::string LowerTrimmed(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string out(text.substr(begin, end - begin));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The comma-separated parts, each lower-cased and trimmed.
std::vector<std::string> Parts(std::string_view list) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        // Always adds at least one part, even an empty one for an empty list, so callers may take
        // front() unchecked.
        parts.push_back(LowerTrimmed(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool NoneOccur(const std::string& name, std::string_view notKey) {
    // An empty list would otherwise give one empty part, which occurs in every name, and the rule
    // would reject everything.
    if (notKey.empty()) return true;
    for (const auto& part : Parts(notKey)) {
        if (name.find(part) != std::string::npos) return false;
    }
    return true;
}

}  // namespace

// Word order does not matter: the key "left, sing" matches "BF Sing LEFT0001". An empty key
// matches every name that notKey lets through.
bool MappingKey::Matches(std::string_view frameName) const {
    std::string name = LowerTrimmed(frameName);
    for (const auto& part : Parts(key)) {
        if (name.find(part) == std::string::npos) return false;
    }
    return NoneOccur(name, notKey);
}

bool MappingKey::MatchesFirst(std::string_view frameName) const {
    std::string name = LowerTrimmed(frameName);
    if (name.find(Parts(key).front()) == std::string::npos) return false;
    return NoneOccur(name, notKey);
}

void MappingKey::Reflect(engine::Reflector& r) {
    r.Field("key", key);
    r.Field("notKey", notKey);
    r.Field("mappingKey", mappingKey);
}

engine::GameObject* AnimatorImporter::GetTemplate() const {
    switch (animationType) {
        case AnimationType::SplashSkin: return splashSkinTemplate.get();
        case AnimationType::Note:
            // The tap area wins when both force flags are set.
            if (isForceTapArea) return tapAreaTemplate.get();
            if (isForceNoteLong) return noteLongTemplate.get();
            return noteTemplate.get();
        case AnimationType::Default: return isForceGameOver ? gameOverTemplate.get() : nullptr;
        default: return nullptr;
    }
}

// Two passes, so a full match late in the list beats a first-word match early in it. With the
// rules "left,miss" and then "left", the name "sing left" gets the second rule, although the first
// word of the first rule occurs too. The result points into mappingKeys and holds only while that
// list is unchanged; null means no rule fits.
const MappingKey* AnimatorImporter::FindMappingKey(std::string_view frameSequenceName) const {
    for (const auto& rule : mappingKeys) {
        if (rule.Matches(frameSequenceName)) return &rule;
    }
    for (const auto& rule : mappingKeys) {
        if (rule.MatchesFirst(frameSequenceName)) return &rule;
    }
    return nullptr;
}

void AnimatorImporter::Reflect(engine::Reflector& r) {
    r.Field("gameOverTemplate", gameOverTemplate);
    r.Field("noteTemplate", noteTemplate);
    r.Field("noteLongTemplate", noteLongTemplate);
    r.Field("tapAreaTemplate", tapAreaTemplate);
    r.Field("splashSkinTemplate", splashSkinTemplate);
    r.Field("characterKeywords", characterKeywords);
    r.Field("mappingKeys", mappingKeys);
    r.Field("animatorToCharacterJsonMapping", animatorToCharacterJsonMapping);
    r.Field("idleStateName", idleStateName);
    r.Field("idleXmlFilter", idleXmlFilter);
    r.Field("isKeepOtherAnim", isKeepOtherAnim);
    r.Field("isStripAnim", isStripAnim);
    r.Field("stripAnimStartOffset", stripAnimStartOffset);
    r.Field("stripAnimEndOffset", stripAnimEndOffset);
    r.Field("isForceImport", isForceImport);
    r.Field("isForceGameOver", isForceGameOver);
    r.Field("isUseJsonCutAnim", isUseJsonCutAnim);
    r.Field("animationType", animationType);
    r.Field("isForceNoteLong", isForceNoteLong);
    r.Field("isForceTapArea", isForceTapArea);
    r.Field("isUseImage", isUseImage);
}

}  // namespace starcue
