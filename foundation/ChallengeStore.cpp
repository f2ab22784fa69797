/*
 * Stores challenge results as separate 0 or 1 flags in the key-value store. Each setter and its
 * reader build the key with the same helper, so a change to a key's text makes results saved
 * earlier unreadable. A plain win and a win by ads have keys of their own and do not affect each
 * other.
 */
#include "foundation/ChallengeStore.h"

#include <string>

#include "engine/core/Log.h"

namespace starcue {

namespace {

constexpr std::string_view kUnlockAllKey = "UnlockAllChallengeKey";

// For "c1" and "a1" the key is "ChallengeStorage_GetOver_c1_a1".
std::string GotOverKey(std::string_view challengeId, std::string_view achievementId) {
    return "ChallengeStorage_GetOver_" + std::string(challengeId) + "_" + std::string(achievementId);
}
std::string GotOverByAdsKey(std::string_view challengeId, std::string_view achievementId) {
    return "ChallengeStorage_GetOverByAds_" + std::string(challengeId) + "_" + std::string(achievementId);
}

}  // namespace

void ChallengeStore::SetGotOver(std::string_view c, std::string_view a) { Save(GotOverKey(c, a), 1); }
bool ChallengeStore::IsGotOver(std::string_view c, std::string_view a) const { return IsFlagSet(GotOverKey(c, a)); }
void ChallengeStore::SetGotOverByAds(std::string_view c, std::string_view a) { Save(GotOverByAdsKey(c, a), 1); }
bool ChallengeStore::IsGotOverByAds(std::string_view c, std::string_view a) const {
    return IsFlagSet(GotOverByAdsKey(c, a));
}
// Overwrites the flag with 0 instead of removing the key; the reader treats both as not set.
void ChallengeStore::ClearGotOverByAds(std::string_view c, std::string_view a) { Save(GotOverByAdsKey(c, a), 0); }

void ChallengeStore::UnlockAllChallenges() {
#if STARCUE_DEV_TOOLS
    Save(kUnlockAllKey, 1);
#else
    engine::Log::Error("UNLOCK ALL CHALLENGES REFUSED: developer tools are not in this build");
#endif
}

bool ChallengeStore::IsAllChallengesUnlocked() const { return IsFlagSet(kUnlockAllKey); }

}  // namespace starcue
