#pragma once
// The best-score label of song cells and week screens: the stored best of a game mode and key (a
// song id, or a week key), "HighScore: 12,345" in the player's language; hidden while there is
// none. It keeps the last mode and key that had a score, so a change of language redraws it.
#include <string>

#include "foundation/GameMode.h"
#include "menus/TextTranslatorUI.h"

namespace starcue {

class HighScore final : public TextTranslatorUI {
    ENGINE_COMPONENT(HighScore)

public:
    void RefreshInfo(GameMode mode, const std::string& key);

    // The label is the first text of its object or below it.
    void Awake() override;
    void Start() override { RefreshInfo(gameMode, id); }
    void OnUpdateTextLandguage() override { RefreshInfo(gameMode, id); }
    void Reflect(engine::Reflector& r) override;

    GameMode gameMode = GameMode::FreePlay;  // `id` holds the score key
};

}  // namespace starcue
