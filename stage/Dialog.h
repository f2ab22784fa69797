#pragma once
// The story dialogue box: a typed line, speaker portraits that change per line, expression
// animations, a looping voice blip and box animations, advanced by tapping. It reads a script
// in the player's language (a line-per-entry text form or a JSON form), plays its lines in
// order and at the end hides itself and calls back once. A box plays one script in its life.
//
// Text form, one line per entry: ":portrait:text", or ":portrait:expression:text" when every
// line has at least three colons. JSON form: {"dialogue": [{"portrait", "expression", "text",
// "boxState", "sound"}, ...]}. The portrait "bf" is the player's singer, any other the opponent.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "engine/routine/Routine.h"
#include "engine/storage/TextAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Text;
}

namespace starcue {

class Dialog : public engine::Component, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(Dialog)

public:
    static constexpr float kSecondsPerCharacter = 0.05f;  // 20 characters a second

    // The script of a base path in a language: the base path itself for "en", else base + "-" + code.
    static std::string LocalisedPath(const std::string& basePath, const std::string& languageCode);

    void Load() { Load(dialogTextId, nullptr); }
    // Chooses and reads the script (the list entry of the language number, the packaged script
    // of the language, `dialogTextAsset`, then the packaged base path), shows the first line,
    // then shows the box. Without any script the error is logged and the box ends at once.
    void Load(const std::string& id, std::function<void()> callback);
    // Completes the line being typed; else shows the next line; after the last line ends the box.
    virtual void NextLine();
    // Hides the box, stops the typing where it is, runs and clears `onEnd` (once).
    virtual void End();
    void OnSkip();
    void OnPointerClick(engine::PointerEventData& e) override;

    // The speaker of the current line.
    engine::GameObject* GetCurrentPlayer();
    void AddSound(engine::AudioClip* clip);
    // The first custom clip of that name, letter case ignored; none for an empty name.
    engine::AudioClip* GetSound(std::string_view soundName) const;
    bool IsTyping() const { return typing.IsActive() && !typing.IsComplete(); }

    void OnDisable() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    // --- authored fields --------------------------------------------------------------------
    engine::Ref<engine::GameObject> opPlayer, myPlayer;
    bool isUseCustomCharacter = false;
    std::vector<engine::Ref<engine::GameObject>> listCustomPlayer;        // named after portraits
    std::vector<engine::Ref<engine::GameObject>> listCustomPlayerBefore;  // the previous line's speaker
    engine::Ref<engine::Text> dialogText, dialogTextBefore;
    std::string dialogTextId;
    engine::Ref<engine::TextAsset> dialogTextAsset;
    std::vector<engine::Ref<engine::TextAsset>> listDialogTextAsset;  // by language number
    bool isRandomText = false;
    std::vector<engine::Ref<engine::AudioClip>> listCustomSound;
    engine::Ref<engine::AudioClip> opPlayerSound;
    bool isOpPlayerSoundLoop = true;  // kept, not read
    engine::Ref<engine::AudioClip> myPlayerSound, defaultPlayerSound, dialogCloseSound;
    bool autoRun = false;
    bool hasExpression = false;
    engine::Ref<engine::Animator> animBoxState;

    // --- run time ---------------------------------------------------------------------------
    std::vector<std::string> lines;
    engine::JsonNode jsonLines;  // the "dialogue" array, absent for a text script
    int lineIndex = -1;
    std::function<void()> onEnd;
    std::string currentPortrait, currentText, currentExpression, currentBoxState, currentSound;
    bool isPlayerSpeaking = false, portraitChanged = false, boxStateChanged = false;

protected:
    // Splits a text script into `lines` and sets `hasExpression` by the text-form rule.
    void ReadTextScript(const std::string& text);

private:
    const engine::TextAsset* ChooseScript(const std::string& basePath);
    int LineCount() const;
    bool IsTooShort(const std::string& line) const;
    void ShowBeforeLine();
    // Ends the box after the last line, or completes the typing; else moves `lineIndex` on
    // (showing the line before) and is true.
    bool StepToNextLine();
    void NextJsonLine();
    void ShowLine();
    void OnTypingDone();
    void PlayExpression(engine::GameObject* speaker, const std::string& expression);
    void StopExpression(engine::GameObject* speaker, const std::string& expression);
    engine::Routine VoiceLoop(engine::AudioClip* clip);
    engine::Routine AutoRunNext();

    engine::Tween typing;
    engine::RoutineHandle voiceLoop;
    engine::Ref<engine::TextAsset> loadedScript;  // keeps a script loaded from the resources
    engine::Ref<engine::GameObject> expressionSpeaker;
};

}  // namespace starcue
