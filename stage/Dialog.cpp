/*
 * Runs a dialogue script from choosing it to the final callback. Load fills either `jsonLines` or
 * `lines`, and whether `jsonLines` exists decides which form the later steps read. NextLine moves
 * `lineIndex` on through StepToNextLine, fills the `current...` fields and hands over to ShowLine,
 * which starts the typing, the voice loop, the box trigger and the expression. When the typing
 * completes, OnTypingDone quiets the speaker and may schedule the next line. End, OnDisable and
 * OnDestroy share `onEnd`, and whichever comes first takes it.
 */
#include "stage/Dialog.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Text.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Typewriter.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "play/ImageAnimate.h"
#include "songs/AudioManager2.h"
#include "stage/CosmeticPath.h"

namespace starcue {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of non-ASCII text can be when char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result is a view into the argument, so it must not outlive the string it came from.
std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Empty parts are kept, so "a::b" gives "a", "" and "b". Even an empty text gives one part, which
// is why callers may read parts[0] without a test.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

void PlayEffect(engine::AudioClip* clip) {
    if (clip) AudioManager2::Instance()->PlaySFX(clip);
}

}  // namespace

std::string Dialog::LocalisedPath(const std::string& basePath, const std::string& languageCode) {
    // For example, base "intro" with code "de" gives "intro-de".
    return languageCode == "en" ? basePath : basePath + "-" + languageCode;
}

// --- loading ---------------------------------------------------------------------------------

const engine::TextAsset* Dialog::ChooseScript(const std::string& basePath) {
    // With the language setting off, the box's own asset is the answer, even when it is null; Load
    // then tries the plain base path.
    if (GameConfig::SETTING_LANGUAGE_ENABLE < 1) return dialogTextAsset.get();
    const int language = PlayerSettings::CurrentLanguage();
    // A language number inside the list settles the choice, even if that entry is null. With three
    // entries, number 1 uses the second entry, while number 3 goes on to the packaged script.
    if (language >= 0 && language < static_cast<int>(listDialogTextAsset.size())) {
        return listDialogTextAsset[static_cast<size_t>(language)].get();
    }
    // Kept in the member because the function returns a bare pointer, which needs an owner while
    // Load reads the text.
    loadedScript = engine::Resources::Load<engine::TextAsset>(LocalisedPath(basePath, PlayerSettings::CurrentLanguageCode()));
    if (loadedScript) return loadedScript.get();
    return dialogTextAsset.get();
}

void Dialog::Load(const std::string& id, std::function<void()> callback) {
    // The script's path comes from a stage or song id: only a plain path is looked up.
    std::optional<std::string> basePath;
    // A box with its own `dialogTextId` looks under that id, and the `id` argument then serves
    // just the error message.
    if (dialogTextId.empty()) {
        // No id at all: only the box's own script assets.
        if (CosmeticPath::IsPlainFolder(id)) basePath = id;
        else if (!id.empty()) engine::Log::Error("refused dialogue id \"" + id + "\": not a plain path");
    } else {
        basePath = CosmeticPath::Of("maps", dialogTextId, "dialogue");
    }
    const engine::TextAsset* script = basePath ? ChooseScript(*basePath) : dialogTextAsset.get();
    if (!script && basePath) {
        loadedScript = engine::Resources::Load<engine::TextAsset>(*basePath);
        script = loadedScript.get();
    }
    if (!script) {
        engine::Log::Error("Error load text assets " + id);
        // The callback is stored first because End is what runs it; a caller waiting for the
        // dialogue goes on even though nothing was shown.
        onEnd = std::move(callback);
        End();
        return;
    }
    const std::string code = PlayerSettings::CurrentLanguageCode();
    if (GameConfig::SETTING_LANGUAGE_ENABLE > 0 && code != "en") {
        // A face with the language's script (the platform's fallback face in the original).
        for (engine::Text* text : {dialogText.get(), dialogTextBefore.get()}) {
            if (text) text->font = engine::Font::ForLanguage(code);
        }
    }
    if (!defaultPlayerSound) defaultPlayerSound = engine::Resources::Load<engine::AudioClip>("Audio/pixelText");

    const std::string& text = script->text();
    // The very first character decides the form, so a JSON script must start with the brace,
    // without blanks before it.
    if (!text.empty() && text.front() == '{') {
        jsonLines = engine::JsonNode::Parse(text, script->name)["dialogue"];
        if (!jsonLines.IsArray()) {
            engine::Log::Error("dialogue " + script->name + ": no \"dialogue\" list");
            // An empty array, unlike an absent node, keeps the box in JSON form with zero lines,
            // so the first NextLine ends it.
            jsonLines = engine::JsonNode::Parse("[]");
        }
    } else {
        // Clearing the node sends LineCount and NextLine to `lines`.
        jsonLines = {};
        ReadTextScript(text);
        if (isRandomText && !lines.empty()) {
            // Copied out before `lines` is replaced. ReadTextScript has already set
            // `hasExpression` from the full script, so the kept line is split by the same rule as
            // its neighbours were.
            std::string kept = lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
            lines = {std::move(kept)};
        }
    }
    // Stored before the first NextLine, since a script without usable lines ends the box inside
    // that call.
    onEnd = std::move(callback);
    // Shown before its first line, so the line's voice blip can start with it.
    gameObject()->SetActive(true);
    NextLine();
}

void Dialog::ReadTextScript(const std::string& text) {
    lines.clear();
    for (std::string& line : SplitAt(text, '\n')) {
        // Blank lines are dropped, but a kept line is stored untrimmed, with its own spaces.
        if (!Trimmed(line).empty()) lines.push_back(std::move(line));
    }
    // This replaces the authored value. The test for emptiness is needed because all_of is true
    // for an empty range. One line such as ":bf:Hi", with two colons, turns expressions off for
    // the whole script, and ":bf:happy:Hi" is then shown as "happy:Hi".
    hasExpression = !lines.empty() && std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return std::count(line.begin(), line.end(), ':') >= 3;
    });
}

// --- lines -----------------------------------------------------------------------------------

int Dialog::LineCount() const { return jsonLines.Exists() ? jsonLines.Count() : static_cast<int>(lines.size()); }

// Counts bytes of the raw line, colons included: ":::" has three and is skipped in a script with
// expressions. The lower limit also ensures that NextLine can cut off the first character.
bool Dialog::IsTooShort(const std::string& line) const { return line.size() <= (hasExpression ? 3u : 2u); }

void Dialog::ShowBeforeLine() {
    // Must run before `lineIndex` and the `current...` fields change, as they still describe the
    // line being left. At index -1 there is no earlier speaker, so the portraits stay untouched.
    if (lineIndex >= 0) {
        for (auto& before : listCustomPlayerBefore) {
            if (before) before->SetActive(Lower(before->name) == Lower(currentPortrait));
        }
    }
    if (dialogTextBefore) dialogTextBefore->text = currentText;
}

bool Dialog::StepToNextLine() {
    // With five lines the last index is 4, so a call at 4 ends the box. With no lines the first
    // call ends it, since -1 >= -1.
    if (lineIndex >= LineCount() - 1) {
        End();
        return false;
    }
    // A step during typing finishes the present line instead of leaving it; false tells the caller
    // that there is no new line to read.
    if (IsTyping()) {
        typing.Complete();
        return false;
    }
    ShowBeforeLine();
    ++lineIndex;
    return true;
}

void Dialog::NextLine() {
    if (jsonLines.Exists()) {
        NextJsonLine();
        return;
    }
    // Passes over lines that are too short. If they run to the end of the script, StepToNextLine
    // ends the box and the loop returns.
    while (true) {
        if (!StepToNextLine()) return;
        currentText = lines[static_cast<size_t>(lineIndex)];
        if (!IsTooShort(currentText)) break;
    }
    // The leading colon is cut off before splitting. Without expressions, ":bf:Wait: stop" gives
    // "bf", "Wait" and " stop"; the parts from the text onward are joined again with colons, so
    // "Wait: stop" is shown.
    std::vector<std::string> parts = SplitAt(std::string_view(currentText).substr(1), ':');
    portraitChanged = currentPortrait != parts[0];
    currentPortrait = parts[0];
    size_t textPart = 1;
    currentExpression.clear();
    if (hasExpression && parts.size() > 1) {
        currentExpression = parts[1];
        textPart = 2;
    }
    std::string shown = textPart < parts.size() ? parts[textPart] : std::string();
    for (size_t i = textPart + 1; i < parts.size(); ++i) shown += ":" + parts[i];
    currentText = std::move(shown);
    isPlayerSpeaking = currentPortrait == "bf";
    ShowLine();
}

void Dialog::NextJsonLine() {
    if (!StepToNextLine()) return;
    engine::JsonNode line = jsonLines[lineIndex];
    const std::string portrait = line["portrait"].AsString();
    // Compared before the field is overwritten, as ShowLine needs to know whether the speaker
    // changed; the box state below follows the same order.
    portraitChanged = portrait != currentPortrait;
    currentPortrait = portrait;
    currentExpression = line["expression"].AsString();
    currentText = line["text"].AsString();
    currentSound = line["sound"].AsString();
    const std::string boxState = line["boxState"].AsString();
    boxStateChanged = boxState != currentBoxState;
    currentBoxState = boxState;
    isPlayerSpeaking = portrait == "bf";
    ShowLine();
}

engine::GameObject* Dialog::GetCurrentPlayer() {
    engine::GameObject* first = listCustomPlayer.empty() ? nullptr : listCustomPlayer.front().get();
    // An unset speaker falls back to the first custom one, and stays null if that list is empty.
    // With custom characters the answer is `myPlayer`, which ShowLine points at the portrait's
    // object.
    if (!myPlayer) myPlayer = first;
    if (!opPlayer) opPlayer = first;
    return isUseCustomCharacter || isPlayerSpeaking ? myPlayer.get() : opPlayer.get();
}

// The speakers are switched first, because the box placement and the expression further down work
// on the object GetCurrentPlayer then returns.
void Dialog::ShowLine() {
    if (isUseCustomCharacter) {
        for (auto& speaker : listCustomPlayer) {
            if (!speaker) continue;
            // Objects are matched to the portrait by name, ignoring letter case. If none matches,
            // `myPlayer` keeps its earlier value.
            const bool shown = Lower(speaker->name) == Lower(currentPortrait);
            speaker->SetActive(shown);
            if (shown) myPlayer = speaker;
        }
    } else {
        if (opPlayer) opPlayer->SetActive(!isPlayerSpeaking);
        if (myPlayer) myPlayer->SetActive(isPlayerSpeaking);
    }

    // An earlier tween is killed before the text is cleared, so it cannot write into the new line.
    typing.Kill();
    if (dialogText) {
        dialogText->text.clear();
        engine::Ref<engine::Text> shown = dialogText;
        // Forty visible characters take 40 * 0.05 = 2 seconds. The callbacks below run later, so
        // they hold references and test them instead of using bare pointers. `autoRun` depends on
        // this tween, as its completion schedules the next line.
        const float seconds = static_cast<float>(engine::CountVisibleCharacters(currentText)) * kSecondsPerCharacter;
        engine::Ref<Dialog> self(this);
        typing = engine::TweenText([shown](const std::string& part) { if (shown) shown->text = part; }, currentText, seconds)
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(dialogText.get())
                     .OnComplete([self] { if (self) self->OnTypingDone(); });
    }

    engine::GameObject* speaker = GetCurrentPlayer();
    // The voice is chosen in order: the custom clip the line names, the speaking side's own clip,
    // then the default.
    engine::AudioClip* blip = GetSound(currentSound);
    if (!blip) {
        engine::AudioClip* own = isPlayerSpeaking ? myPlayerSound.get() : opPlayerSound.get();
        blip = own ? own : defaultPlayerSound.get();
    }
    // The old loop stops before a new one starts, so two voices do not overlap.
    voiceLoop.Stop();
    if (blip && gameObject()->activeInHierarchy()) voiceLoop = StartCoroutine(VoiceLoop(blip));

    if (animBoxState && speaker) {
        const float x = speaker->transform()->position().x;
        // A speaker within 2 units of the middle uses the "center-" triggers and leaves the box's
        // scale alone. With state "normal" and a new portrait, x = 1.5 sets "center-normal-open",
        // while x = -3 mirrors the box and sets "normal-open".
        const std::string prefix = std::abs(x) < 2.f ? "center-" : "";
        if (portraitChanged) {
            if (prefix.empty()) animBoxState->transform()->SetLocalScale({x < 0.f ? -1.f : 1.f, 1.f, 1.f});
            animBoxState->SetTrigger(prefix + currentBoxState + "-open");
            // When portrait and state change together, the opening trigger alone is set, as it
            // already carries the new state.
            PlayEffect(dialogCloseSound.get());
        } else if (boxStateChanged) {
            animBoxState->SetTrigger(prefix + currentBoxState);
        }
    }
    PlayExpression(speaker, currentExpression);
}

void Dialog::OnTypingDone() {
    voiceLoop.Stop();
    StopExpression(GetCurrentPlayer(), currentExpression);
    if (autoRun && gameObject()->activeInHierarchy()) StartCoroutine(AutoRunNext());
}

engine::Routine Dialog::AutoRunNext() {
    co_await engine::WaitForSeconds(1.f);
    NextLine();
}

engine::Routine Dialog::VoiceLoop(engine::AudioClip* clip) {
    engine::Ref<engine::AudioClip> blip(clip);
    // Waits one clip length before each play, the first included. The loop does not watch the
    // typing; it relies on being stopped through `voiceLoop`.
    while (blip) {
        co_await engine::WaitForSeconds(blip->length());
        PlayEffect(blip.get());
    }
}

// --- expressions -----------------------------------------------------------------------------

void Dialog::PlayExpression(engine::GameObject* speaker, const std::string& expression) {
    if (!speaker) return;
    expressionSpeaker = speaker;
    if (auto* frames = speaker->GetComponent<ImageAnimate>()) frames->Play();
    auto* animator = speaker->GetComponent<engine::Animator>();
    if (!animator || !animator->runtimeAnimatorController) return;
    // StopExpression leaves the animator disabled, so it is enabled again before a clip is played.
    animator->SetEnabled(true);
    const std::string wanted = Lower(expression);
    for (engine::AnimationClip* clip : animator->runtimeAnimatorController->animationClips()) {
        // Blanks around the clip's name and letter case are ignored for the match, but Play gets
        // the name as stored. Without a match no clip is started.
        if (clip && Lower(Trimmed(clip->name)) == wanted) animator->Play(clip->name);
    }
}

void Dialog::StopExpression(engine::GameObject* speaker, const std::string& expression) {
    if (!speaker) return;
    if (auto* frames = speaker->GetComponent<ImageAnimate>()) frames->Stop();
    auto* animator = speaker->GetComponent<engine::Animator>();
    // An animator that is already disabled is left alone, so stopping twice does not restart the
    // clip.
    if (!animator || !animator->enabled() || !animator->runtimeAnimatorController) return;
    const std::string wanted = Lower(expression);
    for (engine::AnimationClip* clip : animator->runtimeAnimatorController->animationClips()) {
        // The expression's clip is sent back to its start before the animator is turned off.
        if (clip && Lower(Trimmed(clip->name)) == wanted) animator->Play(clip->name, 0, 0.f);
    }
    animator->SetEnabled(false);
}

// --- sounds and input ------------------------------------------------------------------------

void Dialog::AddSound(engine::AudioClip* clip) {
    if (!clip) return;
    for (auto& known : listCustomSound) {
        // Duplicates are judged by pointer, not by name; of two different clips with one name,
        // GetSound returns the one added first.
        if (known.get() == clip) return;
    }
    listCustomSound.emplace_back(clip);
}

engine::AudioClip* Dialog::GetSound(std::string_view soundName) const {
    if (soundName.empty()) return nullptr;
    const std::string wanted = Lower(soundName);
    for (const auto& clip : listCustomSound) {
        if (clip && Lower(clip->name) == wanted) return clip.get();
    }
    return nullptr;
}

void Dialog::OnSkip() {
    // The step may end the box and run its callback, so what follows uses the audio manager and no
    // field of the box.
    NextLine();
    AudioManager2::Instance()->PlaySFX("clickText", AudioPrefKeys::SFX_FOLDER);
}

void Dialog::OnPointerClick(engine::PointerEventData& /*e*/) { OnSkip(); }

// --- ending ----------------------------------------------------------------------------------

void Dialog::End() {
    typing.Kill();
    voiceLoop.Stop();
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    // `onEnd` is emptied before it is called, so a callback that ends or reloads the box does not
    // run itself again. If hiding the box has already led to OnDisable, the callback was taken
    // there and nothing is left here.
    if (std::function<void()> done = std::exchange(onEnd, {})) done();
}

void Dialog::OnDisable() {
    typing.Kill();
    voiceLoop.Stop();
    // Hiding the box from outside counts as an end too, so a waiting caller is still told.
    if (std::function<void()> done = std::exchange(onEnd, {})) done();
}

void Dialog::OnDestroy() {
    // Covers a box destroyed while its callback is still pending.
    if (std::function<void()> done = std::exchange(onEnd, {})) done();
}

void Dialog::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("opPlayer", opPlayer);
    r.Field("myPlayer", myPlayer);
    r.Field("isUseCustomCharacter", isUseCustomCharacter);
    r.Field("listCustomPlayer", listCustomPlayer);
    r.Field("listCustomPlayerBefore", listCustomPlayerBefore);
    r.Field("dialogText", dialogText);
    r.Field("dialogTextBefore", dialogTextBefore);
    r.Field("dialogTextId", dialogTextId);
    r.Field("dialogTextAsset", dialogTextAsset);
    r.Field("listDialogTextAsset", listDialogTextAsset);
    r.Field("isRandomText", isRandomText);
    r.Field("listCustomSound", listCustomSound);
    r.Field("opPlayerSound", opPlayerSound);
    r.Field("isOpPlayerSoundLoop", isOpPlayerSoundLoop);
    r.Field("myPlayerSound", myPlayerSound);
    r.Field("defaultPlayerSound", defaultPlayerSound);
    r.Field("dialogCloseSound", dialogCloseSound);
    r.Field("autoRun", autoRun);
    r.Field("hasExpression", hasExpression);
    r.Field("animBoxState", animBoxState);
    // NextLine and End are virtual, so a call through these member pointers reaches a subclass's
    // override.
    r.Method("NextLine", &Dialog::NextLine, this);
    r.Method("End", &Dialog::End, this);
    r.Method("OnSkip", &Dialog::OnSkip, this);
}

}  // namespace starcue
