#pragma once
// The dressing screen: one tab per list (songs, singers, note themes, stages, health bars, combo
// texts, countdowns, touch effects). The first list opened fetches the newer collections once,
// under the loading overlay; every opening shows the list's display group and opens the list.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "stage/CharacterSelect.h"
#include "stage/SelectionPorts.h"

namespace starcue {

class SelectCharacterViewUI final : public engine::Component {
    ENGINE_COMPONENT(SelectCharacterViewUI)

public:
    void OpenListSongs() { OpenList(listSongs.get()); }
    void OpenListBoyfriends() { OpenList(listBoyfriends.get()); }
    // The third singer's and the opponent's lists, where the screen has them beside the player's.
    void OpenListGirlfriends() { OpenList(listGirlfriends.get()); }
    void OpenListOpponents() { OpenList(listOpponents.get()); }
    void OpenListNotes() { OpenList(listNotes.get()); }
    void OpenListMaps() { OpenList(listMaps.get()); }
    void OpenListHealthBars() { OpenList(listHealthBars.get()); }
    void OpenListComboText() { OpenList(listComboText.get()); }
    void OpenListCountDownStartGame() { OpenList(countDownStartGame.get()); }
    void OpenListTouchEffect() { OpenList(listTouchEffect.get()); }

    // Runs once per screen: the character collection fetch, then those of the health bars,
    // note themes, touch effects, combo texts and start countdowns, each to its end.
    engine::Routine EnsureCollectionsRoutine();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<IDisplayGroup> objectDisplayController;
    engine::Ref<engine::GameObject> container;
    engine::Ref<CharacterSelect> listBoyfriends, listNotes, listMaps, listSongs, listHealthBars, listTouchEffect, listComboText,
        countDownStartGame;
    engine::Ref<CharacterSelect> listGirlfriends, listOpponents;  // may be none
    bool collectionsLoaded = false;

private:
    void OpenList(CharacterSelect* list);
    engine::Routine OpenListRoutine(engine::Ref<CharacterSelect> list);
};

// A character's own-voice switch in the preview.
class CharacterVoiceButton final : public engine::Component {
    ENGINE_COMPONENT(CharacterVoiceButton)

public:
    void Enable(engine::Object* record);
    void OnTogged();

    void Reflect(engine::Reflector& r) override;

    engine::Ref<CharacterResource> resource;
    engine::Ref<engine::GameObject> gEnable, gDisable;

private:
    void Refresh();
};

// Kept for the scenes that carry it; it does nothing.
class CharacterSelectionController final : public engine::Component {
    ENGINE_COMPONENT(CharacterSelectionController)

public:
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("charcterList", charcterList);
    }

    engine::Ref<engine::GameObject> charcterList;
};

}  // namespace starcue
