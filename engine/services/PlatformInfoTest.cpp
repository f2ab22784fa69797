/*
 * Checks the device id, the product name, the platform and the language mapping. The id test works
 * on stores in a temporary folder. The platform test expects a Linux desktop build, and the last
 * test changes the process environment and restores it at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/TestSupport.h"
#include "engine/services/PlatformInfo.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

class PlatformInfoTest : public testing::EngineTest {};

TEST_F(PlatformInfoTest, DeviceIdIsRandomPerInstallAndKept) {
    TemporaryFolder folder;
    std::string first;
    {
        // The inner scope destroys this store before the same file is opened again, so the second
        // store has to get the id from the file.
        KeyValueStore store(folder / "prefs.db");
        first = PlatformInfo::DeviceId(store);
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
        EXPECT_EQ(PlatformInfo::DeviceId(store), first);
    }
    {
        KeyValueStore reopened(folder / "prefs.db");
        EXPECT_EQ(PlatformInfo::DeviceId(reopened), first);
    }
    // Another file plays the part of another install; two equal 128-bit random ids are practically
    // impossible.
    KeyValueStore otherInstall(folder / "other.db");
    EXPECT_NE(PlatformInfo::DeviceId(otherInstall), first);
}

TEST_F(PlatformInfoTest, ProductNameAndPlatformOfThisBuild) {
    // Expects the default, so no name set by an earlier test may remain in the engine system.
    EXPECT_EQ(PlatformInfo::productName(), "Starcue");
    PlatformInfo::SetProductName("Starcue Beta");
    EXPECT_EQ(PlatformInfo::productName(), "Starcue Beta");
    // The workbench: a Linux desktop.
    EXPECT_EQ(PlatformInfo::platformKind(), PlatformKind::Desktop);
    EXPECT_FALSE(PlatformInfo::isMobilePlatform());
    EXPECT_EQ(PlatformInfo::operatingSystem(), OperatingSystem::Linux);
    EXPECT_STREQ(PlatformInfo::operatingSystemName(), "Linux");
}

TEST_F(PlatformInfoTest, LocalesMapToTheGameLanguages) {
    struct Case { const char* locale; const char* code; };
    // The region is ignored, so zh_TW gives zh-CN. Dutch is not in the table and reaches "en" as
    // Other; "C", "POSIX" and the empty string reach it as Unknown.
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.UTF-8", "zh-CN"}, {"fr_FR.UTF-8", "fr"}, {"de_AT", "de"}, {"it_IT", "it"},
        {"ja_JP.UTF-8", "ja"},    {"ko_KR.UTF-8", "ko"},    {"pt_BR.UTF-8", "pt"}, {"ru_RU", "ru"},  {"es_MX.UTF-8", "es"},
        {"vi_VN", "vi"},          {"en_GB.UTF-8", "en"},    {"nl_NL.UTF-8", "en"}, {"C", "en"},     {"POSIX", "en"},
        {"", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(PlatformInfo::GameLanguageCode(PlatformInfo::LanguageFromLocale(c.locale)), c.code) << c.locale;
    }
}

TEST_F(PlatformInfoTest, SystemLanguageReadsTheEnvironmentInPosixOrder) {
    const char* saved[3];
    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string copies[3];
    for (int i = 0; i < 3; ++i) {
        saved[i] = std::getenv(names[i]);
        // The text is copied because a later setenv may invalidate the pointer from getenv. After
        // that, `saved` only tells a set variable from an unset one.
        if (saved[i]) copies[i] = saved[i];
    }
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_MESSAGES");
    unsetenv("LC_ALL");
    EXPECT_STREQ(PlatformInfo::systemLanguageCode(), "de");
    // LANG is still German here, so "ja" shows that LC_ALL wins.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_STREQ(PlatformInfo::systemLanguageCode(), "ja");
    // The EXPECT checks above do not leave the test, so this runs even after a mismatch.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) setenv(names[i], copies[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace engine
