/*
 * Shows or hides a best-score label according to the stored score.
 */
#include "menus/HighScore.h"

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "foundation/FormatUtility.h"
#include "foundation/PrefsStore.h"
#include "menus/TextTranslator.h"

namespace starcue {

void HighScore::Awake() {
    if (!textUI) textUI = gameObject()->GetComponentInChildren<engine::Text>(true);
    TakeLabel();
}

void HighScore::RefreshInfo(GameMode mode, const std::string& key) {
    const int best = PrefsStore::GetHighScore(mode, key);
    // Returning before the assignments leaves mode and key untouched, so a later language change
    // asks for the last pair that had a score and can show the label again.
    if (best < 1) {
        gameObject()->SetActive(false);
        return;
    }
    gameMode = mode;
    id = key;
    // Covers a refresh that comes before the label has been taken.
    if (!isReady) TakeLabel();
    if (textUI) {
        textUI->text = TextTranslator::GetCurrentLanguageText("text_3000", "HighScore") + ": " + FormatUtility::FormatThousands(best);
        ApplyLanguageFont();
    }
    gameObject()->SetActive(true);
}

void HighScore::Reflect(engine::Reflector& r) {
    TextTranslatorUI::Reflect(r);
    r.Field("gameMode", gameMode);
}

}  // namespace starcue
