/*
 * Forwards the static calls of the screen-service interfaces to the object that ServicePort gives
 * at that moment, and falls back when it gives none. The pointer is fetched again on every call
 * and never stored, so a service that appears or goes away between two calls is noticed. Callbacks
 * are moved into the service, which then decides when they run.
 */
#include "foundation/ScreenServices.h"

#include <utility>

#include "engine/core/Log.h"

namespace starcue {

void IToastService::Show(const std::string& text, int kind, std::function<void()> callback) {
    if (IToastService* service = ServicePort<IToastService>::Get()) {
        service->showToast(text, kind, std::move(callback));
        return;
    }
    engine::Log::Info("TOAST: " + text);
    // An empty callback is the default argument, and calling an empty std::function throws, so it
    // is tested first.
    if (callback) callback();
}

std::string ITextTranslator::Text(const std::string& textId, const std::string& englishDefault) {
    ITextTranslator* service = ServicePort<ITextTranslator>::Get();
    return service ? service->Translate(textId, englishDefault) : englishDefault;
}

std::string ITextTranslator::TextByEnglish(const std::string& english) {
    ITextTranslator* service = ServicePort<ITextTranslator>::Get();
    return service ? service->TranslateEnglish(english) : english;
}

void ICommonPopup::ShowPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                             std::function<void()> action, bool flag) {
    if (ICommonPopup* service = ServicePort<ICommonPopup>::Get()) {
        service->Show(title, text, buttonText, std::move(action), flag);
        return;
    }
    // `action` is dropped here, so a caller that needs an answer to go on has to ask Available()
    // first.
    engine::Log::Info("POPUP: " + title + ": " + text);
}

bool ICommonPopup::Available() { return ServicePort<ICommonPopup>::Get() != nullptr; }

void ICommonPopup::ShowPopup(const std::string& title, const std::string& text, const std::string& button1Text,
                             std::function<void()> action1, const std::string& button2Text,
                             std::function<void()> action2, bool flag) {
    if (ICommonPopup* service = ServicePort<ICommonPopup>::Get()) {
        service->ShowTwoButtons(title, text, button1Text, std::move(action1), button2Text, std::move(action2), flag);
        return;
    }
    engine::Log::Info("POPUP: " + title + ": " + text);
}

void ICommonPopup::HidePopup() {
    if (ICommonPopup* service = ServicePort<ICommonPopup>::Get()) service->Hide();
}

// Start and End do not count their calls; each is passed on as it comes, so nesting is left to the
// service.
void ISceneLoading::Start() {
    if (ISceneLoading* service = ServicePort<ISceneLoading>::Get()) service->StartLoading();
}

void ISceneLoading::End() {
    if (ISceneLoading* service = ServicePort<ISceneLoading>::Get()) service->EndLoading();
}

void ISceneLoading::ShowText(const std::string& text) {
    if (ISceneLoading* service = ServicePort<ISceneLoading>::Get()) service->ShowCustomLoadingText(text);
}

}  // namespace starcue
