#pragma once
// The story-mode panel of the mode select: one week at a time, its name (the singer of its first
// song), its songs, a picture object of its own ("weekselect/" + week id, else
// "weekselect/Default", both packaged or downloaded prefab files), the week's best score and
// either the start button (unlocked) or the lock with the unlock-or-try button. Next and previous
// page round the weeks, passing over weeks with nothing to show; weeks past the last local week
// show an own banner of another week instead. The week shown is the game state's currentWeek.
//
// Paging quickly never shows another week's picture: a new week's picture load replaces the one
// still loading. The week map beside the panel follows the week shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace starcue {

class BPMTick;
class Character;
class HighScore;
class SelectMode;

// The picture object of one week: its track lines and, when it shows a singer, the singer.
class WeekSelectItem final : public engine::Component {
    ENGINE_COMPONENT(WeekSelectItem)

public:
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::Text>> listTrack;
    engine::Ref<Character> character;  // may be none
};

class WeekSelect final : public engine::Component {
    ENGINE_COMPONENT(WeekSelect)

public:
    static constexpr const char* kTemplateFolder = "weekselect/";
    static constexpr const char* kDefaultTemplate = "weekselect/Default";

    static WeekSelect* ins();

    void SelectWeek(int week);
    void NextWeek();
    void PrevWeek();
    void DownloadWeekData();
    // Shows the game state's current week; false when that week has nothing to show.
    bool ShowCurrentWeek();
    void UpdateTrackList();
    void UpdateDownloadButton(const std::string& weekId);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<HighScore> highScore;
    std::vector<engine::Ref<engine::Text>> listTracks;
    engine::Ref<engine::Text> currentWeek;
    engine::Ref<engine::Text> tryWeekText;
    engine::Ref<engine::GameObject> gNextWeek, gPrevWeek, gLockWeek, gStartGame;
    engine::Ref<engine::GameObject> bannerAds;
    engine::Ref<engine::Transform> tWeekItemHolder;
    engine::Ref<BPMTick> bPMTick;
    engine::Ref<SelectMode> selectMode;
    engine::Ref<engine::GameObject> btnDownloadWeek;
    engine::Ref<WeekSelectItem> currentItem;
    engine::Ref<WeekSelectItem> defaultItem;

private:
    engine::Routine LoadWeekItemRoutine();
    engine::Routine DownloadWeekRoutine();
    void RetireCurrentItem();
    bool ShowBannerWeek(int week, int maxLocal);

    engine::RoutineHandle weekItemLoad;
};

}  // namespace starcue
