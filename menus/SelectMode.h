#pragma once
// The difficulty selector of the mode select, the song cells and the song options: one label per
// difficulty (easy, normal, hard, hell), the current one shown; next and previous cycle round.
// Every change is also an occasion for a paced interstitial advert. It starts from the game
// state's difficulty; only its owners copy its value back into the game state.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/GameMode.h"

namespace engine {
class GameObject;
}

namespace starcue {

class SelectMode final : public engine::Component {
    ENGINE_COMPONENT(SelectMode)

public:
    static constexpr int kDifficultyCount = 4;

    void Start() override;
    void UpdateTextDifficultMode();
    void NextMode();
    void PreviousMode();
    void OnClickCurrentMode() { NextMode(); }  // tapping the shown difficulty cycles it
    // Sets the value (held to the four difficulties) and shows it, without an advert.
    void SetDifficulty(GameDifficulty difficulty);

    void Reflect(engine::Reflector& r) override;

    GameDifficulty currentDifficultMode = GameDifficulty::normal;
    std::vector<engine::Ref<engine::GameObject>> listDifficultMode;  // a label per difficulty, in order
    std::function<void()> onValueChanged;                            // may be none; set by the owner

private:
    void Changed(int step);
};

}  // namespace starcue
