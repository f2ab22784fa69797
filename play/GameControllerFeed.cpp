// The note feed and scrolling, the scroll speed, skipping, seeking and resetting.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/DelayedAction.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayerSettings.h"
#include "foundation/PrefsStore.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "play/NoteHook.h"
#include "play/PlayPorts.h"
#include "play/TouchEffect.h"
#include "songs/BPMTick.h"
#include "songs/BoxBaseData.h"
#include "songs/DataEventHandler.h"
#include "songs/EventHandler.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/NoteMappingData.h"
#include "songs/TextScoreBonusEffect.h"
#include "songs/TimeMusicTrigger.h"

namespace starcue {

namespace {

// Replays of timed triggers step at least this much, so a paused time scale never hangs them.
constexpr float kMinReplayStep = 1.f / 60.f;

float ReplayStep() { return std::max(engine::Time::deltaTime(), kMinReplayStep); }

// The fixed lead of the notes over the music clock, seconds.
float NoteLead(float noteTimeDelay, const MapData* map) {
    // Both the player's note delay and the stage offset are in milliseconds: 50 and -20 together
    // add 0.03 s. A play without a stage counts the offset as 0.
    const float offset = map ? map->DataOffsetTime() : 0.f;
    return GameConfig::DELAY_TIME_CUSTOM_DEFAULT + GameConfig::DELAY_TIME_PLAY_MUSIC + (noteTimeDelay + offset) / 1000.f;
}

// Ids above 3 wrap round, so id 6 is lane 2. The negative case is caught first because % keeps the
// sign in C++, and a negative result would index the lane arrays out of range.
int LaneOf(int noteId) { return noteId < 0 ? 0 : noteId % 4; }

}  // namespace

// --- the per-frame loop ----------------------------------------------------------------------

void GameController::Update() {
    // The feed runs before the touches, so a touch is tested against the note positions of this
    // frame. The state is read again afterwards because the feed can end the song.
    if (gameState == GameState::PLAYING) PlayNoteFeedFrame();
    if ((gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) && canTouchedNote) HandleTouch();
}

// One frame of the running song. The order matters: the feed time is refreshed first because
// SpawnDueNotes compares the chart with it, and new notes are placed for the movedTime that
// ScrollBoxes then brings the container to.
void GameController::PlayNoteFeedFrame() {
    if (tTapArea) tTapAreaPosition = tTapArea->position();
    if (tTapArea2) tTapArea2Position = tTapArea2->position();
    const float dt = engine::Time::deltaTime();
    timeToMusicStart -= dt;
    currentTimeMusic += dt;
    timeSinceFocusChange += dt;
    // Nothing is fed or scrolled until the play has run for the waiting time (4 s by default).
    // movedTime starts to count only here, so it measures scrolling and not the whole time in the
    // play.
    if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
        movedTime += dt;
        RefreshFeedTime();
        SpawnDueNotes();
        ScrollBoxes();
        if (musicController && musicController->CheckEndSong()) EndSong();
    }
    // The state is checked again because EndSong above may have left PLAYING. The focus goes from
    // the player to the opponent, and from anyone else, or from nobody, to the player.
    if (gameState == GameState::PLAYING && timeSinceFocusChange > focusSwitchInterval && mapData) {
        CharacterBase* mine = mapData->myPlayer.get();
        FocusCharacter(focusedCharacter.get() == mine ? mapData->opPlayer.get() : mine);
    }
}

// --- spawning --------------------------------------------------------------------------------

float GameController::GetSpawnTimeOffset() const {
    // This is the fixed lead plus movedTime - feedTime. The container has already scrolled down by
    // movedTime, so adding it here cancels that travel and leaves a note's height dependent on the
    // feed time alone.
    const float offset = mapData ? mapData->DataOffsetTime() : 0.f;
    return GameConfig::DELAY_TIME_CUSTOM_DEFAULT + (movedTime - feedTime + GameConfig::DELAY_TIME_PLAY_MUSIC) +
           (noteTimeDelay + offset) / 1000.f;
}

// Takes the notes that are due from the chart, decides side, size and visibility, drops those too
// close to earlier ones and hands the rest to CreateBox. It relies on feedTime and movedTime being
// those of this frame.
void GameController::SpawnDueNotes() {
    MusicController* music = musicController.get();
    LevelData* chart = music ? music->levelData.get() : nullptr;
    if (!chart || generatedNoteCount >= chart->numNote || !music->CanGenerateNextNote()) return;
    // The chart time whose notes now stand at their lane origin. With a feed time of 3.225 s and a
    // lead of 0.225 s this is 3 s; such a note then needs timeMoving to reach the hit line.
    const float due = feedTime - NoteLead(noteTimeDelay, mapData.get());
    const LevelController* level = LevelController::ins();
    const bool swap = level && level->isSwapCharacter;
    Vyn::EventHandler* hooks = Vyn::EventHandler::ins();
    const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;

    while (BoxBaseData* note = music->GetNextNote(due)) {
        if (note->isSkip) continue;
        // A hook that reports the event as handled keeps the note from getting a box here, and the
        // lane memory stays as it was.
        if (hooks && hooks->HandleEvent(this, EventHookType::GENERATE_NOTE,
                                        NoteHookData(note->note_id, note->note_tag, note->mustHitSection))) {
            continue;
        }
        if (note->note_id < 0) {
            note->note_id = 0;
            continue;
        }
        // The side this play gives the note; the chart record keeps its own, so a seek that
        // frees the note again gives it the same side.
        const bool own = (note->mustHitSection != swap) != isSongDataSwap;
        const int lane = LaneOf(note->note_id);
        const float start = note->start_time;
        const float length = note->length;
        // A held note is as tall as the distance it scrolls during its length: 0.8 s at speed 6.25
        // gives 5 units. The long-note test reads this size and not the seconds, so the speed has
        // a part in it.
        float size = std::max(GameConfig::DEFAULT_BOX_SIZE, length * boxSpeed);
        // A tag counts as special only when the stage has a template for it. A note with another
        // tag falls under the gap rules of plain notes.
        const bool special = !note->note_tag.empty() && mapping &&
                             mapping->GetNoteTemplate(note->note_id, note->note_tag, own, BoxBase::IsLongNote(size));
        if (const NoteMappingTemplate* row = mapping && special ? mapping->GetNoteTemplateRow(note->note_id, note->note_tag, own) : nullptr;
            row && row->isShortNoteOnly) {
            size = 0.5f;
        }
        const size_t laneIndex = static_cast<size_t>(lane);

        bool shown = true;
        if (own) {
            // A plain own note goes if it starts too soon after the last one in its lane, or if it
            // would end before that one ends. After a note at 10 s lasting 2 s, one at 11 s
            // lasting 0.5 s ends at 11.5 s, before 12 s, and is dropped.
            if (!special && (start - laneLastStart[laneIndex] <= GameConfig::TIME_BETWEEN_2_NOTE_CAN_IGNORE ||
                             start < laneLastStart[laneIndex] + laneLastLength[laneIndex] - length)) {
                // A dropped note still counts, because generatedNoteCount is compared with the
                // chart's numNote both to stop the feed and to mark the last note.
                ++generatedNoteCount;
                continue;
            }
            bool drop = false;
            // Special notes keep their distance from the last one with the same tag. Plain notes
            // keep it from the last own note in whichever lane, special ones included, since both
            // kinds set lastOwnNoteStart.
            if (special) {
                auto at = specialTagLastStart.find(note->note_tag);
                drop = at != specialTagLastStart.end() && start - at->second < minTimeBetweenTwoSpecialNote;
            } else {
                drop = start - lastOwnNoteStart < minTimeBetweenTwoNote;
            }
            BoxBase* previous = laneLastBox[laneIndex].get();
            // Two own notes in one lane with the same start would lie on top of each other, so the
            // second goes, special or not.
            if (previous && previous->noteStartTime == start) drop = true;
            if (drop) {
                ++generatedNoteCount;
                continue;
            }
            // When two long notes overlap in a lane, the earlier one is cut to end where the new
            // one begins: starts at 10 s and 11 s at speed 6.25 leave it 6.25 units tall.
            if (previous && start < laneLastStart[laneIndex] + laneLastLength[laneIndex] && previous->IsLongNote() &&
                BoxBase::IsLongNote(size)) {
                previous->SetScaleBoxForLongNote((start - previous->noteStartTime) * boxSpeed);
            }
            lastOwnNoteStart = start;
            lastOwnNoteEnd = start + length;
        } else if (!isTwoCroonerMode) {
            const bool tutorialHidesThem = songID == Song::TutorialId && GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL != 1;
            // An opponent note shows only when the last own note ended long enough ago and the
            // settings and the stage allow it. A hidden one still gets its box, with shown set to
            // false. In two-crooner mode this test is passed over and the note is shown.
            if (start - lastOwnNoteEnd > GameConfig::MIN_TIME_SHOW_OP_AFTER_MY_NOTE && PlayerSettings::isDisplayOpNote() &&
                !tutorialHidesThem) {
                shown = mapData ? mapData->isShowOpNote : true;
            } else {
                shown = false;
            }
        }

        BoxBase* box = CreateBox(*note, start, length, size, own, note->note_id, false, shown, note->note_tag, note->midi);
        // Only own notes enter the lane memory, so an opponent note never causes an own one to be
        // dropped. A note whose box could not be made leaves no trace here either.
        if (own && box) {
            laneLastStart[laneIndex] = start;
            laneLastLength[laneIndex] = length;
            laneLastBox[laneIndex] = box;
            if (special) specialTagLastStart[note->note_tag] = start;
        }
    }
}

// Takes an object from the pool, hangs it under the container of its direction, works out its
// place from its start time and links it to the note made before it. Returns null when no object
// could be had.
BoxBase* GameController::CreateBox(BoxBaseData& note, float startTime, float length, float size, bool own, int noteId,
                                   bool /*bonus*/, bool shown, const std::string& tag, int midi) {
    engine::GameObject* object = TakeBoxObject(size, noteId, tag, own);
    BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
    if (!box) {
        engine::Log::Error("GameController: no note object for a note at " + std::to_string(startTime) + " s");
        ++generatedNoteCount;
        return nullptr;
    }
    // The box holds a pointer to the chart record and not a copy, so the record must stay in place
    // for as long as the box is in use.
    box->boxBaseData = &note;
    const LevelController* level = LevelController::ins();
    const bool selectPlayer1 = !level || level->isSelectPlayer1;
    // In two-crooner mode the side that was not selected rises. With player 1 selected, own notes
    // fall and the opponent's rise; with player 2 selected it is the other way round.
    const bool rising = isNoteDownToUp || (isTwoCroonerMode && own != selectPlayer1);
    box->isNoteDownToUp = rising;
    if (engine::GameObject* container = GetBoxsContainer(rising)) box->transform()->SetParent(container->transform(), false);
    if (mapData && mapData->noteMappingData) {
        const NoteMappingTemplate* row = mapData->noteMappingData->GetNoteTemplateRow(noteId, tag, own);
        // TakeBoxObject has already chosen the pool by the size passed in, so at this point the
        // value changes only the scale of the box.
        if (row && row->isShortNoteOnly && !tag.empty()) size = 0.5f;
    }

    const float offset = GetSpawnTimeOffset();
    const auto& origins = GetDefaultBoxPos(rising, !own);
    // The height comes from the origin of lane 0 for every lane, and GetLanePosition supplies the
    // rest. RepositionBoxes uses the same origin, so a change of speed does not shift the lanes
    // against each other.
    const float y0 = !origins.empty() && origins[0] ? origins[0]->localPosition().y : 0.f;
    int lane = 0;
    engine::Vector3 position = GetLanePosition(lane, noteId, rising, !own);
    // With the container scrolled down by movedTime * boxSpeed, a falling note stands (lead +
    // start - feedTime) * boxSpeed above its origin. For a start of 3 s, a lead of 0.225 s and a
    // feed time of 3.225 s that is 0, exactly the origin.
    position.y = rising ? y0 - (offset + startTime) * boxSpeed : y0 + (offset + startTime) * boxSpeed;

    // Counted before initBox, so the first note gets number 1 and the last one equals numNote,
    // which the isLastBox test below depends on.
    ++generatedNoteCount;
    const MusicController* music = musicController.get();
    const LevelData* chart = music ? music->levelData.get() : nullptr;
    // A note without a length is given the chart's minLength for initBox. Its height is not
    // affected, as setScaleBox gets the size worked out earlier.
    const float midiLength = length == 0.f && chart ? static_cast<float>(chart->minLength) : length;
    box->initBox(generatedNoteCount, lane, noteId, !own, shown, tag, noteId, midiLength, position, startTime, midi);
    box->setScaleBox(size);
    box->isLastBox = chart && generatedNoteCount == chart->numNote;
    if (own && !shown) box->ignoreTouch = true;
    // The notes form a chain in the order they were made, with both sides and all lanes mixed, so
    // a neighbour in the chain need not be in the same lane.
    box->previousBox = lastCreatedBox;
    if (BoxBase* previous = lastCreatedBox.get()) previous->nextBox = box;
    box->nextBox = nullptr;
    lastCreatedBox = box;
    return box;
}

// Reuses an object from the pool of this tag and length, and when there is none adds one instance
// to that pool and asks again. Null means that no template or no container was available.
engine::GameObject* GameController::TakeBoxObject(float size, int noteId, const std::string& tag, bool own) {
    const bool isLong = BoxBase::IsLongNote(size);
    ObjectCache* pool = GetPoolEntity(tag, isLong);
    if (!pool) return nullptr;
    if (engine::GameObject* object = pool->Get(true)) return object;
    engine::GameObject* source = nullptr;
    if (mapData && mapData->noteMappingData && !tag.empty()) source = mapData->noteMappingData->GetNoteTemplate(noteId, tag, own, isLong);
    // A tag without a template of its own falls back to the plain square, but the object still
    // belongs to the pool of its tag.
    if (!source) source = isLong ? boxSquareLongTemplate.get() : boxSquareTemplate.get();
    if (!source || !boxsContainer) return nullptr;
    pool->CreateInstance(source, boxsContainer->transform());
    return pool->Get(false);
}

// lane is set even when the origin is missing, in which case the position returned is zero.
engine::Vector3 GameController::GetLanePosition(int& lane, int noteId, bool rising, bool opponent) {
    lane = LaneOf(noteId);
    const auto& origins = GetDefaultBoxPos(rising, opponent);
    if (lane >= static_cast<int>(origins.size()) || !origins[static_cast<size_t>(lane)]) return {};
    return origins[static_cast<size_t>(lane)]->localPosition();
}

// Pools are made on first use. The callback gives each new box its controller; it can run much
// later, from a prewarming routine, so it checks that the controller still exists.
ObjectCache* GameController::GetPoolEntity(const std::string& tag, bool isLong) {
    const engine::Ref<GameController> self(this);
    auto onCreated = [self](engine::GameObject* object) {
        if (!self || !object) return;
        if (auto* box = object->GetComponent<BoxBase>()) box->SetInfo(self.get());
    };
    if (tag.empty()) {
        std::unique_ptr<ObjectCache>& pool = isLong ? boxSquareLongPool : boxSquarePool;
        if (!pool) pool = std::make_unique<ObjectCache>(onCreated);
        return pool.get();
    }
    // Short and long notes of one tag need separate pools because their templates differ. BoxPools
    // recognises a long pool by this suffix, so the two places must change together.
    return &specialBoxPoolHash.GetOrAdd(isLong ? tag + "-long" : tag, onCreated);
}

// The pools stay owned by the controller and the pointers are borrowed. Pools that have not been
// used yet are left out, so the list can be shorter early in a play.
std::vector<std::pair<ObjectCache*, bool>> GameController::BoxPools() const {
    std::vector<std::pair<ObjectCache*, bool>> pools;
    if (boxSquarePool) pools.emplace_back(boxSquarePool.get(), false);
    for (const auto& [key, pool] : specialBoxPoolHash.entries()) pools.emplace_back(pool.get(), key.find("long") != std::string::npos);
    if (boxSquareLongPool) pools.emplace_back(boxSquareLongPool.get(), true);
    return pools;
}

void GameController::ForEachBoxInUse(const std::function<void(BoxBase&)>& visit) const {
    for (const auto& [pool, isLong] : BoxPools()) {
        // A copy: a visit may release the box (its list changes under the walk).
        const std::vector<engine::Ref<engine::GameObject>> used = pool->usedObjects();
        for (const auto& object : used) {
            if (!object) continue;
            if (auto* box = object->GetComponent<BoxBase>()) visit(*box);
        }
    }
}

// Estimates how many objects of each kind can be needed at once and starts filling the pools. The
// filling runs in routines, so it may still be going on when this returns.
void GameController::PrewarmPools() {
    MusicController* music = musicController.get();
    if (!music) return;
    const float firstOrigin = !defaulBoxPos.empty() && defaulBoxPos[0] ? defaulBoxPos[0]->position().y : 0.f;
    // The seconds a note takes from its origin to the bottom line, such as 2 s for 12.5 units at
    // 6.25. The most notes found within such a span is the number of boxes prepared; a speed of 0
    // falls back to 1 s to avoid the division.
    const float window = boxSpeed > 0.f ? std::fabs(firstOrigin - bottomLinePosition.y) / boxSpeed : 1.f;
    const bool splashes = PlayerSettings::IsShowNoteSplash();
    if (splashes) {
        engine::GameObject* effect = mapData && mapData->tapEffect ? mapData->tapEffect.get() : touchEffectTemplate.get();
        if (effect) {
            const auto* touch = effect->GetComponent<TouchEffect>();
            // A splash occupies its object for its own duration and not for the travel of a note,
            // so that duration is the span used for counting.
            const float duration = touch ? touch->time : 1.f;
            StartCoroutine(GetTouchEffectPool(effect)->PreCache(effect, transform(), music->GetMaxNoteByTag("", -1, duration)));
        }
    }
    if (boxSquareTemplate && boxsContainer) {
        StartCoroutine(GetPoolEntity("", false)->PreCache(boxSquareTemplate.get(), boxsContainer->transform(),
                                                          music->GetMaxNoteByTag("", 0, window)));
    }
    if (boxSquareLongTemplate && boxsContainer) {
        StartCoroutine(GetPoolEntity("", true)->PreCache(boxSquareLongTemplate.get(), boxsContainer->transform(),
                                                         music->GetMaxNoteByTag("", 1, window)));
    }
    if (mapData && mapData->textScoreBonusEffect) {
        engine::GameObject* text = mapData->textScoreBonusEffect->gameObject();
        StartCoroutine(GetTextEffectPool(text)->PreCache(text, mapData->transform(), music->GetMaxNoteByTag("", -1, 1.f)));
    }
    const NoteMappingData* mapping = mapData ? mapData->noteMappingData.get() : nullptr;
    if (!mapping || !boxsContainer) return;
    std::vector<std::string> tags;
    for (const NoteMappingTemplate& row : mapping->listNoteTemplate) {
        // Several rows can carry the same tag, but they share its pools, so the tag is prepared
        // once.
        if (std::find(tags.begin(), tags.end(), row.tag) != tags.end()) continue;
        tags.push_back(row.tag);
        const NoteMappingTemplate* own = mapping->GetNoteTemplateRow(0, row.tag, true);
        if (!own) continue;
        auto fill = [&](engine::GameObject* source, bool isLong) {
            if (!source) return;
            StartCoroutine(GetPoolEntity(row.tag, isLong)->PreCache(source, boxsContainer->transform(),
                                                                    music->GetMaxNoteByTag(row.tag, isLong ? 1 : 0, window)));
            const auto* box = source->GetComponent<BoxBase>();
            engine::GameObject* effect = box ? box->touchEffTemplate.get() : nullptr;
            const auto* touch = effect ? effect->GetComponent<TouchEffect>() : nullptr;
            if (splashes && touch) {
                StartCoroutine(GetTouchEffectPool(effect)->PreCache(effect, transform(),
                                                                    music->GetMaxNoteByTag(row.tag, isLong ? 1 : 0, touch->time)));
            }
        };
        fill(own->GetTemplate(false), false);
        if (!own->isShortNoteOnly) fill(own->GetTemplate(true), true);
    }
}

// --- scrolling ---------------------------------------------------------------------------------

void GameController::ScrollBoxes() {
    if (!boxsContainer) return;
    engine::Transform* container = boxsContainer->transform();
    // The same frame time was added to movedTime, so at a steady speed the container stays at
    // -boxSpeed * movedTime. RepositionBoxes sets that very value after a change of speed.
    container->SetLocalPosition(container->localPosition() + engine::Vector3{0.f, -1.f, 0.f} * (boxSpeed * engine::Time::deltaTime()));
    boxesContainerPosition = container->position();
    RefreshBoxPositions();
}

// Moving the container carries the boxes along without running any code of theirs, so each box in
// use is told to take up its new position.
void GameController::RefreshBoxPositions() {
    for (const auto& [pool, isLong] : BoxPools()) {
        for (const auto& object : pool->usedObjects()) {
            if (!object) continue;
            if (auto* box = object->GetComponent<BoxBase>()) box->RefreshPosition();
        }
    }
}

// The distance is a plain signed step along y, whereas MoveContainerBy counts it along the travel
// of the notes and turns the sign for rising ones.
void GameController::UpdateBoxPosition(float distance) {
    if (!boxsContainer) return;
    engine::Transform* container = boxsContainer->transform();
    container->SetLocalPosition(container->localPosition() + engine::Vector3{0.f, distance, 0.f});
    boxesContainerPosition = container->position();
    RefreshBoxPositions();
}

void GameController::MoveContainerBy(float distance) {
    if (!boxsContainer) return;
    engine::Transform* container = boxsContainer->transform();
    const float direction = isNoteDownToUp ? 1.f : -1.f;
    container->SetLocalPosition(container->localPosition() + engine::Vector3{0.f, direction * distance, 0.f});
    boxesContainerPosition = container->position();
    RefreshBoxPositions();
}

void GameController::countBoxPass(bool own) {
    if (own) ++ownBoxPassCount;
}

// The point plays no part in the result. It is enough that one own note, still untouched, has gone
// past the touch area.
bool GameController::HasMissedBox(engine::Vector2 /*point*/) {
    for (const auto& [pool, isLong] : BoxPools()) {
        for (const auto& object : pool->usedObjects()) {
            const BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (box && !box->isOpponent && !box->isTouched && IsBoxPassTouchArea(box)) {
                Logger::Log("have box miss press " + object->name);
                return true;
            }
        }
    }
    return false;
}

bool GameController::HasOwnBoxBetweenLines() {
    const float bottom = bottomLinePosition.y;
    const float top = topLinePosition.y;
    for (const auto& [pool, isLong] : BoxPools()) {
        for (const auto& object : pool->usedObjects()) {
            const BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (!box || box->isOpponent) continue;
            const float y = box->boxPosition.y;
            // For rising notes the two lines change places in the comparison. A note exactly on a
            // line counts as between them.
            const bool between = box->isNoteDownToUp ? (top <= y && y <= bottom) : (bottom <= y && y <= top);
            if (between) return true;
        }
    }
    return false;
}

// --- speed -------------------------------------------------------------------------------------

float GameController::GetStartSpeed() const {
    const MusicController* music = musicController.get();
    const LevelData* chart = music ? music->levelData.get() : nullptr;
    const LevelController* level = LevelController::ins();
    const Song* song = level ? level->GetCurrentSong() : nullptr;
    const GameDifficulty difficulty = level ? level->gameDifficultMode : GameDifficulty::normal;
    const float multiple = song ? song->GetSpeedMultiple(difficulty) : 1.f;
    // With base 6.25, a chart offset of 0.5, a song multiple of 1.2 and no boost this gives 6.75 *
    // 1.2 = 8.1.
    float speed = (baseBoxSpeed + (chart ? chart->offsetSpeed : 0.f)) * multiple * IActiveBoosts::SpeedRate();
    if (mapData) {
        // The stage's minimum is a multiple of the base speed and not a speed itself: 1.5 means
        // 9.375 at a base of 6.25. A value of 0 or less sets no minimum.
        const float minSpeed = mapData->mapDataConfigV2.GetCurrentConfig().minSpeed;
        if (minSpeed > 0.f) speed = std::max(speed, minSpeed * baseBoxSpeed);
    }
    // A speed that is not above 0 would freeze every note and divide the travel time by zero.
    return speed > 0.f ? speed : baseBoxSpeed;
}

// Each step feeds the next: the speed gives the travel time, that gives the feed time, and the
// notes are placed from it. distanceMoving must have been calculated before.
void GameController::resetSpeed() {
    boxSpeed = GetStartSpeed();
    timeMoving = distanceMoving / boxSpeed;
    RefreshFeedTime();
    RepositionBoxes();
    Logger::Log("resetSpeed :: " + std::to_string(boxSpeed) + " - timeMoving :: " + std::to_string(timeMoving));
}

void GameController::RefreshFeedTime() {
    const float music = musicController ? musicController->GetCurrentTimePlay() : 0.f;
    // During the lead-in the scrolled time drives the feed, so notes can set out before the music
    // has run. Once a full travel time has been scrolled, the music clock takes over with
    // timeMoving added, which puts each note at its origin one travel time before it is hit.
    feedTime = movedTime < timeMoving ? movedTime : music + timeMoving;
}

// Keeps the arrival times while the spacing changes. A note 1 s from the hit line is 5 units away
// at speed 5 and is moved to 10 units away at speed 10. Speeds of 0 or less are ignored, as they
// would break the division.
void GameController::ChangeSpeed(float speed) {
    if (speed <= 0.f) return;
    boxSpeed = speed;
    timeMoving = distanceMoving / speed;
    // Mend: the feed time follows the new travel time at once; with last frame's value every
    // note on screen would be placed off by the change in travel time.
    RefreshFeedTime();
    RepositionBoxes();
}

// The target is taken from the start speed of the song and not from the current one, so asking for
// a multiple of 2 twice still gives double speed. AddScrollSpeed builds on the current speed, so
// its calls add up.
void GameController::ChangeScrollSpeed(float multiple, float duration) {
    const float target = GetStartSpeed() * multiple;
    Logger::Log("Change scroll speed from " + std::to_string(boxSpeed) + " to " + std::to_string(target) + "in " +
                std::to_string(duration));
    TweenSpeedTo(target, duration);
}

void GameController::AddScrollSpeed(float amount, float duration) { TweenSpeedTo(boxSpeed + amount, duration); }

void GameController::TweenSpeedTo(float target, float duration) {
    // Without a duration the speed changes at once. A tween towards 0 or below comes to rest at
    // its last positive step, because ChangeSpeed ignores the others.
    if (duration <= 0.f) {
        ChangeSpeed(target);
        return;
    }
    // Each step applies its speed as ChangeSpeed, so the notes keep their arrival times.
    const engine::Ref<GameController> self(this);
    engine::Tween::To<float>([self] { return self ? self->boxSpeed : 0.f; },
                             [self](float v) {
                                 if (self) self->ChangeSpeed(v);
                             },
                             target, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
}

void GameController::CalculateDistanceMoving() {
    const float origin = !defaulBoxPos.empty() && defaulBoxPos[0] ? defaulBoxPos[0]->localPosition().y : 0.f;
    const engine::Transform* perfect = GetPerfectArea(isNoteDownToUp);
    distanceMoving = std::fabs(origin - (perfect ? perfect->position().y : 0.f));
    Logger::Log("distanceMoving :: " + std::to_string(distanceMoving));
}

// Updates the travel time only. The feed time and the notes on screen still follow the old one
// until RefreshFeedTime and RepositionBoxes are called.
void GameController::RecalculateTimeMoving() {
    CalculateDistanceMoving();
    if (boxSpeed > 0.f) timeMoving = distanceMoving / boxSpeed;
}

// Places the container and each note in use from scratch, from their times and the present speed,
// so no error builds up over repeated changes. feedTime must already match timeMoving, since
// GetSpawnTimeOffset reads it.
void GameController::RepositionBoxes() {
    if (boxsContainer) {
        engine::Transform* container = boxsContainer->transform();
        container->SetLocalPosition(engine::Vector3{0.f, -1.f, 0.f} * (boxSpeed * movedTime));
        boxesContainerPosition = container->position();
    }
    const float offset = GetSpawnTimeOffset();
    auto place = [&](ObjectCache* pool, bool keepRecordedXZ) {
        if (!pool) return;
        for (const auto& object : pool->usedObjects()) {
            BoxBase* box = object ? object->GetComponent<BoxBase>() : nullptr;
            if (!box) continue;
            const auto& origins = GetDefaultBoxPos(box->isNoteDownToUp, box->isOpponent);
            const float y0 = !origins.empty() && origins[0] ? origins[0]->localPosition().y : 0.f;
            engine::Vector3 p = box->transform()->localPosition();
            if (keepRecordedXZ) {
                // Plain short notes take x and z from their recorded world position, which has to
                // be brought into the parent's space first. The other notes keep the local values
                // they have.
                const engine::Vector3 recorded = box->transform()->parent()
                                                     ? box->transform()->parent()->InverseTransformPoint(box->boxPosition)
                                                     : box->boxPosition;
                p.x = recorded.x;
                p.z = recorded.z;
            }
            p.y = box->isNoteDownToUp ? y0 - (offset + box->noteStartTime) * boxSpeed - box->sizeY + GameConfig::DEFAULT_BOX_SIZE
                                      : (offset + box->noteStartTime) * boxSpeed + y0;
            box->transform()->SetLocalPosition(p);
            box->RefreshPosition();
        }
    };
    place(boxSquarePool.get(), true);
    for (const auto& [key, pool] : specialBoxPoolHash.entries()) place(pool.get(), false);
    place(boxSquareLongPool.get(), false);
}

bool GameController::changeGameSpeed(float speed) {
    if (speed <= 0.f || speed == gameSpeed) return false;
    engine::Time::SetTimeScale(speed);
    gameSpeed = speed;
    // The notes scroll on scaled frame time and the music plays on its own clock, so both need the
    // same factor. At 1.5 a note 1 s away arrives after about 0.67 s, and the song must have
    // advanced by the same second.
    if (musicController && musicController->musicPlayer) musicController->musicPlayer->ChangePlaybackSpeed(speed);
    return true;
}

void GameController::StartSlowMotion() { engine::Time::SetTimeScale(0.5f); }

void GameController::FinishSlowMotion() { engine::Time::SetTimeScale(1.f); }

void GameController::SetSlowMotionInTime(float seconds) {
    engine::Time::SetTimeScale(0.5f);
    StartCoroutine(DelayedAction::WaitAndInvoke(seconds, [] { engine::Time::SetTimeScale(1.f); }));
}

// --- skipping, seeking, rolling back -----------------------------------------------------------

void GameController::SkipTime(float seconds) {
    MusicController* music = musicController.get();
    const float newTime = (music ? music->GetCurrentTimePlay() : 0.f) + seconds;
    if (music) music->SetTimePlayMusic(newTime);
    // The notes on screen belong to the old time, so they go back to their pools before the chart
    // is moved on.
    for (const auto& [pool, isLong] : BoxPools()) pool->ReleaseAll();
    MoveContainerBy(boxSpeed * (timeMoving + seconds));
    // Grows by the same amount the container is moved by, to keep the two in step. The added
    // travel time takes a forward skip out of the lead-in even at the very start: with 1.6 s of
    // travel, a skip of 5 s leaves at least 6.6 s here.
    movedTime += timeMoving + seconds;
    if (music) music->SkipNoteToTime(newTime);
    // Every timed trigger and chart event up to the new time fires now, in order; later ones
    // stay armed.
    const std::vector<TimeMusicTrigger*> triggers = engine::FindObjectsOfType<TimeMusicTrigger>();
    DataEventHandler* events = DataEventHandler::ins();
    const float step = ReplayStep();
    // The replay starts at 0 and not at the time skipped from, and runs within a single frame. A
    // skip to 10 s in steps of 1/60 s goes over the triggers about 600 times.
    for (float t = 0.f; t < newTime; t += step) {
        for (TimeMusicTrigger* trigger : triggers) trigger->CheckAndTrigger(t);
        if (events) events->TriggerEvent(t);
    }
}

#if STARCUE_DEV_TOOLS
void GameController::SeekToTime(float time) {
    MusicController* music = musicController.get();
    const float old = music ? music->GetCurrentTimePlay() : 0.f;
    if (music) music->SetTimePlayMusic(time);
    for (const auto& [pool, isLong] : BoxPools()) pool->ReleaseAll();
    // Needed for a jump back: with a last own note at 30 s remembered, a note at 10 s would have a
    // gap of -20 s, fail the minimum gap tests and be dropped.
    ForgetFedNotes();
    MoveContainerBy(boxSpeed * (old - time + timeMoving));
    movedTime += old - time + timeMoving;
    const float musicNow = music ? music->GetCurrentTimePlay() : time;
    feedTime = movedTime < timeMoving ? movedTime : musicNow + timeMoving;
    if (music) music->DebugSeekNoteToTime(time);
    // Chart events are replayed only up to the target, so later ones stay armed.
    const std::vector<TimeMusicTrigger*> triggers = engine::FindObjectsOfType<TimeMusicTrigger>();
    DataEventHandler* events = DataEventHandler::ins();
    const float end = music ? music->GetTotalTimePlay() : time;
    const float step = ReplayStep();
    for (float t = step; t < end; t += step) {
        for (TimeMusicTrigger* trigger : triggers) trigger->DebugCheckAndTrigger(t);
        if (events && t < time) events->TriggerEvent(t);
    }
}
#endif

void GameController::RollbackAndRestart() {
    // Goes back by the rollback and one full travel time. movedTime and the container change by
    // the same span: 3 s and 1.6 s at speed 6.25 make 4.6 s and 28.75 units.
    const float back = GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL + timeMoving;
    movedTime -= back;
    MoveContainerBy(-boxSpeed * back);
    const float music = musicController ? musicController->GetCurrentTimePlay() : 0.f;
    // The protection after a revival is measured in music time and not in frame time.
    undyingEndTime = music + GameConfig::TIME_UNDYING_AFTER_REVIVAL;
    if (musicController) musicController->ChangeBPM(musicController->bpm);
    startGame(0);
}

// With destroy the note objects are removed for good, otherwise they return to their pools for the
// next run. The pools themselves remain in both cases.
void GameController::ResetBoxes(bool destroy) {
    for (const auto& [pool, isLong] : BoxPools()) {
        if (destroy) pool->DestroyAll();
        else pool->ReleaseAll();
    }
    // Setting this to 0 makes the waiting time before the feed run again. movedTime and the
    // container go back together, since notes are placed on the assumption that they agree.
    currentTimeMusic = 0.f;
    movedTime = 0.f;
    if (boxsContainer) boxsContainer->transform()->SetPosition({});
    boxesContainerPosition = boxsContainer ? boxsContainer->transform()->position() : engine::Vector3{};
    ForgetFedNotes();
}

void GameController::ForgetFedNotes() {
    generatedNoteCount = 0;
    touchedBoxes.clear();
    // The starting value of -10 lies well before the song, so a first note at 0 s sees a gap of 10
    // s and no earlier note reaching into it.
    lastOwnNoteStart = lastOwnNoteEnd = -10.f;
    laneLastStart.fill(-10.f);
    laneLastLength.fill(-10.f);
    for (auto& box : laneLastBox) box = nullptr;
    specialTagLastStart.clear();
}

void GameController::ResetGame() {
    // This may still move notes that the next step destroys. The feed time it leaves behind does
    // no harm, because the next feed frame works it out again before a note is fed.
    resetSpeed();
    ResetBoxes(true);
    score = 0;
    ownBoxPassCount = 0;
    // Each reset counts as another play of a song, a replay included.
    PrefsStore::IncreaseSongPlayCount();
    combo = maxCombo = 0;
    isFocusLocked = false;
    safePositionY = 1000.f;
    missCount = perfectCount = goodCount = coolCount = badCount = 0;
}

void GameController::replay() {
    ResetGame();
    // The music is given leave to start only after the reset, when the counters, the notes and the
    // speed are back at their starting values.
    if (musicController) musicController->SetCanStartGame(true);
}

}  // namespace starcue
