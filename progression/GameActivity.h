#pragma once
// The small events that play code posts to the activity bus instead of calling achievements or
// challenges. Each kind is an immutable carrier of references (not copies): a progress activity
// holds the very record the play keeps updating.
#include <memory>
#include <string>
#include <utility>

#include "progression/AchievementContext.h"

namespace starcue {

class IGameActivity {
public:
    virtual ~IGameActivity() = default;
    virtual const std::string& Id() const = 0;
    // A new context for the filters to test.
    virtual std::shared_ptr<IAchievementContext> ToAchievementContext() const = 0;
    // Dropped at its first dispatch even when no handler accepts it.
    virtual bool DiscardIfUnhandled() const { return false; }
};

// Base of every kind: its id is a new random GUID.
class GameActivity : public IGameActivity {
public:
    GameActivity();
    const std::string& Id() const override { return id; }

private:
    std::string id;
};

// The kinds that carry one play record and hand it on in a context of their own kind.
template <class Context>
class RecordActivity : public GameActivity {
public:
    explicit RecordActivity(std::shared_ptr<PlayResultRecord> record) : record(std::move(record)) {}
    const std::shared_ptr<PlayResultRecord>& Record() const { return record; }
    std::shared_ptr<IAchievementContext> ToAchievementContext() const override { return std::make_shared<Context>(record); }

private:
    std::shared_ptr<PlayResultRecord> record;
};

class FinishedSongActivity : public RecordActivity<PlayResultContext> {
public:
    using RecordActivity::RecordActivity;
};

class GameOverActivity final : public RecordActivity<PlayResultContext> {
public:
    using RecordActivity::RecordActivity;
    bool DiscardIfUnhandled() const override { return true; }
};

// The live record of a challenge play.
class ChallengeProgressActivity final : public RecordActivity<ChallengeLiveContext> {
public:
    using RecordActivity::RecordActivity;
};

class ChallengeBrokenActivity final : public GameActivity {
public:
    ChallengeBrokenActivity(std::shared_ptr<IChallenge> challenge, std::shared_ptr<PlayResultRecord> record)
        : challenge(std::move(challenge)), record(std::move(record)) {}
    const std::shared_ptr<IChallenge>& Challenge() const { return challenge; }
    const std::shared_ptr<PlayResultRecord>& Record() const { return record; }
    std::shared_ptr<IAchievementContext> ToAchievementContext() const override {
        return std::make_shared<ChallengeBrokenContext>(record, challenge);
    }

private:
    std::shared_ptr<IChallenge> challenge;
    std::shared_ptr<PlayResultRecord> record;
};

class ActionEventActivity final : public GameActivity {
public:
    explicit ActionEventActivity(std::shared_ptr<ActionEvent> event) : event(std::move(event)) {}
    const std::shared_ptr<ActionEvent>& Event() const { return event; }
    std::shared_ptr<IAchievementContext> ToAchievementContext() const override {
        return std::make_shared<ActionEventContext>(event);
    }

private:
    std::shared_ptr<ActionEvent> event;
};

// Nothing posts this kind and no handler accepts it.
class ChallengeAchievementActivity final : public GameActivity {
public:
    explicit ChallengeAchievementActivity(std::shared_ptr<ChallengeAchievement> achievement)
        : achievement(std::move(achievement)) {}
    std::shared_ptr<IAchievementContext> ToAchievementContext() const override {
        return std::make_shared<ChallengeAchievementContext>(achievement);
    }

private:
    std::shared_ptr<ChallengeAchievement> achievement;
};

}  // namespace starcue
