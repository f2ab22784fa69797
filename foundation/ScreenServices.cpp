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
    engine::Log::Info("POPUP: " + title + ": " + text);
}

void ISceneLoading::Start() {
    if (ISceneLoading* service = ServicePort<ISceneLoading>::Get()) service->StartLoading();
}

void ISceneLoading::End() {
    if (ISceneLoading* service = ServicePort<ISceneLoading>::Get()) service->EndLoading();
}

}  // namespace starcue
