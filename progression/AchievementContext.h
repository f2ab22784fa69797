#pragma once
// What an activity hands to the condition filters. The contexts are distinct kinds, not a
// hierarchy: a filter that accepts only a PlayResultContext refuses a ChallengeLiveContext even
// though both wrap a record. Each is immutable and holds references, not copies.
#include <memory>
#include <utility>

#include "play/PlayResultRecord.h"

namespace starcue {

class ActionEvent;
class ChallengeAchievement;
class IChallenge;

class IAchievementContext {
public:
    virtual ~IAchievementContext() = default;
};

// A finished song or a game over.
class PlayResultContext final : public IAchievementContext {
public:
    explicit PlayResultContext(std::shared_ptr<PlayResultRecord> record) : record(std::move(record)) {}
    const std::shared_ptr<PlayResultRecord>& Record() const { return record; }

private:
    std::shared_ptr<PlayResultRecord> record;
};

// The live record of a challenge play.
class ChallengeLiveContext final : public IAchievementContext {
public:
    explicit ChallengeLiveContext(std::shared_ptr<PlayResultRecord> record) : record(std::move(record)) {}
    // Around a fresh record: the requirements shown before the first progress arrives.
    static std::shared_ptr<ChallengeLiveContext> Empty() {
        return std::make_shared<ChallengeLiveContext>(std::make_shared<PlayResultRecord>());
    }
    const std::shared_ptr<PlayResultRecord>& Record() const { return record; }

private:
    std::shared_ptr<PlayResultRecord> record;
};

class ChallengeBrokenContext final : public IAchievementContext {
public:
    ChallengeBrokenContext(std::shared_ptr<PlayResultRecord> record, std::shared_ptr<IChallenge> challenge)
        : record(std::move(record)), challenge(std::move(challenge)) {}
    const std::shared_ptr<PlayResultRecord>& Record() const { return record; }
    const std::shared_ptr<IChallenge>& Challenge() const { return challenge; }

private:
    std::shared_ptr<PlayResultRecord> record;
    std::shared_ptr<IChallenge> challenge;
};

class ActionEventContext final : public IAchievementContext {
public:
    explicit ActionEventContext(std::shared_ptr<ActionEvent> event) : event(std::move(event)) {}
    const std::shared_ptr<ActionEvent>& Event() const { return event; }

private:
    std::shared_ptr<ActionEvent> event;
};

class ChallengeAchievementContext final : public IAchievementContext {
public:
    explicit ChallengeAchievementContext(std::shared_ptr<ChallengeAchievement> achievement)
        : achievement(std::move(achievement)) {}
    const std::shared_ptr<ChallengeAchievement>& Achievement() const { return achievement; }

private:
    std::shared_ptr<ChallengeAchievement> achievement;
};

}  // namespace starcue
