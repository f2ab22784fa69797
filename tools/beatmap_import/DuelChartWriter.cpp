#include "tools/beatmap_import/DuelChartWriter.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/beatmap_import/AtomicFile.h"

namespace starcue {
namespace {

// Pieces of text go out once this much has gathered.
constexpr std::size_t ChunkSize = 1024 * 1024;   // large writes cost the system less per byte

// The float's shortest text read as a double, so that 1.1f is written 1.1 and not 1.100000023841858.
double ShortestDouble(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    double result = value;
    if (error == std::errc()) std::from_chars(text, end, result);
    return result;
}

// The few texts and the one fraction of a chart, in the JSON writer's own form (its escapes,
// its refusal of text that is not UTF-8, its number layout), so that the file stays as it was.
std::string JsonText(const std::string& text) { return nlohmann::json(text).dump(); }
std::string JsonNumber(double value) { return nlohmann::json(value).dump(); }

// Writes the chart's text piece by piece: the sections are written twice, straight from the
// chart each time, into one buffer that goes out whenever it fills.
template <class Sections>
class ChartText {
public:
    ChartText(const DuelChartData& chart_, const Sections& sections_, const std::function<void(std::string_view)>& sink_)
        : chart(chart_), sections(sections_), sink(sink_), buffer(new char[ChunkSize]), at(buffer.get()),
          end(buffer.get() + ChunkSize) {}

    void Write() {
        if (sections.Count() == 0) throw std::runtime_error("the chart has no sections");
        // Every text first: a text that cannot be written stops the chart before any of it goes out.
        const std::string song = JsonText(chart.song), player1 = JsonText(chart.player1),
                          player2 = JsonText(chart.player2), speed = JsonNumber(ShortestDouble(chart.speed));
        Put(R"({"song":{"song":)");
        Put(song);
        Put(R"(,"player1":)");
        Put(player1);
        Put(R"(,"player2":)");
        Put(player2);
        if (chart.needsVoices) Put(R"(,"needsVoices":true)");
        else Put(R"(,"needsVoices":false)");
        Put(R"(,"sectionLengths":[],"sections":)");
        Number(static_cast<uint64_t>(sections.Count()));
        Put(R"(,"notes":)");
        AllSections();
        Put(R"(,"bpm":)");
        Number(sections.At(0).bpm);
        Put(R"(,"speed":)");
        Put(speed);
        Put(R"(},"notes":)");
        AllSections();
        Put("}");
        Flush();
    }

private:
    // Room for the longest fixed piece: a section's keys and numbers, or one entry.
    static constexpr std::size_t PieceRoom = 256;

    // The leading section (16 steps, the first section's tempo and flags, no notes), then every section.
    void AllSections() {
        Put("[");
        Section(sections.At(0), 16, false);
        for (std::size_t i = 0, count = sections.Count(); i < count; ++i) {
            const Note& section = sections.At(i);
            Put(",");
            Section(section, section.lengthInSteps.RoundToInt32(), true);
        }
        Put("]");
    }

    void Section(const Note& section, int32_t lengthInSteps, bool withEntries) {
        Room(PieceRoom);
        // The sections of a chart mostly share their values: their text up to the notes is
        // written once and then copied.
        SectionHead head{lengthInSteps, section.bpm, section.typeOfSection, section.changeBPM, section.mustHitSection};
        if (!(head == lastHead) || lastHeadText.empty()) {
            char* from = at;
            Put(R"({"lengthInSteps":)");
            Number(lengthInSteps);
            Put(R"(,"bpm":)");
            Number(section.bpm);
            if (section.changeBPM) Put(R"(,"changeBPM":true)");
            else Put(R"(,"changeBPM":false)");
            if (section.mustHitSection) Put(R"(,"mustHitSection":true)");
            else Put(R"(,"mustHitSection":false)");
            Put(R"(,"typeOfSection":)");
            Number(section.typeOfSection);
            Put(R"(,"sectionNotes":[)");
            lastHeadText.assign(from, at);
            lastHead = head;
        } else {
            Put(std::string_view(lastHeadText));
        }
        if (withEntries) {
            bool first = true;
            for (const SectionNoteEntry& entry : section.sectionNotes.entries) {
                Room(PieceRoom);
                if (!first) *at++ = ',';
                first = false;
                *at++ = '[';
                Number(entry.time.ToInt32());
                *at++ = ',';
                Number(static_cast<int64_t>(entry.lane) - 1);
                *at++ = ',';
                Number(entry.length.ToInt32());
                *at++ = ']';
            }
        }
        Put("]}");
    }

    void Flush() {
        if (at != buffer.get()) sink(std::string_view(buffer.get(), static_cast<std::size_t>(at - buffer.get())));
        at = buffer.get();
    }
    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end - at) < bytes) Flush();
    }
    // Fixed pieces: the callers made room for them.
    template <std::size_t N>
    void Put(const char (&piece)[N]) {
        Room(N);
        std::memcpy(at, piece, N - 1);
        at += N - 1;
    }
    void Put(std::string_view piece) {
        if (piece.size() > static_cast<std::size_t>(end - at)) {
            Flush();
            if (piece.size() > ChunkSize) {
                sink(piece);
                return;
            }
        }
        std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    template <class Integer>
    void Number(Integer value) {
        Room(24);   // holds any 64-bit integer
        if (value >= 0 && value <= 9) {   // lanes and the lengths of single hits
            *at++ = static_cast<char>('0' + value);
            return;
        }
        at = std::to_chars(at, end, value).ptr;
    }

    struct SectionHead {
        int32_t lengthInSteps, bpm, typeOfSection;
        bool changeBPM, mustHitSection;
        bool operator==(const SectionHead&) const = default;
    };

    const DuelChartData& chart;
    const Sections& sections;
    const std::function<void(std::string_view)>& sink;
    SectionHead lastHead{};
    std::string lastHeadText;
    std::unique_ptr<char[]> buffer;
    char* at;
    char* end;
};

// The sections as the chart holds them, or as the maker makes them.
struct HeldSections {
    const std::vector<Note>& notes;
    std::size_t Count() const { return notes.size(); }
    const Note& At(std::size_t index) const { return notes[index]; }
};

struct MadeSections {
    std::size_t count;
    const DuelChartWriter::SectionMaker& make;
    std::size_t Count() const { return count; }
    const Note& At(std::size_t index) const { return make(index); }
};

}  // namespace

void DuelChartWriter::Write(const std::function<void(std::string_view)>& sink) const {
    if (makeSection) {
        MadeSections made{sectionCount, makeSection};
        ChartText(chart, made, sink).Write();
    } else {
        HeldSections held{chart.notes};
        ChartText(chart, held, sink).Write();
    }
}

std::string DuelChartWriter::ToJson() const {
    std::string json;
    Write([&](std::string_view piece) { json.append(piece); });
    return json;
}

bool DuelChartWriter::Save(const std::filesystem::path& path) const {
    try {
        WriteFileAtomically(path, [&](const std::function<void(std::string_view)>& sink) { Write(sink); });
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("cannot write chart " + path.string() + ": " + e.what());
        return false;
    }
}

}  // namespace starcue
