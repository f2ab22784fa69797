#pragma once
// Developer builds only: the developer commands of the console (DebugConsole), registered when
// the list starts: unlock story weeks, challenges and cosmetics, set the coins, move the game
// clock, swap the singers and print a stored value. Nothing in the game calls them. Test objects
// of the scene (listTestEntity) are hidden when it starts.
#if defined(STARCUE_DEV_TOOLS)
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/GameMode.h"
#include "foundation/Singleton.h"

namespace engine {
class GameObject;
}

namespace starcue {

class DebugList final : public Singleton<DebugList> {
    ENGINE_COMPONENT(DebugList)

public:
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    // The commands; each answers what it did, or "" when it did what its name says.
    static std::string UnlockStoryModeWeek(int week);
    static std::string UnlockNoteUpModeWeek(int week);
    static std::string SwapCharacter();
    static std::string UnlockAllChallenge();
    static std::string DebugChangeTime(const std::string& date);  // "dd/MM/yyyy HH:mm:ss"
    static std::string DebugResetTime();
    static std::string DebugSetPlayerCoin(int coins);
    static std::string DebugGetSavedPrefInfo(const std::string& key);
    static std::string DebugUnlockAllCharacter(int kind);
    // 0 or more: the player takes no damage in any play; negative: damage again.
    static std::string NotDie(int value);

    std::vector<engine::Ref<engine::GameObject>> listTestEntity;

private:
    static std::string UnlockWeeks(int week, GameMode mode);
};

}  // namespace starcue
#endif
