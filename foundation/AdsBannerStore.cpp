/*
 * Stores a click mark under a separate key for each banner id and the whole banner collection as
 * one text under a fixed key, leaving the JSON conversion to the interface's templates.
 */
#include "foundation/AdsBannerStore.h"

namespace starcue {

namespace {

constexpr std::string_view kCollectionKey = "AdsBannersCacheKey";

std::string ClickedKey(std::string_view bannerId) { return "BannerClickedKey_" + std::string(bannerId); }

}  // namespace

void AdsBannerStore::SetBannerClicked(std::string_view bannerId) { Save(ClickedKey(bannerId), 1); }
bool AdsBannerStore::IsBannerClicked(std::string_view bannerId) const { return IsAboveZero(ClickedKey(bannerId)); }
std::string AdsBannerStore::LoadBannerCollectionText() const { return Load(kCollectionKey, ""); }
void AdsBannerStore::SaveBannerCollectionText(std::string_view json) { Save(kCollectionKey, json); }

}  // namespace starcue
