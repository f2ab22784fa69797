/*
 * Keeps the seen flag under a key built from the url alone, so intros sharing a url share it.
 */
#include "foundation/GameIntroStore.h"

namespace starcue {

namespace {

std::string SeenKey(const GameIntroData& intro) { return "gameintro-" + intro.url; }

}  // namespace

bool GameIntroStore::IsSeen(const GameIntroData& intro) const { return Load(SeenKey(intro), 0) != 0; }

void GameIntroStore::MarkSeen(const GameIntroData& intro, bool) { Save(SeenKey(intro), 1); }

}  // namespace starcue
