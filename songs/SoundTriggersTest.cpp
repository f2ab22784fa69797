/*
 * Runs the sound components in a real engine loop with fixed frames and checks them through the
 * state of AudioManager2: its effect sources, music clip and menu clip. Clips are either generated
 * in memory or written as WAV files below a temporary resource root, which each test sets up and
 * tears down.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Button.h"
#include "foundation/FoundationTestSupport.h"
#include "songs/AudioManager2.h"
#include "songs/AudioTestSupport.h"
#include "songs/SoundTriggers.h"

namespace starcue {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The caller owns the clip and must keep it alive while components and sources refer to it.
std::unique_ptr<engine::AudioClip> Clip(float seconds, const char* name = "clip") {
    engine::AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 8000;
    // The sample count sets the length: 12 seconds at 8000 Hz are 96000 samples.
    pcm.samples.assign(static_cast<size_t>(seconds * 8000.f), 0.1f);
    return engine::AudioClip::FromPcm(name, std::move(pcm));
}

class SoundTriggersTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::RegisterAudioAssets();
        engine::Resources::SetRoot(folder / "resources");
    }
    void TearDown() override {
        // Loaded assets go before the root is cleared, so the next test cannot find this one's
        // files.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }
    static AudioManager2* Manager() { return AudioManager2::Instance(); }
    static void Frames(int n) { engine::Engine::RunFrames(n, kFrame); }
    // Counts the sources still playing; finished sources may stay in the list, so its size would
    // not do.
    static int PlayingEffects() {
        int n = 0;
        for (auto& s : Manager()->audioSourcesSFX) n += s && s->isPlaying() ? 1 : 0;
        return n;
    }
    static std::vector<engine::Ref<engine::AudioClip>> Refs(const std::vector<std::unique_ptr<engine::AudioClip>>& clips) {
        std::vector<engine::Ref<engine::AudioClip>> refs;
        for (const auto& c : clips) refs.emplace_back(c.get());
        return refs;
    }
};

TEST_F(SoundTriggersTest, TriggerAndDisablePlayEveryClipOnItsOwnSource) {
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    for (int i = 0; i < 3; ++i) clips.push_back(Clip(1.f));
    auto* go = engine::GameObject::Create("sounds");
    auto* trigger = go->AddComponent<PlaySoundTrigger>();
    trigger->listAudioClip = Refs(clips);
    // Called through the base class, the way code that knows only DoTrigger reaches it.
    static_cast<DoTrigger*>(trigger)->Trigger();
    EXPECT_EQ(PlayingEffects(), 3);
    EXPECT_EQ(Manager()->audioSourcesSFX.size(), 3u);

    // 1.5 seconds outlast the one-second clips, so the three counted below can only come from
    // hiding the object.
    Frames(90);
    ASSERT_EQ(PlayingEffects(), 0);
    go->AddComponent<PlaySoundOnDisable>()->listAudioClip = Refs(clips);
    go->SetActive(false);
    EXPECT_EQ(PlayingEffects(), 3);
}

TEST_F(SoundTriggersTest, OnEnableSwitchesMusicOnlyForClipsLongerThanTenSeconds) {
    auto longClip = Clip(12.f, "long");
    auto tenSeconds = Clip(10.f, "ten");
    auto* go = engine::GameObject::Create("shown");
    // Hidden before the component is added, so that OnEnable first runs once the list is filled.
    go->SetActive(false);
    go->AddComponent<PlaySoundOnEnable>()->listAudioClip = {engine::Ref<engine::AudioClip>(longClip.get()),
                                                             engine::Ref<engine::AudioClip>(tenSeconds.get())};
    go->SetActive(true);
    Frames(30);  // the fade-in
    EXPECT_EQ(Manager()->GetBgmClip(), longClip.get());
    EXPECT_EQ(Manager()->menuClip.get(), longClip.get());
    EXPECT_EQ(PlayingEffects(), 1);  // the ten-second clip
}

TEST_F(SoundTriggersTest, DelayedOnEnableIsLostWhenHiddenFirst) {
    auto clip = Clip(1.f);
    auto* go = engine::GameObject::Create("delayed");
    go->SetActive(false);
    auto* sound = go->AddComponent<PlaySoundOnEnable>();
    sound->listAudioClip = {engine::Ref<engine::AudioClip>(clip.get())};
    // Half a second is 30 frames: nothing may sound after 15, and the clip must be playing after
    // 35.
    sound->timeDelay = 0.5f;
    go->SetActive(true);
    Frames(15);
    EXPECT_EQ(PlayingEffects(), 0);
    Frames(20);
    EXPECT_EQ(PlayingEffects(), 1);

    // Lets the first play end, so the last count sees only the second showing.
    Frames(90);
    go->SetActive(false);
    go->SetActive(true);
    // Hidden after 10 of the 30 frames; the 60 that follow would have reached the end of the
    // delay.
    Frames(10);
    go->SetActive(false);
    Frames(60);
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(SoundTriggersTest, ButtonPlaysItsNamedClipOrLogsWhenMissing) {
    ASSERT_TRUE(engine::File::WriteBytes(folder / "resources" / "Audio" / "se_bt_ok.wav",
                                         testing::WavBytes(0.5f)));
    auto* go = engine::GameObject::Create("button", nullptr, engine::TransformKind::Rect);
    auto* button = go->AddComponent<engine::Button>();
    go->AddComponent<ButtonSound>()->buttonType = ButtonSoundType::se_bt_ok;
    // One frame lets Start run, which attaches the click listener; an earlier press would go
    // unheard.
    Frames(1);
    button->Press();
    ASSERT_EQ(PlayingEffects(), 1);
    // ButtonSound passes -1 as the last argument, yet the source plays at 0.5, so -1 is not taken
    // as a literal volume.
    EXPECT_FLOAT_EQ(Manager()->audioSourcesSFX[0]->volume(), 0.5f);

    engine::LogCapture log;
    auto* other = engine::GameObject::Create("cancel", nullptr, engine::TransformKind::Rect);
    auto* cancel = other->AddComponent<engine::Button>();
    // No file was written for this clip name, so the lookup must fail.
    other->AddComponent<ButtonSound>()->buttonType = ButtonSoundType::se_bt_cancel;
    Frames(1);
    cancel->Press();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not found"));
    // The one still playing is the first button's half-second effect, only a frame or so old.
    EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(SoundTriggersTest, PlayOnEnablePlaysParticlesAndItsNamedEffect) {
    auto* go = engine::GameObject::Create("burst");
    go->SetActive(false);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    // With automatic play off, only PlayOnEnable can have started the particles.
    particles->main.playOnAwake = false;
    auto* play = go->AddComponent<PlayOnEnable>();
    go->SetActive(true);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(PlayingEffects(), 0);  // no effect named

    ASSERT_TRUE(engine::File::WriteBytes(folder / "resources" / "Audio" / "confirmMenu.wav",
                                         testing::WavBytes(0.5f)));
    play->soundFx = "confirmMenu";
    // The name is read when the object is shown, so it has to be hidden and shown again.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(PlayingEffects(), 1);
}

}  // namespace
}  // namespace starcue
