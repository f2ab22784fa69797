#pragma once
// The process-wide manager of note themes: the theme collection (packaged, replaced by a cached
// or downloaded newer copy) and the stored choice "NOTE-InUseCharacter" as the loaded theme.
#include <string>

#include "engine/routine/Routine.h"
#include "foundation/Singleton.h"
#include "stage/ListNoteResourceCollection.h"

namespace starcue {

class NoteThemeData;

class SelectedNoteResource final : public Singleton<SelectedNoteResource> {
    ENGINE_COMPONENT(SelectedNoteResource)

public:
    static constexpr const char* kPackagedPath = "ListNoteResourceCollection";
    static constexpr const char* kThemeFolder = "notes/";

    void Init() override;
    void LoadCollection();
    engine::Routine DownloadCollectionCor();
    std::string CollectionAddress() const;

    // Nothing while the default theme is chosen or when the choice names no theme record.
    // Otherwise the theme template: the packaged "notes/" + id, yielded once as a
    // NoteThemeData* (none when missing); or, for a theme with an address, the download's values
    // with its LoadedObjectResult replaced by the NoteThemeData it holds.
    engine::Routine GetInUseNote();
    // The record in use, loading nothing: the chosen one (letter case ignored), else the first;
    // none for an empty collection.
    const NoteThemeDataResource* GetCustomNote() const;
    // The record of that id, letter case ignored; none without one.
    const NoteThemeDataResource* Find(const std::string& id) const;
    void DeleteAllDownloadedAssetFiles();

    ListNoteResourceCollection* NoteCollection() const { return noteCollection.get(); }
    void SetNoteCollection(ListNoteResourceCollection* collection) { noteCollection = collection; }

private:
    engine::Ref<ListNoteResourceCollection> noteCollection;
};

}  // namespace starcue
