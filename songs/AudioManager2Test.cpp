// The app audio manager on the headless virtual audio device, with effect clips written as WAV
// files into a temporary resources folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "songs/AudioManager2.h"
#include "songs/AudioTestSupport.h"

namespace starcue {
namespace {

// Sixty of these make one second, so frame counts below read as time: Frames(30) is half a second
// and Frames(75) is 1.25 seconds.
constexpr double kFrame = 1.0 / 60.0;

class AudioManager2Test : public testing::FoundationTest {
protected:
    // The base set-up runs first because the paths below are built from `folder`. The three
    // effects last 0.5 s, so a wait of 60 frames outlives them, while the two music clips last 3 s
    // and keep playing through the fades and scene waits.
    void SetUp() override {
        FoundationTest::SetUp();
        engine::RegisterAudioAssets();
        engine::Resources::SetRoot(folder / "resources");
        for (const char* name : {"se_bt", "se_bt_ok", "confirmMenu"}) Packaged(name, 0.5f);
        Packaged("menu", 3.f);
        Packaged("other", 3.f);
    }
    // Undoes SetUp in reverse: loaded clips are dropped while the resources root is still set, and
    // the base class goes last.
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }
    // The assertion leaves only this helper when a write fails, not the calling test, so a missing
    // file shows up as a failure here before any later ones.
    void Packaged(const std::string& name, float seconds) {
        ASSERT_TRUE(engine::File::WriteBytes(folder / "resources" / "Audio" / (name + ".wav"), testing::WavBytes(seconds)));
    }
    static AudioManager2* Manager() { return AudioManager2::Instance(); }
    static void Frames(int n) { engine::Engine::RunFrames(n, kFrame); }
    // Counts playing sources rather than the pool size, because sources stay in the pool after
    // their effect has ended. Empty references are skipped.
    static int PlayingEffects() {
        int n = 0;
        for (auto& s : Manager()->audioSourcesSFX) n += s && s->isPlaying() ? 1 : 0;
        return n;
    }
    // Builds a clip in memory, for the overloads that take a clip instead of a name. At 48000 mono
    // samples a second, 0.5 s gives 24000 samples. The caller owns the clip and has to keep it
    // while it is in use.
    static std::unique_ptr<engine::AudioClip> Clip(float seconds) {
        engine::AudioPcm pcm;
        pcm.channels = 1;
        pcm.frequency = 48000;
        pcm.samples.assign(static_cast<size_t>(seconds * 48000.f), 0.1f);
        return engine::AudioClip::FromPcm("clip", std::move(pcm));
    }
};

TEST_F(AudioManager2Test, FirstRunStoresDefaultVolumes) {
    AudioManager2* m = Manager();
    ASSERT_TRUE(m->bgmSource);
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.3f);
    EXPECT_TRUE(Store().HasKey("MUSIC_VOLUME_KEY"));
    EXPECT_FLOAT_EQ(Store().GetFloat("SFX_VOLUME_KEY"), 0.5f);
    EXPECT_FLOAT_EQ(Store().GetFloat("VOICES_VOLUME_KEY"), 0.5f);
    EXPECT_TRUE(AudioManager2::bgmISLOOP());
    m->SetBGMLoop(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(Store().GetFloat("BGM_ISLOOP_KEY", -1.f), 0.f);
    EXPECT_FALSE(m->bgmSource->loop());

    // A later run reads what was stored.
    m->ChangeBGMusicVolume(0.8f);
    RestartStore();
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.8f);
}

// No frame runs while the first six effects start, so none can end and each needs its own source.
// That fills the pool to its default maximum of 6.
TEST_F(AudioManager2Test, SeventhEffectCutsOffTheOldestOfSixSources) {
    AudioManager2* m = Manager();
    for (int i = 0; i < 6; ++i) m->PlaySFX("se_bt", "");
    ASSERT_EQ(m->audioSourcesSFX.size(), 6u);
    engine::AudioSource* first = m->audioSourcesSFX[0].get();
    // Asking for a source directly already stops the oldest one and leaves it idle. The PlaySFX
    // that follows therefore takes this idle source instead of cutting off another: five still
    // playing plus one makes six.
    EXPECT_EQ(m->GetAudioSourceSFX(), first);
    EXPECT_FALSE(first->isPlaying());  // stopped to be reused
    m->PlaySFX("se_bt", "");
    EXPECT_EQ(m->audioSourcesSFX.size(), 6u);
    EXPECT_EQ(PlayingEffects(), 6);
    // Once they have ended, sources are reused from the front and the pool does not grow.
    Frames(60);
    // One second has passed and the clips last 0.5 s, so the whole pool is idle.
    EXPECT_EQ(PlayingEffects(), 0);
    m->PlaySFX("se_bt", "");
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(m->audioSourcesSFX.size(), 6u);
}

TEST_F(AudioManager2Test, MissingClipsAreLoggedAndPlayNothing) {
    engine::LogCapture log;
    AudioManager2* m = Manager();
    m->PlaySFX("se_missing", "", -1.f);
    m->PlaySFX(nullptr);
    m->PlayVoiceClip("missing_voice");
    m->PlayBGMusic("no_music");
    EXPECT_TRUE(log.Contains("Not found BGMusic: no_music"));
    // A lower bound, not an exact count: the two named effects and voices and the music account
    // for three, and the null clip may log or stay silent.
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_FALSE(m->IsPlayingBGM());
}

// Covers the three ways an effect is asked for while the stored volume is 0: a missing name, a
// name with its own volume and a clip.
TEST_F(AudioManager2Test, NoEffectStartsWhileEffectsAreOff) {
    AudioManager2* m = Manager();
    auto clip = Clip(0.5f);
    m->EffectOn(false);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.f);
    m->PlaySFX("missnote1_like", "", 0.1f);  // missing: only logs
    m->PlaySFX("se_bt_ok", "", 0.1f);        // its own volume does not bring it back
    m->PlaySFX(clip.get());
    EXPECT_EQ(PlayingEffects(), 0);

    m->EffectOn(true);
    m->PlaySFX("se_bt_ok", "", 0.1f);
    ASSERT_EQ(PlayingEffects(), 1);
    EXPECT_FLOAT_EQ(m->audioSourcesSFX[0]->volume(), 0.1f);
    // No frame has run since the previous effect, so source 0 is still busy and this clip lands on
    // source 1. Without a volume of its own it plays at the stored 0.5.
    m->PlaySFX(clip.get());
    EXPECT_FLOAT_EQ(m->audioSourcesSFX[1]->volume(), 0.5f);
}

TEST_F(AudioManager2Test, MuteSilencesForNowAndKeepsStoredVolumes) {
    AudioManager2* m = Manager();
    // Started without a fade, so the volume is right at once and the checks below need no frames.
    m->PlayBGMusic(engine::Resources::Load<engine::AudioClip>("Audio/menu").get(), false);
    m->PlayVoiceClip("confirmMenu");
    m->Mute(true);
    EXPECT_TRUE(m->IsMute());
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.f);
    EXPECT_FLOAT_EQ(m->audioSourcesVoices[0]->volume(), 0.f);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager2::sfxVolume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.5f);
    // The explicit 0.1 must not get round the mute, just as it does not get round effects that are
    // switched off.
    m->PlaySFX("se_bt", "", 0.1f);
    EXPECT_EQ(PlayingEffects(), 0);

    // The settings still change the stored volumes while muted; the source follows on unmute.
    m->ChangeBGMusicVolume(0.6f);
    // The source plays at stored volume times scale times mute factor: 0.6 * 1 * 0 is 0 here, and
    // 0.6 * 1 * 1 is 0.6 once unmuted.
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.f);
    m->Mute(false);
    EXPECT_FALSE(m->IsMute());
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.6f);
    EXPECT_FLOAT_EQ(m->audioSourcesVoices[0]->volume(), 0.5f);

    // Music switched off stays off after an unmute.
    m->MusicOn(false);
    m->Mute(true);
    m->Mute(false);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.f);
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.f);
}

TEST_F(AudioManager2Test, IsMuteOnlyWhenEveryStoredVolumeIsZero) {
    AudioManager2* m = Manager();
    struct Case {
        float music, sfx, voice;
        bool mute;
    };
    // One row has all volumes at 0 and each of the others raises a single one, so a check that
    // overlooked any of the three volumes would fail on its row.
    const Case cases[] = {{0, 0, 0, true}, {0.1f, 0, 0, false}, {0, 0.1f, 0, false}, {0, 0, 0.1f, false}};
    for (const Case& c : cases) {
        m->ChangeBGMusicVolume(c.music);
        m->ChangeSFXVolume(c.sfx);
        m->ChangeVoiceVolume(c.voice);
        EXPECT_EQ(m->IsMute(), c.mute) << c.music << " " << c.sfx << " " << c.voice;
    }
}

TEST_F(AudioManager2Test, SameMusicAlreadyPlayingChangesNothing) {
    AudioManager2* m = Manager();
    auto menu = engine::Resources::Load<engine::AudioClip>("Audio/menu");
    m->PlayBGMusic(menu.get(), false);
    ASSERT_TRUE(m->IsPlayingBGM());
    // A marker value that differs from the stored 0.3: if the second PlayBGMusic applied the
    // volume again or began a fade, it would be overwritten.
    m->bgmSource->SetVolume(0.9f);
    Frames(6);
    const float at = m->bgmSource->time();
    // Asks for a fade this time, and one frame then runs so that a wrongly started fade would have
    // a chance to change the volume.
    m->PlayBGMusic(menu.get(), true);
    Frames(1);
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.9f);
    EXPECT_GE(m->bgmSource->time(), at);  // not restarted

    m->PauseBGM();
    EXPECT_FALSE(m->IsPlayingBGM());
    m->PlayBGM();
    EXPECT_TRUE(m->IsPlayingBGM());
    EXPECT_GE(m->bgmSource->time(), at);  // resumed, not from the start
}

TEST_F(AudioManager2Test, CrossFadeSwitchesClipAndEndsAtFullVolume) {
    AudioManager2* m = Manager();
    m->PlayBGMusic("menu");
    Frames(30);
    EXPECT_EQ(m->GetBgmClip(), engine::Resources::Load<engine::AudioClip>("Audio/menu").get());
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.3f);

    m->PlayBGMusic("other");
    Frames(3);  // fading out the old one
    EXPECT_EQ(m->GetBgmClip(), engine::Resources::Load<engine::AudioClip>("Audio/menu").get());
    // Three frames into the fade the volume must be below 0.3 * 0.3 = 0.09, while the old clip is
    // still set: the clip changes only after the fade-out.
    EXPECT_LT(m->bgmSource->volume(), 0.3f * 0.3f);
    Frames(60);
    EXPECT_EQ(m->GetBgmClip(), engine::Resources::Load<engine::AudioClip>("Audio/other").get());
    // Music started by name is remembered as menu music too, not only music passed as a clip.
    EXPECT_EQ(m->menuClip.get(), m->GetBgmClip());
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.3f);
    EXPECT_TRUE(m->IsPlayingBGM());

    // A none clip fades out and stops.
    m->PlayBGMusicTemp(nullptr, true);
    Frames(30);
    EXPECT_FALSE(m->IsPlayingBGM());
    EXPECT_EQ(m->GetBgmClip(), nullptr);
}

TEST_F(AudioManager2Test, MenuScenesResumeTheMenuMusicButNotOverATemporaryClip) {
    engine::SceneManager::Register("ModeSelect4", [] {});
    engine::SceneManager::Register("Game", [] {});
    AudioManager2* m = Manager();
    auto menu = engine::Resources::Load<engine::AudioClip>("Audio/menu");
    auto preview = engine::Resources::Load<engine::AudioClip>("Audio/other");
    m->PlayBGMusic(menu.get(), false);
    m->PlayBGMusicTemp(preview.get(), false);
    EXPECT_EQ(m->menuClip.get(), menu.get());

    engine::SceneManager::LoadScene("ModeSelect4");
    // 75 frames are 1.25 s, past the one-second delay before menu music resumes, yet well inside
    // the 3 s preview, which is therefore still playing when the manager decides.
    Frames(75);
    EXPECT_EQ(m->GetBgmClip(), preview.get());  // still playing: nothing resumed

    m->StopBGM();
    engine::SceneManager::LoadScene("Game");  // not a menu scene
    Frames(75);
    EXPECT_FALSE(m->IsPlayingBGM());

    engine::SceneManager::LoadScene("ModeSelect4");
    Frames(30);
    EXPECT_FALSE(m->IsPlayingBGM());  // only after one second
    // Together with the 30 frames before, this makes 1.25 s: the delay runs out at 1 s and the
    // remaining quarter second is enough to reach the full 0.3.
    Frames(45);
    EXPECT_TRUE(m->IsPlayingBGM());
    EXPECT_EQ(m->GetBgmClip(), menu.get());
    EXPECT_FLOAT_EQ(m->bgmSource->volume(), 0.3f);
}

TEST_F(AudioManager2Test, ASecondManagerRemovesItself) {
    AudioManager2* first = Manager();
    auto* second = engine::GameObject::Create("another")->AddComponent<AudioManager2>();
    // The count below is taken after a frame, which gives a removal deferred to the end of the
    // frame time to happen.
    Frames(1);
    EXPECT_EQ(Manager(), first);
    (void)second;
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager2>().size(), 1u);
}

}  // namespace
}  // namespace starcue

namespace starcue {
namespace {

// Uses the real resources folder instead of the temporary one, so it needs STARCUE_SOURCE_DIR in
// the environment and fails at once without it.
TEST_F(AudioManager2Test, EveryEffectTheGameNamesIsBuiltIn) {
    const char* source = std::getenv("STARCUE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    engine::Resources::SetRoot(std::filesystem::path(source) / "resources");
    engine::LogCapture log;
    for (const char* name : {"confirmMenu", "clickText", "missnote1", "gameOverEnd", "cheeringppl", "se_bt", "se_bt_ok", "se_bt_cancel"}) {
        Manager()->PlaySFX(name, "", -1.f);
        // The log is kept over the whole loop, so after one missing effect the later names fail as
        // well; the first name reported is the one to look at.
        EXPECT_FALSE(log.Contains("Not found")) << name;
    }
    Frames(1);
    EXPECT_EQ(PlayingEffects(), 6);  // six effect sources; the last two cut off the oldest
}

}  // namespace
}  // namespace starcue
