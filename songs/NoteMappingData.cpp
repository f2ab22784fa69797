/*
 * Decides how a chart note is remapped and which prefab draws it, by rows loaded from JSON.
 * FromJson fills the rows and resolves their prefab references through Resources. The Find and Get
 * methods then pick the first row that fits a note's id, tag and side, and ApplyTo writes a found
 * mapping into the note. Lookups hand out pointers to the rows themselves, so the data must
 * outlive the notes that use it.
 */
#include "songs/NoteMappingData.h"

#include "engine/core/Log.h"
#include "engine/json/JsonArchive.h"
#include "engine/storage/AssetLoaders.h"
#include "engine/storage/Resources.h"
#include "songs/BoxBaseData.h"

namespace starcue {
namespace {

// Row id -2 fits every note id, while the tag must be equal. Type 0 fits both sides, 2 only the
// own side and 1 only the other: a row with id -2 and type 1 takes any note of its tag on the
// other side.
template <class Row>
bool Matches(const Row& row, int noteId, std::string_view tag, bool ownSide) {
    return (row.id == -2 || row.id == noteId) && row.tag == tag &&
           (row.noteType == 0 || row.noteType == (ownSide ? 2 : 1));
}

// Template references in a mapping asset name packaged prefabs ({"resource": "notes/x"}).
class ResourceReferences final : public engine::JsonReferenceResolver {
public:
    explicit ResourceReferences(std::string_view what) : source(what) {}

    nlohmann::ordered_json WriteReference(engine::Object&) override { return nullptr; }
    void ReadReference(const nlohmann::ordered_json& value, const engine::RefSlot& slot) override {
        // The checks run in this order because `contains` must confirm the key before the const
        // value is indexed.
        if (!value.is_object() || !value.contains("resource") || !value["resource"].is_string() || !slot.type) {
            engine::Log::Error("note mapping " + source + ": bad reference " + engine::DumpJson(value));
            return;
        }
        const std::string path = value["resource"].get<std::string>();
        engine::Object* target = engine::Resources::LoadObject(path, *slot.type);
        // Also reported when the object loads but the slot does not accept it.
        if (!target || !slot.set(slot.ref, target)) {
            engine::Log::Error("note mapping " + source + ": missing resource " + path);
        }
    }

private:
    std::string source;
};

}  // namespace

BoxBaseData& NoteMappingItem::ApplyTo(BoxBaseData& note) const {
    // A mapped id of -2 keeps the note's own id; the tag below is replaced in every case.
    if (mappingId != -2) note.note_id = mappingId;
    note.note_tag = mappingTag;
    // Type -1 marks the note to be skipped, 2 puts it on the must-hit side and 1 on the other.
    // Other values leave the side as it was.
    if (mappingNoteType == -1) note.isSkip = true;
    else if (mappingNoteType == 1 || mappingNoteType == 2) note.mustHitSection = mappingNoteType == 2;
    note.isMapped = true;
    // A plain pointer to this row, which must therefore stay at its address for as long as the
    // note refers to it.
    note.mappingItem = this;
    return note;
}

void NoteMappingItem::Reflect(engine::Reflector& r) {
    r.Field("id", id);
    r.Field("mappingId", mappingId);
    r.Field("tag", tag);
    r.Field("mappingTag", mappingTag);
    r.Field("noteType", noteType);
    r.Field("mappingNoteType", mappingNoteType);
}

engine::GameObject* NoteMappingTemplate::GetTemplate(bool isLong) const {
    // A short-only row gives the short template for long notes too, so its long template is never
    // returned.
    return (isShortNoteOnly || !isLong) ? template_.get() : templateLong.get();
}

void NoteMappingTemplate::Reflect(engine::Reflector& r) {
    r.Field("id", id);
    r.Field("tag", tag);
    r.Field("template", template_);
    r.Field("templateLong", templateLong);
    r.Field("isShortNoteOnly", isShortNoteOnly);
    r.Field("noteType", noteType);
}

const NoteMappingItem* NoteMappingData::FindMapping(int noteId, std::string_view tag, bool ownSide) const {
    // Runtime rows are searched first and so override the authored ones. Within a list the first
    // match wins, so a row for one id must stand before a -2 row with the same tag and side.
    for (const auto* rows : {&listRuntime, &list}) {
        for (const auto& row : *rows) {
            if (Matches(row, noteId, tag, ownSide)) return &row;
        }
    }
    return nullptr;
}

const NoteMappingTemplate* NoteMappingData::GetNoteTemplateRow(int noteId, std::string_view tag, bool ownSide) const {
    for (const auto& row : listNoteTemplate) {
        if (Matches(row, noteId, tag, ownSide)) return &row;
    }
    return nullptr;
}

engine::GameObject* NoteMappingData::GetNoteTemplate(int noteId, std::string_view tag, bool ownSide, bool isLong) const {
    const NoteMappingTemplate* row = GetNoteTemplateRow(noteId, tag, ownSide);
    // Null can mean that no row fits or that the row's reference is empty.
    return row ? row->GetTemplate(isLong) : nullptr;
}

std::unique_ptr<NoteMappingData> NoteMappingData::FromJson(std::string_view text, std::string_view source) {
    nlohmann::ordered_json json;
    std::string error;
    // Only text that does not parse or is not an object fails the load. The parser leaves `error`
    // empty in the second case, hence the fallback message.
    if (!engine::ParseJson(text, json, &error) || !json.is_object()) {
        engine::Log::Error("cannot read note mapping " + std::string(source) + ": " +
                           (error.empty() ? std::string("not a JSON object") : error));
        return nullptr;
    }
    auto data = std::make_unique<NoteMappingData>();
    ResourceReferences references(source);
    // Fields of the wrong type do not stop the load: each one is logged by its path and the rest
    // of the data is still used.
    for (const auto& path : engine::FromJsonValue(json, *data, &references)) {
        engine::Log::Warning("note mapping " + std::string(source) + ": " + path + " has the wrong type; default kept");
    }
    return data;
}

void NoteMappingData::RegisterAssetKind() {
    engine::AssetLoaders::Register<NoteMappingData>(
        {".json"}, [](const engine::AssetData& d) {
            auto data = FromJson(d.text(), d.source);
            // A failed load stays null and is passed on as such, so the name is set only on real
            // data.
            if (data) data->name = std::string(d.name);
            return data;
        },
        engine::kMaxTextAssetBytes);
}

void NoteMappingData::Reflect(engine::Reflector& r) {
    Object::Reflect(r);
    r.Field("list", list);
    r.Field("isConvertBfToOpId4_7", isConvertBfToOpId4_7);
    r.Field("isConvertOpToBfId4_7", isConvertOpToBfId4_7);
    r.Field("dataOffsetTime", dataOffsetTime);
    r.Field("listRuntime", listRuntime);
    r.Field("listNoteTemplate", listNoteTemplate);
}

}  // namespace starcue
