#pragma once
// The screen services of the menus as the folders below them reach them: toasts, interface
// texts, the common popup and the loading screen. The menus provide them (see ServicePort.h);
// without them a toast or popup goes to the log, a text is its English default and the loading
// screen does nothing, so lower folders and their tests run on their own.
#include <functional>
#include <string>
#include <utility>

#include "foundation/ServicePort.h"

namespace starcue {

class IToastService {
public:
    virtual ~IToastService() = default;
    // `text` is already translated; `callback` runs once the toast is gone.
    virtual void showToast(const std::string& text, int kind, std::function<void()> callback) = 0;

    // Through the provided service; without one the text is logged and the callback runs at once.
    static void Show(const std::string& text, int kind = 0, std::function<void()> callback = {});
};

// Marks an English text that is translated later, where it is shown (option names kept in a
// list, say). It returns the text unchanged; the localisation table's check finds the texts
// passed to it, as it finds those passed to the lookups.
constexpr const char* TranslatableText(const char* english) { return english; }

class ITextTranslator {
public:
    virtual ~ITextTranslator() = default;
    // The text of `textId` in the player's language; `englishDefault` when there is no entry.
    virtual std::string Translate(const std::string& textId, const std::string& englishDefault) = 0;
    // The translation of an English text; the text itself when there is none.
    virtual std::string TranslateEnglish(const std::string& english) = 0;

    static std::string Text(const std::string& textId, const std::string& englishDefault);
    static std::string TextByEnglish(const std::string& english);
};

class ICommonPopup {
public:
    virtual ~ICommonPopup() = default;
    // A popup with a title, a text and one button; `action` runs when the button is pressed.
    virtual void Show(const std::string& title, const std::string& text, const std::string& buttonText,
                      std::function<void()> action, bool flag) = 0;
    // The same with a second button; a popup that has only one shows the first.
    virtual void ShowTwoButtons(const std::string& title, const std::string& text, const std::string& button1Text,
                                std::function<void()> action1, const std::string& /*button2Text*/,
                                std::function<void()> /*action2*/, bool flag) {
        Show(title, text, button1Text, std::move(action1), flag);
    }
    virtual void Hide() = 0;

    // Whether a popup service is there to show popups.
    static bool Available();
    // Without a popup service the popup is logged and never answered (nothing runs).
    static void ShowPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                          std::function<void()> action = {}, bool flag = false);
    static void ShowPopup(const std::string& title, const std::string& text, const std::string& button1Text,
                          std::function<void()> action1, const std::string& button2Text,
                          std::function<void()> action2, bool flag = false);
    static void HidePopup();
};

class ISceneLoading {
public:
    virtual ~ISceneLoading() = default;
    virtual void StartLoading() = 0;
    virtual void EndLoading() = 0;
    // Replaces the loading screen's text (download progress); `text` is already translated.
    virtual void ShowCustomLoadingText(const std::string& /*text*/) {}

    static void Start();
    static void End();
    static void ShowText(const std::string& text);
};

}  // namespace starcue
