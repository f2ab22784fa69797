#pragma once
// Challenge results per challenge and achievement, and the developer switch that opens every
// challenge. Flags count as set only when they equal 1.
#include <string_view>

#include "foundation/KeyValueStoreBase.h"

namespace starcue {

class IChallengeStore {
public:
    virtual ~IChallengeStore() = default;

    virtual void SetGotOver(std::string_view challengeId, std::string_view achievementId) = 0;
    virtual bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const = 0;
    virtual void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
    virtual bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const = 0;
    virtual void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) = 0;
    // Developer tools only: in a build without STARCUE_DEV_TOOLS it logs an error and stores
    // nothing, so no player path opens every challenge.
    virtual void UnlockAllChallenges() = 0;
    virtual bool IsAllChallengesUnlocked() const = 0;
};

class ChallengeStore final : public KeyValueStoreBase, public IChallengeStore {
public:
    void SetGotOver(std::string_view challengeId, std::string_view achievementId) override;
    bool IsGotOver(std::string_view challengeId, std::string_view achievementId) const override;
    void SetGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
    bool IsGotOverByAds(std::string_view challengeId, std::string_view achievementId) const override;
    void ClearGotOverByAds(std::string_view challengeId, std::string_view achievementId) override;
    void UnlockAllChallenges() override;
    bool IsAllChallengesUnlocked() const override;
};

}  // namespace starcue
