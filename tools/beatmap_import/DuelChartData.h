#pragma once
// The duel chart that the import tool builds and writes: the song's values and a list of
// sections, each with its note entries. Lanes are 1 to 4 here; the file holds them as 0 to 3.
#include <cstdint>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/beatmap_import/Decimal.h"

namespace starcue {

enum class SectionNoteKind { Normal = 0, Long = 1 };

struct SectionNoteEntry {
    Decimal time;     // ms
    int32_t lane = 0;
    Decimal length;   // ms, 0 for a single hit
};

class SectionNoteList {
public:
    void Add(SectionNoteEntry entry) { entries.push_back(std::move(entry)); }

    std::vector<SectionNoteEntry> entries;
    SectionNoteKind kind = SectionNoteKind::Normal;
};

// One section of the duel chart format.
struct Note {
    int32_t sectionBeats = 0;
    int32_t typeOfSection = 0;
    bool gfSection = false;
    bool altAnim = false;
    bool mustHitSection = false;
    bool changeBPM = false;
    int32_t bpm = 0;          // beats per minute
    Decimal lengthInSteps;
    SectionNoteList sectionNotes;
};

// LoadAsync fails with this when there is no file at the path.
class ChartFileNotFound : public std::runtime_error {
public:
    ChartFileNotFound() : std::runtime_error("File not found") {}
};

struct DuelChartData {
    // Reads a chart whose root holds "song" as text and the "notes" sections; a file written by
    // DuelChartWriter, whose root "song" is the song object, is read from that object. The
    // result's get() rethrows what stopped the reading; nothing is returned partially.
    static std::future<DuelChartData> LoadAsync(std::filesystem::path path);

    std::string song;
    float speed = 0;
    bool needsVoices = false;
    std::string player2;
    std::string player1;
    std::vector<Note> notes;
};

}  // namespace starcue
