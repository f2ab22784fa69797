#pragma once
// Test support for the chart data: a stage stand-in with charts per difficulty, side conversion
// flags and remapping rows, a fixture with its own resources folder and play selection, and a
// builder of duel chart texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/PlayOptions.h"
#include "songs/BoxBaseData.h"
#include "songs/ChartStage.h"
#include "songs/LevelData.h"

namespace starcue::testing {

// One remapping row: a note with this as-read id (-2 any), tag and side (0 both, 1 opponent,
// 2 own) gets the new id and tag, or is skipped.
struct StubMapping {
    int id = -2;
    std::string tag;
    int side = 0;
    int newId = -2;
    std::string newTag;
    bool skip = false;
};

class StubStage final : public engine::Component, public IChartStage {
    ENGINE_COMPONENT(StubStage)

public:
    std::span<const engine::Ref<engine::TextAsset>> ChartTexts() const override { return charts; }
    bool HasNoteMapping() const override { return hasMapping; }
    bool IsConvertBfToOpId4_7() const override { return bfToOp; }
    bool IsConvertOpToBfId4_7() const override { return opToBf; }
    bool ApplyNoteMapping(int noteId, const std::string& tag, bool ownSide, BoxBaseData& note) const override {
        for (const StubMapping& row : mappings) {
            if (row.id != -2 && row.id != noteId) continue;
            if (row.tag != tag || (row.side != 0 && row.side != (ownSide ? 2 : 1))) continue;
            if (row.newId != -2) note.note_id = row.newId;
            note.note_tag = row.newTag;
            note.isSkip = note.isSkip || row.skip;
            note.isMapped = true;
            return true;
        }
        return false;
    }
    float VoiceBpmBefore() const override { return voiceBefore; }
    float VoiceBpmAfter() const override { return voiceAfter; }

    // Adds a chart text (none for an empty entry).
    void AddChart(const std::string& name, const std::string* text) {
        if (!text) {
            charts.emplace_back();
            return;
        }
        owned.push_back(std::make_unique<engine::TextAsset>(name, *text));
        charts.emplace_back(owned.back().get());
    }

    std::vector<engine::Ref<engine::TextAsset>> charts;
    bool hasMapping = false, bfToOp = false, opToBf = false;
    std::vector<StubMapping> mappings;
    float voiceBefore = 0.2f, voiceAfter = 0.5f;

private:
    std::vector<std::unique_ptr<engine::TextAsset>> owned;
};

// A duel chart: sections of 4 beats at `bpm`, each given as {mustHitSection, "entries"}.
struct SectionText {
    bool mustHit = true;
    std::string entries;
};

inline std::string DuelChartText(const std::vector<SectionText>& sections, int bpm = 100, float speed = 1.f,
                                 const std::string& song = "test") {
    std::string text = R"({"song":{"song":")" + song + R"(","bpm":)" + std::to_string(bpm) +
                       R"(,"speed":)" + std::to_string(speed) + R"(,"notes":[)";
    for (size_t i = 0; i < sections.size(); ++i) {
        text += (i ? "," : "") + std::string(R"({"sectionBeats":4,"mustHitSection":)") +
                (sections[i].mustHit ? "true" : "false") + R"(,"sectionNotes":[)" +
                sections[i].entries + "]}";
    }
    return text + "]}}";
}

class ChartTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        resources = folder / "resources";
        std::filesystem::create_directories(resources);
        engine::Resources::SetRoot(resources);
        PlayOptions::SetCurrent(&options);
        engine::GameObject* holder = engine::GameObject::Create("music");
        chart = holder->AddComponent<LevelData>();
        stage = holder->AddComponent<StubStage>();
    }
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A packaged chart "Level/<name>.json" (or another folder).
    void WriteResource(const std::string& path, const std::string& text) { WriteFile(resources / (path + ".json"), text); }

    std::vector<int> Ids(const std::vector<BoxBaseData>& notes) const {
        std::vector<int> ids;
        for (const auto& note : notes) ids.push_back(note.note_id);
        return ids;
    }

    std::filesystem::path resources;
    PlayOptions options;
    LevelData* chart = nullptr;
    StubStage* stage = nullptr;
};

}  // namespace starcue::testing
