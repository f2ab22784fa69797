#pragma once
// A stage's note remapping and special note templates: a data asset that stage files reference
// ({"resource": "..."}), shared by every stage that names it. The chart reader applies the first
// matching row to each note; rows added while playing (listRuntime) are searched first and are
// cleared when a stage starts. Notes keep a pointer to the row applied, so rows must not be
// added to `list` while a chart read with it is in use.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace starcue {

struct BoxBaseData;

struct NoteMappingItem {
    // The note's id unless mappingId is -2, its tag always, its side or skip flag by
    // mappingNoteType; marks it mapped with this row.
    BoxBaseData& ApplyTo(BoxBaseData& note) const;
    void Reflect(engine::Reflector& r);

    int id = 0;          // -2 matches any note id
    int mappingId = 0;   // -2 keeps the note's id
    std::string tag;
    std::string mappingTag;
    int noteType = 0;         // 0 both sides, 1 the opponent's notes, 2 the player's
    int mappingNoteType = 0;  // -1 skips the note, 1 moves it to the opponent, 2 to the player
};

struct NoteMappingTemplate {
    // `template` for a short note or a short-only row, else `templateLong`.
    engine::GameObject* GetTemplate(bool isLong) const;
    void Reflect(engine::Reflector& r);

    int id = 0;  // -2 any
    std::string tag;
    engine::Ref<engine::GameObject> template_;  // "template" in files
    engine::Ref<engine::GameObject> templateLong;
    bool isShortNoteOnly = false;
    int noteType = 0;
};

class NoteMappingData final : public engine::Object {
public:
    // First row of listRuntime, else of list, whose id is -2 or noteId, whose tag equals `tag`
    // and whose noteType is 0 or the note's side (2 own, 1 opponent). None when none matches.
    const NoteMappingItem* FindMapping(int noteId, std::string_view tag, bool ownSide) const;
    const NoteMappingTemplate* GetNoteTemplateRow(int noteId, std::string_view tag, bool ownSide) const;
    engine::GameObject* GetNoteTemplate(int noteId, std::string_view tag, bool ownSide, bool isLong) const;

    // Lets stage files and Resources::Load<NoteMappingData> read mapping assets (".json").
    static void RegisterAssetKind();
    // None (logged, naming `source`) when the text is not a mapping asset.
    static std::unique_ptr<NoteMappingData> FromJson(std::string_view text, std::string_view source);

    void Reflect(engine::Reflector& r) override;
    const char* TypeName() const override { return "NoteMappingData"; }

    std::vector<NoteMappingItem> list;
    bool isConvertBfToOpId4_7 = false;
    bool isConvertOpToBfId4_7 = false;
    float dataOffsetTime = 0.f;  // milliseconds the chart lags the music
    std::vector<NoteMappingItem> listRuntime;
    std::vector<NoteMappingTemplate> listNoteTemplate;
};

}  // namespace starcue
