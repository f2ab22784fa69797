/*
 * Holds one difficulty and keeps the labels in step with it. Start takes the value from the
 * current play options if there are any, stepping wraps it and SetDifficulty clamps it; these
 * paths all end in UpdateTextDifficultMode. Start and stepping then call onValueChanged, after the
 * labels are right, while SetDifficulty leaves the owner uncalled.
 */
#include "menus/SelectMode.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayOptions.h"

namespace starcue {

void SelectMode::Start() {
    if (const PlayOptions* options = PlayOptions::Current()) currentDifficultMode = options->gameDifficultMode;
    UpdateTextDifficultMode();
    if (onValueChanged) onValueChanged();
}

void SelectMode::UpdateTextDifficultMode() {
    for (size_t i = 0; i < listDifficultMode.size(); ++i) {
        if (listDifficultMode[i]) listDifficultMode[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
    }
}

void SelectMode::NextMode() { Changed(1); }

void SelectMode::PreviousMode() { Changed(-1); }

void SelectMode::SetDifficulty(GameDifficulty difficulty) {
    currentDifficultMode = static_cast<GameDifficulty>(std::clamp(static_cast<int>(difficulty), 0, kDifficultyCount - 1));
    UpdateTextDifficultMode();
}

void SelectMode::Changed(int step) {
    // In C++ the remainder of a negative number is negative, so the count is added before the
    // second %: from 0, a step of -1 gives -1, then 3.
    const int next = ((static_cast<int>(currentDifficultMode) + step) % kDifficultyCount + kDifficultyCount) % kDifficultyCount;
    currentDifficultMode = static_cast<GameDifficulty>(next);
    UpdateTextDifficultMode();
    if (onValueChanged) onValueChanged();
    IAdvertService::Interstitial(false, {}, {});
}

void SelectMode::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("currentDifficultMode", currentDifficultMode);
    r.Field("listDifficultMode", listDifficultMode);
    r.Method("NextMode", &SelectMode::NextMode, this);
    r.Method("PreviousMode", &SelectMode::PreviousMode, this);
    r.Method("OnClickCurrentMode", &SelectMode::OnClickCurrentMode, this);
}

}  // namespace starcue
