#pragma once
// The tab bar of the free-play screens, built when it starts from tab templates: ALL, NEW (only
// when the catalogue names new songs), Favorite, one tab per mod of the song catalogue (named
// after its first week), then the search box. The tabs behave as radio buttons; each loads its
// tab of the song list. The practice bar offers only the mods with a week unlocked in the story.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "menus/TabHeader.h"
#include "songs/WeekInfo.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace starcue {

class ListSongController;

class FreePlayTabHeader final : public TabHeader {
    ENGINE_COMPONENT(FreePlayTabHeader)

public:
    // The picture when one is given; the icon's height always follows its width and picture.
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite);
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Image> icon;
    int week = 0;
    std::string modId;
};

class FreePlayTabHeaderController : public TabController {
    ENGINE_COMPONENT(FreePlayTabHeaderController)

public:
    void Start() override { BuildTabs(); }
    void BuildTabs();
    // The first week of every mod, in week order (copies, as main weeks that do not expand).
    std::vector<WeekInfo> GetModWeeks() const;

    void OnAllTab(FreePlayTabHeader* tab);
    void OnNewTab(FreePlayTabHeader* tab);
    void OnFavoriteTab(FreePlayTabHeader* tab);
    void OnModTab(FreePlayTabHeader* tab);

    void Reflect(engine::Reflector& r) override;

    engine::Ref<FreePlayTabHeader> tabAllTemplate, tabNewTemplate, tabFavoriteTemplate, tabHeaderTemplate;
    engine::Ref<engine::GameObject> gSearchBox;
    engine::Ref<ListSongController> listSongController;

protected:
    // Whether a mod's week may give a tab.
    virtual bool OffersWeek(const WeekInfo& /*week*/) const { return true; }

private:
    FreePlayTabHeader* AddTab(const FreePlayTabHeader& tabTemplate, const std::string& label,
                              void (FreePlayTabHeaderController::*onClick)(FreePlayTabHeader*));
};

class PracticeFreePlayTabHeaderController final : public FreePlayTabHeaderController {
    ENGINE_COMPONENT(PracticeFreePlayTabHeaderController)

protected:
    bool OffersWeek(const WeekInfo& week) const override;
};

}  // namespace starcue
