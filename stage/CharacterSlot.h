#pragma once
// Only what the singers and the play need so far; its own issue fills it in.
// The character chosen for one role on the stage: its character id and the role's default id.
#include <string>
#include <utility>

namespace starcue {

class CharacterSlot {
public:
    CharacterSlot(std::string characterId, std::string roleDefault)
        : id(std::move(characterId)), roleDefaultId(std::move(roleDefault)) {}

    static CharacterSlot CreateBoyfriend(std::string characterId) { return {std::move(characterId), "default-bf"}; }
    static CharacterSlot CreateOpponent(std::string characterId) { return {std::move(characterId), "default-op"}; }
    static CharacterSlot CreateGirlfriend(std::string characterId) { return {std::move(characterId), "default-gf"}; }

    // The stored switch "CharacterVoice" + id, on unless switched off.
    bool IsVoiceEnabled() const;
    // Skills come with the character records; until then no coin skill: 1.
    int GetCoinMultiplier() const { return 1; }

    std::string id;
    std::string roleDefaultId;
};

}  // namespace starcue
