/*
 * Pins down which value types the store base accepts, how saved values read back, and that the
 * stores built on it see changes made elsewhere. The type rules are checked while compiling,
 * through two concepts that ask whether a Save or Load call is well-formed. The remaining tests
 * run against the real store and the ServiceLocator.
 */
#include "foundation/KeyValueStoreBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "foundation/AchievementStore.h"
#include "foundation/AdsBannerStore.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/ChallengeStore.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameIntroStore.h"
#include "foundation/LocalFileStorage.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"

namespace starcue {
namespace {

class KeyValueStoreBaseTest : public testing::FoundationTest {
protected:
    KeyValueStoreBase store;
};

// Only 32-bit integers, floats and texts reach the store; anything else does not compile.
template <class T>
concept Saveable = requires(IKeyValueStore& s, const T& v) { s.Save("k", v); };
// The object is const here because Load is a const method, unlike Save above.
template <class T>
concept Loadable = requires(const IKeyValueStore& s, const T& v) { s.Load("k", v); };
// std::string and const char* both convert to std::string_view and so reach the text overload.
static_assert(Saveable<std::int32_t> && Saveable<float> && Saveable<std::string> && Saveable<const char*>);
// The deleted template matches these types exactly and wins over the other overloads, which makes
// the call ill-formed and the concept false. Without it bool, int16_t and char would quietly be
// promoted to a 32-bit integer.
static_assert(!Saveable<bool> && !Saveable<double> && !Saveable<std::int16_t> && !Saveable<std::int64_t> &&
              !Saveable<std::uint32_t> && !Saveable<char>);
static_assert(Loadable<std::int32_t> && Loadable<float> && Loadable<std::string>);
static_assert(!Loadable<bool> && !Loadable<double> && !Loadable<std::int64_t>);

TEST_F(KeyValueStoreBaseTest, SavesLoadsAndDeletesTheThreeValueTypes) {
    engine::LogCapture log;
    store.Save("int", 5);
    store.Save("float", 2.5f);
    store.Save("text", "hello");
    EXPECT_EQ(store.Load("int", 0), 5);
    EXPECT_EQ(store.Load("float", 0.f), 2.5f);
    EXPECT_EQ(store.Load("text", ""), "hello");
    EXPECT_EQ(store.Load("missing", 7), 7);
    EXPECT_EQ(store.Load("missing", "fallback"), "fallback");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "typecode: Int32, 9"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "typecode: Single, 13"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "typecode: String, 18"));

    store.Save("int", "now text");  // a write of another type replaces the value
    // The key now holds a text, so the integer load gives its default 0 and not the earlier 5.
    EXPECT_EQ(store.Load("int", 0), 0);
    store.Delete("text");
    store.Delete("never-there");
    EXPECT_EQ(store.Load("text", "gone"), "gone");
}

TEST_F(KeyValueStoreBaseTest, StoresSeeWhatOtherCodeWroteUnderTheirKeys) {
    auto& selection = ServiceLocator::Instance().GetPlayerSelectionStore();
    // Written past the selection store, after it was fetched, so a value it had kept for itself
    // would show up as a mismatch.
    Store().SetString("InUseCharacter", "pico");
    EXPECT_EQ(selection.GetCharacterInUse(), "pico") << "no cached copies";
}

// The getters return references, so equal addresses prove that repeated calls give the same object
// and not a new one each time.
TEST_F(KeyValueStoreBaseTest, HubHandsOutOneServiceOfEachKind) {
    auto& hub = ServiceLocator::Instance();
    EXPECT_EQ(&hub, &ServiceLocator::Instance());
    EXPECT_EQ(&hub.GetChallengeStore(), &hub.GetChallengeStore());
    EXPECT_EQ(&hub.GetAchievementStore(), &hub.GetAchievementStore());
    EXPECT_EQ(&hub.GetAdsBannerStore(), &hub.GetAdsBannerStore());
    EXPECT_EQ(&hub.GetPlayerSelectionStore(), &hub.GetPlayerSelectionStore());
    EXPECT_EQ(&hub.GetAssetCacheTimeStore(), &hub.GetAssetCacheTimeStore());
    EXPECT_EQ(&hub.GetFileStorage(), &hub.GetFileStorage());
    EXPECT_EQ(&hub.GetGameIntroStore(), &hub.GetGameIntroStore());
    // A pointer dynamic_cast gives null on a mismatch, so these two lines check the concrete class
    // behind the returned reference.
    EXPECT_NE(dynamic_cast<ChallengeStore*>(&hub.GetChallengeStore()), nullptr);
    EXPECT_NE(dynamic_cast<LocalFileStorage*>(&hub.GetFileStorage()), nullptr);
}

}  // namespace
}  // namespace starcue
