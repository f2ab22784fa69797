#include "play/LevelController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "play/SceneController.h"
#include "songs/SongData.h"

namespace starcue {

void LevelController::Awake() {
    if (!CheckInstance()) return;
    if (!PlayOptions::Current()) PlayOptions::SetCurrent(this);
}

void LevelController::OnDestroy() {
    if (PlayOptions::Current() == this) PlayOptions::SetCurrent(nullptr);
}

const std::vector<Song>& LevelController::ListSong() {
    if (!listLoaded) {
        listLoaded = true;
        if (std::optional<SongData> data = SongData::LoadResource("SongData")) {
            listSong = std::move(data->listSong);
        } else {
            engine::Log::Error("LevelController: the song catalogue \"SongData\" could not be read; the song list is empty");
        }
    }
    return listSong;
}

const Song* LevelController::GetSong(const std::string& songId) {
    for (const Song& song : ListSong()) {
        if (song.id == songId) return &song;
    }
    return nullptr;
}

const Song* LevelController::GetCurrentSong() { return GetSong(currentSongId); }

const Song* LevelController::SetRandomSong() {
    const std::vector<Song>& songs = ListSong();
    if (songs.empty()) return nullptr;
    return &songs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(songs.size())))];
}

void LevelController::StartGame(GameMode mode, const std::string& songId, bool tryWeek) {
    gameMode = mode;
    currentSongId = songId;
    isTryWeek = tryWeek;
}

std::string LevelController::GetSceneGameName() {
    const PlayOptions* options = PlayOptions::Current();
    return GetSceneGameName(options ? options->gameMode : GameMode::FreePlay);
}

std::string LevelController::GetSceneGameName(GameMode mode) {
    using S = SceneController;
    switch (mode) {
        case GameMode::FreePlay:
        case GameMode::StoryMode:
        case GameMode::PracticeFreePlay: return S::SCENE_GAME;
        // The challenge's own kind picks among the challenge scenes once challenges exist.
        case GameMode::Challenge: return S::SCENE_GAME_CHALLENGE;
        case GameMode::LeaplineFreePlay: return S::SCENE_GAME_LEAPLINE;
        case GameMode::FreePlayShottingGame: return S::SCENE_GAME_SHOTTING_GAME;
        case GameMode::CharacterTest: return S::SCENE_GAME_CHARACTER_TEST;
        case GameMode::FreePlayNoteUp:
        case GameMode::StoryModeNoteUp: return S::SCENE_GAME_NOTE_UP;
        case GameMode::TwoCrooner: return S::SCENE_GAME_TWO_CROONER;
        case GameMode::CharacterTestV2: return S::SCENE_GAME_CHARACTER_TEST_V2;
        case GameMode::FreePlayLandscape: return S::SCENE_GAME_LANDSCAPE;
        case GameMode::FreePlayNoteUpLandscape: return S::SCENE_GAME_NOTE_UP_LANDSCAPE;
        default: return "Game" + starcue::ToString(mode);
    }
}

}  // namespace starcue
