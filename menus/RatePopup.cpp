/*
 * Runs a short chain of questions on one popup: Ask rewrites the text, both labels and both click
 * handlers, so the same two buttons lead from the like question to the rating question and then to
 * an action that hides the popup. What outlasts the popup is the stored rated flag, which RateNow
 * sets and RandomShow reads.
 */
#include "menus/RatePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Text.h"
#include "engine/services/PlatformInfo.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "foundation/ConfiguredAddress.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {
bool Rated() { return engine::KeyValueStore::Default().GetInt(RatePopup::kRatedKey, 0) == 1; }
}  // namespace

void RatePopup::Start() {
    Popup::Start();
    ShowLikeQuestion();
}

void RatePopup::RandomShow() {
    Logger::Log(std::string(" Is rate ") + (Rated() ? "True" : "False"));
    // Range excludes its upper bound, so the draw is 0, 1 or 2 and only 0 goes on; a stored rating
    // ends the method before a number is drawn.
    if (Rated() || engine::Random::Range(0, 3) != 0) return;
    ShowLikeQuestion();
    showPopup();
}

void RatePopup::Ask(const char* yesLabel, const char* noLabel, const std::string& question, Handler yes, Handler no) {
    engine::Ref<RatePopup> self(this);
    for (auto [button, label, handler] : {std::tuple{btnYes.get(), yesLabel, yes}, std::tuple{btnNo.get(), noLabel, no}}) {
        if (!button) continue;
        // The handler of the previous question has to go first, or one click would run both
        // answers.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
        if (engine::Text* text = UiPrefabs::LabelOf(button)) text->text = label;
    }
    if (status) status->text = question;
}

void RatePopup::ShowLikeQuestion() { Ask("Có chứ <3", "Ghét vãi", enjoy, &RatePopup::ShowLike, &RatePopup::NotRate); }

void RatePopup::ShowLike() {
    Ask("Ngay và luôn", "Biến !!!", like, &RatePopup::RateNow, &RatePopup::RemindLater);
    ReShow();
}

void RatePopup::showUnlike() {
    Ask("Ok, sure", "No, thanks", dont_like, &RatePopup::RateNow, &RatePopup::RemindLater);
    ReShow();
}

void RatePopup::RateNow() {
    hidePopup();
    ConfiguredAddress::Open(GameConfig::GAME_URL(engine::PlatformInfo::identifier()));
    engine::KeyValueStore::Default().SetInt(kRatedKey, 1);
}

// Stores nothing, so RandomShow can ask again later; on Android, in the scene "main", this answer
// also quits the app.
void RatePopup::RemindLater() {
    hidePopup();
#if defined(__ANDROID__)
    if (engine::SceneManager::ActiveSceneName() == "main") engine::Engine::Quit();
#endif
}

void RatePopup::NotRate() { hidePopup(); }

void RatePopup::Reflect(engine::Reflector& r) {
    Popup::Reflect(r);
    r.Field("status", status);
    r.Field("btnYes", btnYes);
    r.Field("btnNo", btnNo);
    r.Method("RandomShow", &RatePopup::RandomShow, this);
    r.Method("showUnlike", &RatePopup::showUnlike, this);
    r.Method("RateNow", &RatePopup::RateNow, this);
    r.Method("RemindLater", &RatePopup::RemindLater, this);
    r.Method("NotRate", &RatePopup::NotRate, this);
}

}  // namespace starcue
