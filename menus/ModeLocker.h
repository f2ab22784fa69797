#pragma once
// The lock of a mode button: the mode stays closed until a given story week has been cleared
// (some later week is unlocked), shown by a lock icon and a greyed button whose only click
// explains, in the warning box, which week to clear. The lock is decided once, when the screen
// starts. Each mode's locker says its week (a tuning constant, capped to the last week) and its
// warning.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace starcue {

class SomethingWentWrong;

class ModeLocker : public engine::Component {
public:
    virtual int GetUnlockWeek() = 0;
    // Shows the warning with the unlock week's name.
    virtual void OnClickLocked();

    // The unlock week is not below the highest story week unlocked.
    bool IsLocked();
    // The singer of the week's first song; without songs "Week 3rd" (or "Week 0" for a week
    // number of 0 or less, which has no ordinal).
    std::string GetUnlockWeekName();
    // The warning as shown: translated, "{0}" replaced by the week's name.
    std::string WarningText();

    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<SomethingWentWrong> modeWarning;
    engine::Ref<engine::Button> button;  // the button on the same object, taken when it starts

protected:
    struct Warning {
        const char* id;
        const char* english;
    };
    virtual Warning GetWarning() const;
    // The smaller of a configured week and the last week of the game state.
    static int CappedWeek(int configuredWeek);
};

#define STARCUE_MODE_LOCKER(Name)                        \
    class Name final : public ModeLocker {               \
        ENGINE_COMPONENT(Name)                           \
                                                         \
    public:                                              \
        int GetUnlockWeek() override;                    \
                                                         \
    protected:                                           \
        Warning GetWarning() const override;             \
    };

STARCUE_MODE_LOCKER(ChallengeModeLocker)
STARCUE_MODE_LOCKER(CharacterTestModeLocker)
STARCUE_MODE_LOCKER(NodeUpModeLocker)
STARCUE_MODE_LOCKER(ShottingGameModeLocker)
STARCUE_MODE_LOCKER(LeaplineModeLocker)
STARCUE_MODE_LOCKER(TwoCroonerModeLocker)

#undef STARCUE_MODE_LOCKER

}  // namespace starcue
