/*
 * Fills a temporary folder with files, loads a bank from it and checks which names were
 * registered, in what order, and what was logged. The files' content plays no part, as the bank
 * goes by their names. A lookup runs through GetSampleId and then SampleFile, so a case reads as
 * the file a note would play.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/HitSoundBank.h"

namespace starcue {
namespace {

class HitSoundBankTest : public ::testing::Test {
protected:
    HitSoundBank LoadWith(const std::vector<std::string>& files) {
        for (const auto& name : files) test::WriteFile(folder / name, "x");
        return HitSoundBank::Load(folder.path);
    }

    test::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(HitSoundBankTest, RecognisesSamplesByName) {
    auto bank = LoadWith({"normal-hitnormal.wav", "soft-hitclap2.ogg", "soft-hitwhistle10.wav", "drum-hitfinish.mp3"});
    struct Case { int32_t set, sound, index; const char* file; };
    const Case cases[] = {
        {1, 0, 1, "normal-hitnormal.wav"},   // no digits: index 1
        {2, 8, 2, "soft-hitclap2.ogg"},
        {2, 2, 10, "soft-hitwhistle10.wav"},
        {3, 4, 1, "drum-hitfinish.mp3"},
        {1, 6, 1, "normal-hitnormal.wav"},   // a combination of sounds plays the plain one
        {2, 8, 1, ""},                       // no unnumbered soft clap
        {1, 0, 2, ""},
        {0, 0, 1, ""},                       // set 0 is "default", which the folder lacks
        {7, 2, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bank.SampleFile(bank.GetSampleId(c.set, c.sound, c.index)), c.file)
            << "set " << c.set << ", sound " << c.sound << ", index " << c.index;
    }
    // The lookups that missed count too: asking for a sample the folder lacks logs no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(HitSoundBankTest, SkipsWhatIsNoHitSound) {
    // The two slide sounds are passed over in silence, where a slidertick draws a warning in the
    // next test. In the last name the digit follows the set, but index digits belong after the
    // sound.
    auto bank = LoadWith({"drum-sliderslide.wav", "soft-sliderslide3.ogg", "audio.mp3", "bg.jpg", "normal2-hitnormal.wav"});
    EXPECT_TRUE(bank.SampleFiles().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HitSoundBankTest, WarnsAboutSamplesItCannotHold) {
    // soft-hitclap.wav and soft-hitclap1.ogg both mean index 1; .wav files are listed first, so
    // the .wav keeps the place and the .ogg is refused. The digits 99999999999 exceed the int32_t
    // index, whose largest value is 2147483647.
    auto bank = LoadWith({"normal-slidertick.wav", "custom-hitnormal.wav", "soft-hitclap.wav", "soft-hitclap1.ogg",
                          "soft-hitclap99999999999.wav"});
    EXPECT_EQ(bank.SampleFiles(), (std::vector<std::string>{"soft-hitclap.wav"}));
    for (const char* name : {"normal-slidertick.wav", "custom-hitnormal.wav", "soft-hitclap1.ogg", "soft-hitclap99999999999.wav"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Error loading sample: ") + name)) << name;
    }
}

TEST_F(HitSoundBankTest, IdsFollowTheListingOrder) {
    // Written in the reverse of the expected order, so the ids cannot come from the order of
    // creation.
    auto bank = LoadWith({"soft-hitclap.ogg", "soft-hitnormal.mp3", "soft-hitwhistle.wav", "drum-hitclap.wav"});
    EXPECT_EQ(bank.SampleFiles(),
              (std::vector<std::string>{"drum-hitclap.wav", "soft-hitwhistle.wav", "soft-hitnormal.mp3", "soft-hitclap.ogg"}));
    EXPECT_EQ(bank.GetSampleId(3, 8, 1), 1);
    EXPECT_EQ(bank.SampleFile(0), "");
    // Four files give ids 1 to 4, so 5 is the first id the bank never gave.
    EXPECT_EQ(bank.SampleFile(5), "");
}

TEST_F(HitSoundBankTest, SymbolicLinksAreNotUsed) {
    test::WriteFile(folder / "outside" / "secret.wav", "private");
    test::WriteFile(folder / "map" / "soft-hitclap.wav", "x");
    std::filesystem::create_symlink(folder / "outside" / "secret.wav", folder / "map" / "normal-hitnormal.wav");
    // A relative target is resolved from the link's own folder, so this names the sample beside
    // it.
    std::filesystem::create_symlink("soft-hitclap.wav", folder / "map" / "drum-hitclap.wav");   // inside, still a link
    auto bank = HitSoundBank::Load(folder / "map");
    EXPECT_EQ(bank.SampleFiles(), (std::vector<std::string>{"soft-hitclap.wav"}));
    EXPECT_EQ(bank.GetSampleId(1, 0, 1), 0);
    for (const char* name : {"normal-hitnormal.wav", "drum-hitclap.wav"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("hit-sound sample ") + name + " is a symbolic link")) << name;
    }
}

TEST_F(HitSoundBankTest, EmptyAndMissingFolders) {
    auto bank = HitSoundBank::Load(folder.path);
    // The loop runs one past either end of the sets 0 to 3, and those must give 0 as well.
    for (int32_t set = -1; set < 5; ++set) {
        for (int32_t sound : {0, 2, 4, 8}) EXPECT_EQ(bank.GetSampleId(set, sound, 1), 0);
    }
    EXPECT_THROW(HitSoundBank::Load(folder / "missing"), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace starcue
