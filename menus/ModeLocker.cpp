/*
 * Closes a mode's button until story progress has passed a set week. Start makes one decision
 * through IsLocked; when the mode is open the button keeps its own listeners, when it is locked
 * they are replaced by one that shows the warning. Each locker supplies its week, passed through
 * CappedWeek, and its text, while the base class does the comparison, the lookup of the text and
 * the filling in of the week's name.
 */
#include "menus/ModeLocker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "foundation/CommonUtils.h"
#include "foundation/GameConfig.h"
#include "menus/SomethingWentWrong.h"
#include "menus/TextTranslator.h"
#include "play/LevelController.h"

namespace starcue {

// The icon is set in both cases, so a scene may leave it on or off. An open mode returns before
// the button is touched.
void ModeLocker::Start() {
    button = gameObject()->GetComponent<engine::Button>();
    const bool locked = IsLocked();
    if (lockIcon) lockIcon->SetActive(locked);
    if (!locked || !button) return;
    button->colors.normalColor = {0.5f, 0.5f, 0.5f, 1.f};
    // Clearing comes before adding: the mode's own listeners would otherwise still run on a click
    // and open the locked mode, and clearing afterwards would remove the warning too.
    CommonUtils::ClearButtonListeners(button.get());
    engine::Ref<ModeLocker> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClickLocked();
    });
}

// With an unlock week of 3, a highest unlocked week of 3 still locks the mode and 4 opens it.
// Progress is always read for StoryMode, whatever mode is current. Without a LevelController the
// mode counts as open.
bool ModeLocker::IsLocked() {
    const LevelController* level = LevelController::ins();
    if (!level) return false;
    return GetUnlockWeek() >= level->GetMaxWeekUnlocked(GameMode::StoryMode);
}

std::string ModeLocker::GetUnlockWeekName() {
    const int week = GetUnlockWeek();
    if (const LevelController* level = LevelController::ins()) {
        const std::vector<Song> songs = level->GetWeekSong(week);
        if (!songs.empty()) return songs.front().singer;
    }
    // A week of 0 or less has no ordinal: its plain number.
    return "Week " + (week > 0 ? CommonUtils::ToOrdinal(week) : std::to_string(week));
}

// Only the first "{0}" is replaced, all 3 characters of it; a text without the mark is shown as it
// stands.
std::string ModeLocker::WarningText() {
    const Warning warning = GetWarning();
    std::string text = TextTranslator::GetCurrentLanguageText(warning.id, warning.english);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, GetUnlockWeekName());
    return text;
}

void ModeLocker::OnClickLocked() {
    if (modeWarning) modeWarning->ShowWarning(WarningText());
}

// Both pointers are kept raw, so an override must return string literals or other text that
// outlives the call.
ModeLocker::Warning ModeLocker::GetWarning() const {
    return {"text_3019", "Clear {0} in STORY MODE to unlock this mode"};
}

// A configured week of 12 with a last week of 9 gives 9, so the warning never names a week past
// the last one. Without a LevelController the configured week is returned unchanged.
int ModeLocker::CappedWeek(int configuredWeek) {
    const LevelController* level = LevelController::ins();
    return level ? std::min(configuredWeek, level->GetMaxWeek()) : configuredWeek;
}

void ModeLocker::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("lockIcon", lockIcon);
    r.Field("modeWarning", modeWarning);
    r.Field("button", button);
    r.Method("OnClickLocked", &ModeLocker::OnClickLocked, this);
}

// The cap is worked out again on each call, so it follows the current last week. The lockers below
// follow the same pattern.
int ChallengeModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::CHALLENGE_UNLOCK_WEEK); }
ModeLocker::Warning ChallengeModeLocker::GetWarning() const {
    return {"text_3020", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>Hard mode with multi target, dare you to play.</color>"};
}

int CharacterTestModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK); }
ModeLocker::Warning CharacterTestModeLocker::GetWarning() const {
    return {"text_3021", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>Play test your character</color>"};
}

int NodeUpModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::NODE_UP_MODE_UNLOCK_WEEk); }
ModeLocker::Warning NodeUpModeLocker::GetWarning() const {
    return {"text_3022", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>Music note will move from bottom to top like original game.</color>"};
}

int ShottingGameModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK); }
ModeLocker::Warning ShottingGameModeLocker::GetWarning() const {
    return {"text_3023", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>Hold and drag the Gun follow the rhythm (music)</color>"};
}

int LeaplineModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::LEAPLINE_MODE_UNLOCK_WEEK); }
ModeLocker::Warning LeaplineModeLocker::GetWarning() const {
    return {"text_3024", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>Hop the ball follow the music.</color>"};
}

int TwoCroonerModeLocker::GetUnlockWeek() { return CappedWeek(GameConfig::TWO_CROONER_MODE_UNLOCK_WEEK); }
ModeLocker::Warning TwoCroonerModeLocker::GetWarning() const {
    return {"text_3025", "Clear {0} in STORY MODE to unlock.\n----------------\n"
                                          "<color=#1AA200>2 Player vs offline in single screen.</color>"};
}

}  // namespace starcue
