#pragma once
// The free-play screen (and the practice one): every song of the screen's mode by tabs and
// search. It sets the game mode, opens the default tab, or a search another screen handed over
// as the remembered sub-screen "search_" + text (used once, then forgotten), and announces
// unlocked songs on a small panel, one at a time.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/GameMode.h"
#include "play/SceneController.h"

namespace engine {
class GameObject;
}

namespace starcue {

class ListSongController;
class SongUI;
class TabHeader;

class FreePlayController final : public SceneController {
    ENGINE_COMPONENT(FreePlayController)

public:
    static constexpr const char* kSearchPrefix = "search_";

    void selectListSong(int tab, bool force);
    void OpenSubScreen(const std::string& name) override;
    engine::Routine SearchSong(std::string text);
    void OnBackButtonClick();
    void checkAndShowUnlockSong();
    void hideUnlockSongScreen();

    void Start() override;
    void OnEnable() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> unlockSongScreen;
    engine::Ref<TabHeader> tabAllSongs, tabNewsSongs, tabFavoriteSongs, tabYoutubeSongs;
    engine::Ref<SongUI> unlockSongUI;
    engine::Ref<ListSongController> listSongController;
    std::string unlockSongID;
    std::vector<std::string> unlockSongList;
    int headerTabDefault = 1;
    GameMode gameMode = GameMode::FreePlay;
    int lastTab = -1;
    bool started = false;

private:
    void ShowUnlockPanel();
    // The fixed tab marks for the favourite, online or new-songs tab.
    void MarkTabs(int tab);
};

}  // namespace starcue
