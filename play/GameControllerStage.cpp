// Stage direction during play: chart-event items, camera and stage zooms, shakes, the camera's
// focus between the singers, fitting the cameras to the screen, rendering layers, beat ticks and
// the stage's own time bar.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSettings.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/LevelController.h"
#include "songs/BoxBaseData.h"
#include "songs/CharacterBase.h"
#include "songs/DataEventHandler.h"
#include "songs/IntroData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicTimeBar.h"
#include "songs/NoteEventItem.h"
#include "songs/TextAnimation.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {

namespace {

// The result is a view into the caller's characters, not a copy, so it is valid only while the
// original text lives. Only spaces and tabs are stripped; a line break at either end stays and
// makes Number reject the text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A number of chart data: invariant culture, any sign; none when empty or not a number.
std::optional<float> Number(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but not a leading plus, so one plus is dropped here: "+0.5"
    // reads as 0.5. A lone "+" becomes empty and gives no number.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, otherwise "1.5x" would pass as 1.5 instead of falling
    // back to the caller's default.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

float NumberOr(std::string_view text, float fallback) { return Number(text).value_or(fallback); }

// "duration,strength": missing or unreadable parts are 0.
std::pair<float, float> ShakeSetting(std::string_view text) {
    // "0.5,0.2" gives {0.5, 0.2}. Without a comma, substr takes the whole text as the duration and
    // the strength becomes 0, which ScreenShake treats as no shake. Only the first comma splits,
    // so "0.5,0.2,1" leaves "0.2,1" as the second part, which is unreadable and also counts as 0.
    const size_t comma = text.find(',');
    const std::string_view first = text.substr(0, comma);
    const std::string_view second = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    return {NumberOr(first, 0.f), NumberOr(second, 0.f)};
}

bool IsHexColour(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) return false;
    // The cast matters for bytes outside ASCII: where char is signed they are negative, and
    // passing a negative value to isxdigit is undefined.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

bool Contains(const std::vector<engine::Ref<CharacterBase>>& list, const CharacterBase* singer) {
    return std::any_of(list.begin(), list.end(), [singer](const auto& ref) { return ref.get() == singer; });
}

}  // namespace

// --- chart-event items ---------------------------------------------------------------------

void GameController::HandleEvent(const Vyn::NoteEventItem& item) {
    // Turning note splashes off silences only the item's own onTrigger, and only when its tag
    // contains "Flash" or "flash". The switch below still runs for such an item.
    const bool flash = item.noteTag.find("Flash") != std::string::npos || item.noteTag.find("flash") != std::string::npos;
    if (PlayerSettings::IsShowNoteSplash() || !flash) item.onTrigger.Invoke();
    // One beat in seconds serves as the default tween length for several events; 0.6 stands in
    // when there is no music controller.
    const float beat = musicController ? musicController->timePerBeat : 0.6f;
    const std::string& data1 = item.mappingEventData1;
    const std::string& data2 = item.mappingEventData2;
    const std::string& data3 = item.mappingEventData3;
    const LevelController* level = LevelController::ins();
    const bool swapped = level && level->isSwapCharacter;
    switch (item.triggerType) {
        case NoteEventTriggerType::Add_Camera_Zoom:
            // data1 is the zoom amount and data3 the time to ease back, while data2 is not read.
            // With data3 empty the way back takes 0 seconds.
            AddCameraZoom(NumberOr(data1, 0.015f), beat, NumberOr(data3, 0.f));
            break;
        case NoteEventTriggerType::Play_Animation: {
            Logger::Log("Anim to play: " + data1 + " character " + data2);
            CharacterBase* singer = nullptr;
            if (mapData) {
                const int type = CharacterBase::GetCharacterType(data2);
                // Swapped sides turn the choice round: type 0 means myPlayer normally and opPlayer
                // when swapped. Every type other than 0 and 2 is handled as the other side.
                const bool own = (type == 0) != swapped;
                if (type == 2) singer = mapData->girlFriendPlayer.get();
                else singer = own ? mapData->myPlayer.get() : mapData->opPlayer.get();
            }
            if (singer) singer->PlayAnimationByName(data1);
            else engine::Log::Warning("Can not find character to play animation");
            break;
        }
        case NoteEventTriggerType::Change_Character: {
            if (!mapData) break;
            const int type = CharacterBase::GetCharacterType(data1);
            const std::string name = CharacterBase::GetCharacterName(data2);
            Logger::Log("Auto Change_Character: " + data1 + " to " + name + " Char type " + std::to_string(type));
            // Shared by the singer kinds below: it looks through the list for the wanted name,
            // shows the first match and hides the current singer. The current singer and the list
            // are passed by reference, and the member function pointer says which MapData method
            // records the change.
            auto change = [&](engine::Ref<CharacterBase>& current, std::vector<engine::Ref<CharacterBase>>& list,
                              const std::string& compareTo, void (MapData::*replace)(engine::GameObject*)) {
                CharacterBase* now = current.get();
                if (now && now->gameObject()->name == compareTo) return;
                // The outgoing singer joins the list before it is hidden, so that a later event
                // can find it by name and bring it back. Growing the list must come before the
                // loop, since emplace_back can invalidate the iterators of a running one.
                if (now && !Contains(list, now)) list.emplace_back(now);
                for (const auto& candidate : list) {
                    if (!candidate || CharacterBase::GetCharacterName(candidate->gameObject()->name) != name) continue;
                    candidate->gameObject()->SetActive(true);
                    if (now) {
                        // The newcomer takes over the current alpha, so a singer who was faded out
                        // or half visible is replaced by one who looks the same.
                        candidate->SetAlpha(now->GetAlpha());
                        now->gameObject()->SetActive(false);
                    }
                    (mapData.get()->*replace)(candidate->gameObject());
                    // Leaving right after the replacement means one singer comes in at most, and
                    // the loop does not go on over lists the MapData call has access to.
                    return;
                }
                // Without a match nobody is hidden, so the current singer stays on stage.
                Logger::Log("Can not find character name " + name);
            };
            if (type == 0) {
                if (swapped) change(mapData->opPlayer, mapData->opPlayers, name, &MapData::ChangeMyPlayerInMap);
                else change(mapData->myPlayer, mapData->myPlayers, name, &MapData::ChangeMyPlayerInMap);
            } else if (type == 1) {
                if (swapped) change(mapData->myPlayer, mapData->myPlayers, data2, &MapData::ChangeOpPlayerInMap);
                else change(mapData->opPlayer, mapData->opPlayers, data2, &MapData::ChangeOpPlayerInMap);
            } else if (type == 2 && mapData->girlFriendPlayer) {
                change(mapData->girlFriendPlayer, mapData->girlFriendPlayers, data2, &MapData::ChangeGirlfriendInMap);
            }
            break;
        }
        case NoteEventTriggerType::Lyric: {
            std::string text = data2;
            const int language = PlayerSettings::CurrentLanguage();
            // The translated line is used only when the language setting is enabled and the list
            // has an entry at that index; otherwise data2 remains the text. The check for a
            // negative index has to come before the cast to size_t, which would turn it into a
            // huge number.
            if (GameConfig::SETTING_LANGUAGE_ENABLE > 0 && language >= 0 &&
                language < static_cast<int>(item.mappingEventData2List.size())) {
                text = item.mappingEventData2List[static_cast<size_t>(language)];
            }
            TextAnimation* target = nullptr;
            if (mapData) {
                if (!data1.empty()) {
                    // A named target that is not found is not replaced by another one: the lyric
                    // is dropped with the warning below. Only an empty data1 searches the whole
                    // stage, inactive objects included.
                    if (engine::Transform* child = mapData->transform()->Find(data1)) target = child->GetComponent<TextAnimation>();
                } else {
                    target = mapData->gameObject()->GetComponentInChildren<TextAnimation>(true);
                }
            }
            if (!target) {
                engine::Log::Warning("Can not find TextAnimation component InGameShowText");
                break;
            }
            if (!data3.empty()) {
                std::string colour = data3;
                // The colour may arrive wrapped in quotes, so they are removed before the length
                // check: a quoted ff8800 has 8 characters but only 6 digits.
                std::erase(colour, '"');
                // Chart data is outside input: only a plain colour may become markup.
                if (IsHexColour(colour)) text = "<color=#" + colour + ">" + text + "</color>";
                else engine::Log::Warning("lyric colour \"" + data3 + "\" is not 6 or 8 hex digits; the text keeps its colour");
            }
            target->Play(text);
            break;
        }
        case NoteEventTriggerType::Screen_Shake: {
            const DataEventHandler* handler = DataEventHandler::ins();
            // Without a handler the shake moves position only; rotation and scale need a handler
            // that asks for them.
            ScreenShake(data1, data2, handler ? handler->isShakePostion : true, handler && handler->isShakeRotation,
                        handler && handler->isShakeScale);
            break;
        }
        case NoteEventTriggerType::Change_Scroll_Speed:
            ChangeScrollSpeed(NumberOr(data1, 1.f), NumberOr(data2, 0.f));
            break;
        case NoteEventTriggerType::Add_Map_Zoom: {
            const float a = NumberOr(data1, 0.015f);
            const float b = NumberOr(data2, 0.03f);
            // With both defaults this is 0.015 - 0.03 / 1.03, about -0.0141, and SetMapZoom adds
            // 1, so the stage goes to about 98.6 % of its base scale. With data2 at 0 the second
            // term vanishes and data1 alone is the change.
            SetMapZoom(a - b / (b + 1.f), beat);
            break;
        }
        case NoteEventTriggerType::Set_Cam_Zoom:
            // The zoom is relative to the base size, so the default of 1 brings the camera back to
            // it.
            SetCameraZoom(NumberOr(data1, 1.f), NumberOr(data2, beat));
            break;
        case NoteEventTriggerType::None:
        default:
            break;
    }
}

// --- zooms ---------------------------------------------------------------------------------

void GameController::AddCameraZoom(float amount, float duration, float backTime) {
    if (!mapCamera) return;
    // The camera itself is the id of each map camera zoom, here and in SetCameraZoom, so a new
    // zoom stops the running one, including a pulse on its way back.
    engine::Tween::Kill(mapCamera.get());
    // A smaller orthographic size shows less of the stage, which looks nearer: base 5 with amount
    // 0.015 goes to 4.925. An amount of 1 or more would give a size of zero or below, so no tween
    // is started.
    const float target = mapCameraBaseSize * (1.f - amount);
    if (target <= 0.f) return;
    const engine::Ref<engine::Camera> camera = mapCamera;
    // The way back aims at the base size and not at the size on screen now, so pulses that
    // interrupt each other do not add up to a lasting zoom.
    const float base = mapCameraBaseSize;
    // The callback runs later, when the camera may be gone, so it holds a Ref and tests it. The
    // return tween needs the same id again, or the next zoom could not stop it.
    engine::TweenOrthoSize(mapCamera.get(), target, duration).SetId(mapCamera.get()).OnComplete([camera, base, backTime] {
        if (camera) engine::TweenOrthoSize(camera.get(), base, backTime).SetId(camera.get());
    });
}

void GameController::SetCameraZoom(float zoom, float duration) {
    if (zoom == 0.f || !mapCamera) return;
    engine::Tween::Kill(mapCamera.get());
    // Zoom divides the size: base 5 at zoom 1.4 gives about 3.57, closer in. Zero is turned away
    // above because of this division, and a negative zoom ends at the check below.
    const float target = mapCameraBaseSize / zoom;
    if (target <= 0.f) return;
    engine::TweenOrthoSize(mapCamera.get(), target, duration).SetId(mapCamera.get());
}

void GameController::SetMapZoom(float amount, float duration) {
    if (!mapData) return;
    engine::Transform* stage = mapData->transform();
    engine::Tween::Kill(stage);
    const float f = amount + 1.f;
    mapZoomFactor = f;
    // A negative factor is read as a reduction and keeps the scale positive: amount -3 gives f =
    // -2 and half the base scale, while amount 0.5 gives f = 1.5 and one and a half times it.
    const float scale = f < 0.f ? -mapBaseScale / f : f * mapBaseScale;
    engine::TweenScale(stage, scale, duration).SetId(stage);
}

void GameController::SetMainCamZoom46(float size, float duration) {
    if (!mainCamera) return;
    engine::Tween::Kill(mainCamera.get());
    // A size of zero or less just stops the running zoom and leaves the camera at the size it has
    // reached.
    if (size > 0.f) engine::TweenOrthoSize(mainCamera.get(), size, duration).SetId(mainCamera.get());
}

void GameController::StartCameraZoomRoutine() {
    // The opening zoom plays once per controller; later calls return before they touch the camera
    // or the focus lock.
    if (isStartZoomDone) return;
    isStartZoomDone = true;
    isFocusLocked = true;
    SetCameraZoom(1.4f, 0.f);
    const int bpm = musicController && musicController->bpm > 0 ? musicController->bpm : BPMTick::SAFE_BPM;
    // 150 / bpm seconds is two and a half beats, for example 1.5 seconds at 100 bpm. A missing
    // controller or a bpm of 0 falls back to SAFE_BPM, which keeps the division valid.
    const float back = 150.f / static_cast<float>(bpm);
    const engine::Ref<GameController> self(this);
    // The controller comes in as a parameter and not as a capture: coroutine parameters are copied
    // into its frame, whereas captures live in the lambda object, which is gone once this
    // statement ends.
    StartCoroutine([](engine::Ref<GameController> play, float seconds) -> engine::Routine {
        // Both zooms carry the camera's id, so asking for the second one straight away would kill
        // the first. The wait keeps them apart.
        co_await engine::WaitForEndOfFrame{};
        if (!play) co_return;
        play->SetCameraZoom(1.f, seconds);
        co_await engine::WaitForSeconds(seconds);
        // The controller can be destroyed during either wait, so the Ref is tested again after
        // each one.
        if (play) play->isFocusLocked = false;
    }(self, back));
}

// --- shakes --------------------------------------------------------------------------------

void GameController::ScreenShake(const std::string& stageShake, const std::string& cameraShake, bool position, bool rotation,
                                 bool scale) {
    // Index 0 is the stage and index 1 the main camera, in the same order as the settings below;
    // the index also goes into the tween ids.
    engine::Transform* targets[2] = {mapData ? mapData->transform() : nullptr, mainCamera ? mainCamera->transform() : nullptr};
    const std::pair<float, float> shakes[2] = {ShakeSetting(stageShake), ShakeSetting(cameraShake)};
    for (int i = 0; i < 2; ++i) {
        engine::Transform* target = targets[i];
        const auto [duration, strength] = shakes[i];
        // An empty setting reads as 0,0 and skips its target, so an event can shake just one of
        // the two. This comes before the kills, so a skipped target keeps a shake that is already
        // running.
        if (!target || duration <= 0.f || strength == 0.f) continue;
        // Each target and each channel has its own id, so a new position shake of the stage stops
        // neither its rotation shake nor anything on the camera.
        const std::string id = "ScreenShake" + std::to_string(i);
        if (position) engine::Tween::Kill(id + "position");
        if (rotation) engine::Tween::Kill(id + "rotation");
        if (scale) engine::Tween::Kill(id + "scale");
        const engine::Vector3 restPosition = target->localPosition();
        const engine::Quaternion restRotation = target->localRotation();
        const engine::Vector3 restScale = target->localScale();
        const engine::Ref<engine::Transform> ref(target);
        if (position) {
            engine::ShakePosition(target, duration, strength, 10, 90.f, true)
                .SetId(id + "position")
                .OnComplete([ref, restPosition] {
                    if (ref) ref->SetLocalPosition(restPosition);
                });
        }
        if (rotation) {
            // Rotation uses the same strength as the other channels on a larger scale: 0.1 becomes
            // 9.
            engine::ShakeRotation(target, duration, strength * 90.f, 10, 90.f, true)
                .SetId(id + "rotation")
                .OnComplete([ref, restRotation] {
                    if (ref) ref->SetLocalRotation(restRotation);
                });
        }
        if (scale) {
            engine::ShakeScale(target, duration, strength, 10, 90.f, true)
                .SetId(id + "scale")
                .OnComplete([ref, restScale] {
                    if (ref) ref->SetLocalScale(restScale);
                });
        }
    }
}

void GameController::ScreenShakePosition(const std::string& stageShake, const std::string& cameraShake) {
    ScreenShake(stageShake, cameraShake, true, false, false);
}

void GameController::ScreenShakeRotation(const std::string& stageShake, const std::string& cameraShake) {
    ScreenShake(stageShake, cameraShake, false, true, false);
}

void GameController::ScreenShakeScale(const std::string& stageShake, const std::string& cameraShake) {
    ScreenShake(stageShake, cameraShake, false, false, true);
}

// --- camera focus --------------------------------------------------------------------------

void GameController::FocusCharacter(CharacterBase* character) {
    // An object in focus has priority: singer changes are dropped, not queued, until
    // FollowFocusObject ends that focus. Otherwise the kill below would stop the move towards the
    // object.
    if (isFocusingObject) return;
    timeSinceFocusChange = 0.f;
    if (!background) return;
    engine::Transform* bg = background->transform();
    engine::Tween::Kill(bg);
    // No singer, or a locked focus, slides the background back to x = 0. focusedCharacter keeps
    // its old value, so CheckFocusCharacterChange still compares with the last singer.
    if (!character || isFocusLocked) {
        engine::TweenPositionX(bg, 0.f, 0.5f);
        return;
    }
    focusedCharacter = character;
    CharacterBase* mine = mapData ? mapData->myPlayer.get() : nullptr;
    CharacterBase* theirs = mapData ? mapData->opPlayer.get() : nullptr;
    bool leftEdge = false;
    if (mine && theirs) {
        const float myX = mine->GetCenterPosition().x;
        const float opX = theirs->GetCenterPosition().x;
        // True when the focused singer stands to the right of the other one, so the side facing
        // the partner is used. With mine at x = 3 and theirs at x = -3, focusing mine takes its
        // left position and focusing theirs takes its right one.
        leftEdge = (character == mine && myX > opX) || (character == theirs && opX > myX);
    }
    engine::Vector3 point = leftEdge ? character->GetLeftPosition() : character->GetRightPosition();
    float focusY = 0.f;
    const engine::Transform* focus = character->GetFocusTransform();
    if (focus) {
        point.x = focus->position().x;
        focusY = focus->position().y;
    }
    const engine::Vector3 p = bg->position();
    // The background moves instead of the camera, by the negative of the point: at x = 1 with the
    // point at x = 4 it goes to -3, a shift of -4. Both positions are read as they are now, so
    // this also works when the kill above stopped a move halfway. Without a focus transform y
    // returns to 0.
    engine::TweenPosition(bg, {p.x - point.x, focus ? p.y - focusY : 0.f, p.z}, 0.5f);
}

void GameController::CheckFocusCharacterChange(BoxBase* box) {
    if (!mapData || !box) return;
    const float now = engine::Time::timeSinceLevelLoad();
    const BoxBaseData* note = box->boxBaseData;
    // Notes of a girlfriend section are handled first and skip the minimum time between focus
    // changes, but they restart that clock for the notes that follow.
    if (mapData->isUseGfSection && note && note->gfSection && mapData->girlFriendPlayer) {
        const std::vector<CharacterBase*> singers = mapData->GetGirlFriendPlayer(note->note_tag);
        if (!singers.empty()) FocusCharacter(singers.front());
        lastFocusChangeTime = now;
        isFocusOnOpponent = note->mustHitSection;
        return;
    }
    CharacterBase* focused = focusedCharacter.get();
    // The side is worked out again from the singer in focus, because other calls to FocusCharacter
    // may have changed it since the last note.
    isFocusOnOpponent = focused && (focused == mapData->opPlayer.get() || Contains(mapData->opPlayers, focused));
    const std::vector<CharacterBase*> forTag = mapData->GetPlayer(box->gameObject()->tag);
    // With nobody in focus this counts as the same singer, so the side alone decides: an
    // opponent's note moves the focus and a player's note returns on the next line.
    const bool sameSinger = !focused || (!forTag.empty() && focused->tag == forTag.front()->tag);
    if (sameSinger && isFocusOnOpponent == box->isOpponent) return;
    // Notes that alternate quickly between singers would make the stage swing back and forth, so a
    // change has to wait until more than the minimum time has passed.
    if (now - lastFocusChangeTime <= GameConfig::MIN_TIME_CHANGE_FOCUS) return;
    const std::vector<CharacterBase*> side = box->isOpponent ? mapData->GetOpPlayer(box->gameObject()->tag)
                                                             : mapData->GetMyPlayer(box->gameObject()->tag);
    if (!side.empty()) FocusCharacter(side.front());
    lastFocusChangeTime = now;
    isFocusOnOpponent = box->isOpponent;
}

void GameController::LockFocusCharacter() {
    isFocusLocked = true;
    // Passing no singer recentres the background. While an object is in focus the call returns
    // early, and only the lock takes effect.
    FocusCharacter(nullptr);
}

// Unlocking moves nothing by itself; the stage follows a singer again at the next FocusCharacter
// call.
void GameController::UnlockFocusCharacter() { isFocusLocked = false; }

void GameController::FocusObject(engine::GameObject* object) {
    if (!object || !background) return;
    focusObject = object;
    isFocusingObject = true;
    engine::Transform* bg = background->transform();
    engine::Tween::Kill(bg);
    const engine::Vector3 p = bg->position();
    const engine::Vector3 o = object->transform()->position();
    const engine::Ref<GameController> self(this);
    // Following starts only when this move has finished, because its start positions must be those
    // of the centred object. The controller may be gone by then, hence the Ref.
    engine::TweenPosition(bg, {p.x - o.x, p.y - o.y, 0.f}, 0.5f).OnComplete([self] {
        if (self) self->StartFollowFocusObject();
    });
    focusObjectElapsed = 0.f;
}

void GameController::StartFollowFocusObject() {
    if (!background || !focusObject) return;
    // These two positions are the reference for FollowFocusObject, which works out each frame from
    // them instead of adding up small steps.
    focusBackgroundStart = background->transform()->position();
    focusObjectStart = focusObject->transform()->localPosition();
    isFollowingObject = true;
}

void GameController::FollowFocusObject() {
    if (!isFocusingObject || !isFollowingObject || !background || !focusObject) return;
    // A time of -1 follows without a limit; any other value is compared with the seconds counted
    // here.
    if (focusObjectTime == -1.f || focusObjectElapsed < focusObjectTime) {
        focusObjectElapsed += engine::Time::deltaTime();
        const engine::Vector3 moved = focusObject->transform()->localPosition() - focusObjectStart;
        const float scale = background->transform()->localScale().x;
        // The background moves against the object to hold it in place on screen. Local movement is
        // multiplied by the background's scale to get world units: 2 to the right at scale 1.5
        // puts the background 3 to the left of its start.
        background->transform()->SetPosition(focusBackgroundStart - moved * scale);
        return;
    }
    isFocusingObject = isFollowingObject = false;
    // The limit goes back to -1 so that it does not cut short the next object's focus.
    focusObjectTime = -1.f;
    engine::TweenPosition(background->transform(), {}, 0.5f);
}

void GameController::LateUpdate() {
    // In other states the follow stands still and its time does not run on either.
    if (gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) FollowFocusObject();
}

// --- screen --------------------------------------------------------------------------------

void GameController::FitCamerasToScreen() {
    // The size on the camera now is taken as the authored one, so this expects cameras that have
    // not been fitted yet; a second call would scale the fitted size again.
    const float authored = mainCamera ? mainCamera->orthographicSize : 5.f;
    if (mainCamera) {
        const float aspect = mainCamera->aspect() > 0.f ? mainCamera->aspect() : 0.5625f;
        // 0.5625 is 9:16, the shape the authored size is meant for. A narrower screen gets a
        // larger size, which keeps the visible width: 5 at aspect 0.45 becomes 6.25. The limits
        // cut this off on extreme shapes: at aspect 1 the result would be 2.8125 and is raised to
        // 3.5.
        mainCamera->orthographicSize = std::clamp(authored * 0.5625f / aspect, 3.5f, 10.f);
        mainCameraSize = mainCamera->orthographicSize;
        if (mapCamera) {
            mapCamera->orthographicSize = mapCamera->orthographicSize * 0.5625f / aspect;
            // The fitted size becomes the base that AddCameraZoom and SetCameraZoom start from, so
            // it must be set before either of them runs.
            mapCameraBaseSize = mapCamera->orthographicSize;
        }
    }
    mapBaseScale = mapZoomFactor = mapData ? mapData->transform()->localScale().x : 1.f;
    tapAreaPositionY = CalculateTapAreaPositionY();
    OnScreenSizeChange(authored, mainCamera ? mainCameraSize : authored);
    ResetGame();
    ApplyMapLayer();
}

void GameController::OnScreenSizeChange(float oldSize, float newSize) {
    Logger::Log("onSizeChange " + std::to_string(oldSize) + " -> " + std::to_string(newSize));
    // Going from 5 to 6.25 gives 1.25, so a marker at local height 4 moves to 5 and keeps its
    // relative place on screen. The ratio multiplies the current values, so each call builds on
    // the one before. An old size of 0 gives 1, which changes nothing.
    screenScaleRatio = oldSize != 0.f ? newSize / oldSize : 1.f;
    if (bottom1Transform) {
        bottom1Transform->SetLocalPosition(bottom1Transform->localPosition() * screenScaleRatio);
        // The world position is stored after the local one has been scaled, so the line matches
        // where the marker now stands.
        bottomLinePosition = bottom1Transform->position();
    }
    if (topTransform) {
        topTransform->SetLocalPosition(topTransform->localPosition() * screenScaleRatio);
        topLinePosition = topTransform->position();
    }
    UpdateTapAreaPosition(0.f);
    if (background) background->transform()->SetLocalScale(background->transform()->localScale() * screenScaleRatio);
}

// --- layers --------------------------------------------------------------------------------

void GameController::SetLayerRecursively(engine::GameObject* object, const std::string& layer,
                                         const std::vector<engine::Transform*>* excluded) {
    if (!object) return;
    auto isExcluded = [excluded](const engine::Transform* t) {
        return excluded && std::find(excluded->begin(), excluded->end(), t) != excluded->end();
    };
    // An excluded or LayerSkip root ends the call for its whole tree, unlike the check further
    // down, which passes over single objects.
    if (isExcluded(object->transform()) || object->CompareTag("LayerSkip")) return;
    const int number = engine::LayerMask::NameToLayer(layer);
    if (number < 0) return;
    object->layer = number;
    // The list decides how deep this goes: with a null pointer only the object itself changes
    // layer, while even an empty list makes it walk the whole tree.
    if (!excluded) return;
    object->ForEachInTree([&](engine::GameObject* g) {
        // The walk goes on below a skipped object, so its children still get the layer unless they
        // are excluded or tagged themselves.
        if (g == object || isExcluded(g->transform()) || g->CompareTag("LayerSkip")) return;
        g->layer = number;
    });
}

void GameController::ApplyMapLayer() {
    if (!mapData) return;
    std::vector<engine::Transform*> excluded;
    auto excludeTree = [&excluded](engine::GameObject* root) {
        if (!root) return;
        // Every object of the tree is listed, since the exclusion check looks at one transform at
        // a time and would otherwise miss the children.
        root->ForEachInTree([&excluded](engine::GameObject* g) { excluded.push_back(g->transform()); });
    };
    if (mapData->animCustomGameOver) excludeTree(mapData->animCustomGameOver->gameObject());
    for (engine::VideoPlayer* video : mapData->gameObject()->GetComponentsInChildren<engine::VideoPlayer>(true)) {
        excludeTree(video->gameObject());
    }
    if (mapData->introAsset) excludeTree(mapData->introAsset->gameObject());
    SetLayerRecursively(mapData->gameObject(), "Map", &excluded);
}

void GameController::ResetTapAreaLayer() {
    for (engine::Transform* area : {tTapArea.get(), tTapArea2.get()}) {
        // No list is passed, so only the tap area objects themselves move to the layer and their
        // children keep theirs.
        if (area) SetLayerRecursively(area->gameObject(), "Default", nullptr);
    }
}

// --- beat ticks ----------------------------------------------------------------------------

void GameController::AddTick(MapData* map) {
    MusicController* ticker = musicController.get();
    if (!map || !ticker) return;
    auto add = [ticker](CharacterBase* singer) {
        if (singer) ticker->Add(singer->gameObject());
    };
    CharacterBase* mine = map->myPlayer.get();
    CharacterBase* theirs = map->opPlayer.get();
    add(mine);
    add(theirs);
    for (const auto& singer : map->myPlayers) {
        // The current singer can also be in the list and was added above, so it is left out here
        // to avoid a second registration.
        if (singer.get() != mine) add(singer.get());
    }
    for (const auto& singer : map->opPlayers) {
        if (singer.get() != theirs) add(singer.get());
    }
    ticker->Add(map->gameObject());
    for (const auto& entity : map->listTick) ticker->Add(entity.get());
    CharacterBase* third = map->girlFriendPlayer.get();
    // The third singer can be the same object as the opponent, who is already registered.
    if (third && third != theirs) add(third);
    for (const auto& singer : map->girlFriendPlayers) {
        if (singer.get() != third) add(singer.get());
    }
}

void GameController::RemoveTick(MapData* map) {
    MusicController* ticker = musicController.get();
    if (!map || !ticker) return;
    auto remove = [ticker](CharacterBase* singer) {
        if (singer) ticker->Remove(singer->gameObject());
    };
    CharacterBase* mine = map->myPlayer.get();
    CharacterBase* theirs = map->opPlayer.get();
    remove(mine);
    remove(theirs);
    // AddTick's check for the current singer is absent here, so a current singer who is also in
    // the list is passed to Remove twice.
    for (const auto& singer : map->myPlayers) remove(singer.get());
    for (const auto& singer : map->opPlayers) remove(singer.get());
    ticker->Remove(map->gameObject());
    for (const auto& entity : map->listTick) ticker->Remove(entity.get());
    CharacterBase* third = map->girlFriendPlayer.get();
    if (third && third != theirs) remove(third);
}

// --- the stage's time bar ------------------------------------------------------------------

void GameController::ApplyCustomTimeBar() {
    if (mapData && mapData->timeBarCustom && timeBar) {
        engine::RectTransform* old = timeBar->gameObject()->rectTransform();
        engine::GameObject* copy = engine::Instantiate(*mapData->timeBarCustom, timeBar->transform()->parent());
        if (engine::RectTransform* rect = copy->rectTransform(); rect && old) {
            rect->anchorMin = old->anchorMin;
            rect->anchorMax = old->anchorMax;
            rect->SetLocalScale(old->localScale());
            rect->anchoredPosition = old->anchoredPosition;
        }
        // Taking the old bar's place among its siblings keeps the drawing order of the UI.
        copy->transform()->SetSiblingIndex(timeBar->transform()->GetSiblingIndex());
        copy->SetActive(false);
        engine::GameObject* oldObject = timeBar->gameObject();
        engine::Object::Destroy(oldObject);
        timeBar = copy->GetComponent<MusicTimeBar>();
        if (gameUI) {
            for (auto& piece : gameUI->listStartGame) {
                // The start list must point to the copy, or whatever works through it would still
                // be handling the replaced bar.
                if (piece.get() == oldObject) piece = copy;
            }
        }
    }
    // This runs after the swap so that it finds the new bar in the list; it also applies when the
    // stage brings no bar of its own.
    if (healthBar && healthBar->timeBarTransformPosition && gameUI) {
        for (const auto& piece : gameUI->listStartGame) {
            if (!piece || !piece->GetComponent<MusicTimeBar>()) continue;
            piece->SetActive(false);
            piece->transform()->SetPosition(healthBar->transform()->position() + healthBar->timeBarPosition);
        }
    }
}

}  // namespace starcue
