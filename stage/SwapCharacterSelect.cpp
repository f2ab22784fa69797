/*
 * Keeps a copy of the row's song and a flag for the chosen side, and shows the choice by switching
 * marker objects. Init must run before a selection means anything, as the lock is read from that
 * song. Choosing the second side while it is locked changes nothing at once: the choice is made
 * again from the advert's callback.
 */
#include "stage/SwapCharacterSelect.h"

#include "foundation/AnalyticsEventHub.h"
#include "foundation/LoadingOverlay.h"
#include "foundation/OnlineServices.h"
#include "foundation/ScreenServices.h"
#include "foundation/UIObjectUtils.h"

namespace starcue {

namespace {

// With the image or the icon missing, whatever was shown before stays.
void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Sprite>& icon) {
    if (!image || !icon) return;
    image->sprite = icon;
    UIObjectUtils::FitImageHeight(image);
}

}  // namespace

void SwapCharacterSelect::Init(const Song& chosen) {
    song = chosen;
    isSwapCharacter = false;
    ShowIcon(char1Image.get(), song.myCharacterIcon);
    ShowIcon(char2Image.get(), song.opCharacterIcon);
    SelectChar1();
    RefreshLock();
}

void SwapCharacterSelect::RefreshLock() {
    if (gLockChar2) gLockChar2->SetActive(!song.IsSwapCharacterUnlocked());
}

void SwapCharacterSelect::SelectChar1() {
    if (gSelect1) gSelect1->SetActive(true);
    if (gSelect2) gSelect2->SetActive(false);
    isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
    if (song.IsSwapCharacterUnlocked()) {
        isSwapCharacter = true;
        if (gSelect1) gSelect1->SetActive(false);
        if (gSelect2) gSelect2->SetActive(true);
        return;
    }
    // The advert may finish after the row is gone, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<SwapCharacterSelect> self(this);
    IAdvertService::RewardedAd(
        [self] {
            if (self) self->UnlockAndSelect();
        },
        [] { IToastService::Show(ITextTranslator::Text("text_3001", "No ads or network is not available, please try again later")); });
}

void SwapCharacterSelect::UnlockAndSelect() {
    ILoadingOverlay::End(0.5f);
    // The unlock has to come before SelectChar2, which would otherwise find the song locked and
    // ask for another advert.
    song.UnlockSwapCharacter();
    RefreshLock();
    SelectChar2();
    AnalyticsEventHub::Instance().CustomGameEvents().OnDesignEvent("SwapCharacter:Unlock:" + song.id);
}

void SwapCharacterSelect::SwapCharacter() {
    if (isSwapCharacter) SelectChar1();
    else SelectChar2();
}

void SwapCharacterSelect::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("char1Image", char1Image);
    r.Field("char2Image", char2Image);
    r.Field("gSelect1", gSelect1);
    r.Field("gSelect2", gSelect2);
    r.Field("gLockChar2", gLockChar2);
    r.Method("SelectChar1", &SwapCharacterSelect::SelectChar1, this);
    r.Method("SelectChar2", &SwapCharacterSelect::SelectChar2, this);
    r.Method("SwapCharacter", &SwapCharacterSelect::SwapCharacter, this);
}

}  // namespace starcue
