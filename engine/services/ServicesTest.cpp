/*
 * Puts local service implementations into the Services registry and checks when their answers
 * arrive. A request takes its callback at once, but the answer comes later, through frames run by
 * Engine or through MainThread::RunPending, so the tests look at the state on both sides of that
 * step. Each Set function takes ownership and returns a reference that is good until that service
 * is replaced.
 */
#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "engine/core/TestSupport.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

class ServicesTest : public testing::EngineTest {};

TEST_F(ServicesTest, LocalAdvertsGetTheirFramesThroughTheRegistry) {
    // The default adverts close their placeholder by themselves: they are ticked by the registry.
    AdvertService& ads = Services::adverts();
    std::shared_ptr<Advert> advert;
    ads.Load(AdvertKind::AppOpen, "open-1", [&](std::shared_ptr<Advert> a, const AdvertError*) { advert = std::move(a); });
    // The load callback has stored the advert by the end of this frame; the null check guards the
    // calls on it below.
    Engine::RunFrames(1);
    ASSERT_NE(advert, nullptr);
    bool closed = false;
    advert->onClosed.AddListener([&] { closed = true; });
    advert->Show();
    EXPECT_EQ(ads.placeholder().label, "showing advert: app-open");
    Engine::RunFor(5.0, 0.1);
    EXPECT_TRUE(closed);
}

TEST_F(ServicesTest, AReplacedServiceDropsItsPendingEvents) {
    auto& first = Services::SetAdverts(std::make_unique<LocalAdvertService>());
    bool initialised = false;
    first.Initialize([&] { initialised = true; });
    // From here on `first` refers to a destroyed object, so the test reads just its own flag.
    // RunPending then gives a callback that was still queued its chance to run.
    Services::SetAdverts(std::make_unique<LocalAdvertService>());  // the first one is gone now
    MainThread::RunPending();
    EXPECT_FALSE(initialised);
}

TEST_F(ServicesTest, ConsentAndReviewAnswerOnTheMainThread) {
    auto& consent = Services::SetTrackingConsent(std::make_unique<LocalTrackingConsent>());
    consent.SetAnswer(TrackingStatus::Denied);
    // SetAnswer stores the scripted answer and leaves the status alone until a request is made.
    EXPECT_EQ(consent.status(), TrackingStatus::NotDetermined);
    std::optional<TrackingStatus> answer;
    consent.RequestTracking([&](TrackingStatus s) { answer = s; });
    EXPECT_FALSE(answer.has_value());
    MainThread::RunPending();
    EXPECT_EQ(answer, TrackingStatus::Denied);
    consent.SetAnswer(TrackingStatus::Authorized);  // asked once: the first answer stays
    consent.RequestTracking([&](TrackingStatus s) { answer = s; });
    MainThread::RunPending();
    EXPECT_EQ(answer, TrackingStatus::Denied);

    auto& review = Services::SetReviewPrompt(std::make_unique<LocalReviewPrompt>());
    bool done = false;
    review.RequestReview([&] { done = true; });
    EXPECT_FALSE(done);
    MainThread::RunPending();
    EXPECT_TRUE(done);
    EXPECT_EQ(review.requestCount(), 1);
}

TEST_F(ServicesTest, HapticsSwitchedOffPlayNothing) {
    auto& haptics = Services::SetHaptics(std::make_unique<RecordedHaptics>());
    haptics.Play(HapticPattern::MediumImpact);
    haptics.SetHapticsActive(false);
    haptics.Play(HapticPattern::Failure);
    // Comparing the whole list shows that Failure was dropped, while the pattern played before the
    // switch stays recorded.
    EXPECT_EQ(haptics.played, std::vector<HapticPattern>{HapticPattern::MediumImpact});
}

}  // namespace
}  // namespace engine
