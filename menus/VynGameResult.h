#pragma once
// The result panel of the main modes, in the result scene: writes the last play's result line by
// line with a click each, shows the outcome title and the coins won, and shows the buttons that
// fit the mode and the outcome (home, replay, next, unlock the current or the next song by
// advert, the next by coins, replay in practice). Everything it shows was written by the game
// scene (DataTransaction) or is the game state's (LevelController).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"

namespace engine {
class Text;
}

namespace starcue {

class Song;

class VynGameResult : public engine::Component {
    ENGINE_COMPONENT(VynGameResult)

public:
    void Start() override;
    void OnEnable() override;

    virtual engine::Routine ShowResultTextRoutine();
    virtual void SetupButtons();

    void OnClickBtnHome();
    virtual void OnClickBtnReplay();
    virtual void OnClickBtnReplayPractice();
    virtual void OnClickBtnNext();
    virtual void OnClickBtnUnlockAndNext();
    void OnClickBtnUnlockAndReplay();
    virtual void OnClickButtonUnlockByCoinAndNext();

    // Adverts still to watch before `song` is unlocked in `mode` (0 once it is).
    static int AdsRemaining(GameMode mode, const Song& song);
    // The difficulty's name as the results write it ("EASY" ... "HELL"), in English.
    static std::string DifficultyName(GameDifficulty difficulty);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> txtResult;
    bool isShowDone = false;
    engine::Ref<engine::GameObject> btnHome, btnNext, btnUnlockAndNext, btnReplay, btnUnlockAndReplay, btnUnlockByCoinAndNext;
    engine::Ref<engine::Text> txtNumAdsRemainCurrentSong, txtNumAdsRemainNextSong, txtNumCoinNeedNextSong;
    engine::Ref<engine::Text> gameResultText;
    engine::Ref<engine::Text> coinRewardText;  // the coins won, hidden without any
    engine::Ref<engine::GameObject> btnReplayPractice;

private:
    engine::Routine ReplayRoutine();
    void StartReplay();
    // One advert towards `song`'s unlock; `then` after the reward.
    void WatchAdvertFor(const Song& song, std::function<void()> then);
    static void Step(engine::Text* text, const std::string& line);
};

}  // namespace starcue
