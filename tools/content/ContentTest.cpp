// The built-in content: the generator reproduces resources/ exactly, and what it wrote is what
// the game reads (catalogues, charts on the beat of their tempo, audio, stages, singers).
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/storage/File.h"
#include "engine/storage/TemporaryFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Without the environment variable the path is relative to the current folder, so a test that
// changes that folder has to restore it.
fs::path Resources() {
    const char* source = std::getenv("STARCUE_SOURCE_DIR");
    return fs::path(source ? source : ".") / "resources";
}

engine::JsonNode ReadJson(const fs::path& file) {
    auto text = engine::File::ReadText(file);
    // EXPECT rather than ASSERT, because ASSERT needs a void function. A missing file is reported
    // here, and empty text is parsed instead.
    EXPECT_TRUE(text.has_value()) << file;
    return engine::JsonNode::Parse(text.value_or(""), file.string());
}

// Paths are relative to the root and use forward slashes, so the sets of two different roots can
// be compared. Folders themselves are not listed.
std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
    return files;
}

// The first argument is the path of the program; posix_spawn does not search PATH. A program that
// cannot start or is ended by a signal gives -1, which matches no status the tests expect.
int RunProgram(const std::vector<std::string>& arguments) {
    // A copy, because argv needs pointers to text that is not const.
    std::vector<std::string> args = arguments;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CatalogueSong {
    std::string id;
    bool hasVocal;
    int week;
};

std::vector<CatalogueSong> Songs(const char* catalogue) {
    engine::JsonNode data = ReadJson(Resources() / (std::string(catalogue) + ".json"));
    std::vector<CatalogueSong> songs;
    engine::JsonNode list = data["listSong"];
    for (size_t i = 0; i < static_cast<size_t>(list.Count()); ++i) {
        songs.push_back({list[i]["id"].AsString(), list[i]["hasVocal"].AsBool(true), static_cast<int>(list[i]["week"].AsDouble())});
    }
    return songs;
}

// The middle difficulty has no suffix, so its chart is named by the song id alone.
const char* kSuffixes[3] = {"-easy", "", "-hard"};

TEST(ContentTest, TheGeneratorReproducesTheCommittedResourcesByteForByte) {
    engine::TemporaryFolder folder;
    fs::path out = folder.path() / "out";
    ASSERT_EQ(RunProgram({STARCUE_CONTENT_GENERATOR, out.string()}), 0);
    std::set<std::string> made = FilesBelow(out);
    // Without this check a generator that wrote nothing would pass, since the loop below would
    // have nothing to compare.
    ASSERT_FALSE(made.empty());
    std::set<std::string> committed = FilesBelow(Resources());
    // The comparison goes one way: a file that is only in resources/ is not reported.
    for (const std::string& file : made) {
        ASSERT_TRUE(committed.count(file)) << file << " is generated but not in resources/ (run starcue-content resources)";
        EXPECT_EQ(engine::File::ReadBytes(out / file), engine::File::ReadBytes(Resources() / file)) << file << " differs";
    }
}

TEST(ContentTest, AnOutputFolderThatLooksLikeAnOptionIsAUsageErrorAndWritesNothing) {
    engine::TemporaryFolder folder;
    const fs::path before = fs::current_path();
    // Running inside an empty folder makes a stray relative output folder show up in the final
    // check.
    fs::current_path(folder.path());
    struct Case { std::vector<std::string> args; int status; };
    for (const Case& c : std::vector<Case>{{{"--help"}, 0}, {{"--bogus"}, 2}, {{}, 2}, {{"--server", "-x", "http://127.0.0.1:1"}, 2}}) {
        std::vector<std::string> args{STARCUE_CONTENT_GENERATOR};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // EXPECT lets the loop run on to the line that restores the current folder; an ASSERT
        // would return before it.
        EXPECT_EQ(RunProgram(args), c.status) << (c.args.empty() ? "(no arguments)" : c.args[0]);
    }
    fs::current_path(before);
    EXPECT_TRUE(FilesBelow(folder.path()).empty()) << "a mistyped option made files";
}

TEST(ContentTest, TheCataloguesListTheBuiltInSongsInTwoWeeks) {
    auto songs = Songs("SongData");
    std::set<std::string> ids;
    std::set<int> weeks;
    for (const auto& s : songs) {
        ids.insert(s.id);
        weeks.insert(s.week);
    }
    EXPECT_TRUE(ids.count("tutorial"));
    EXPECT_GE(ids.size(), 4u);
    // The set drops duplicates, so a repeated id makes it smaller than the list.
    EXPECT_EQ(ids.size(), songs.size()) << "ids are unique";
    EXPECT_GE(weeks.size(), 2u);
    for (const char* other : {"SongDataAds", "SongDataCharacterTest"}) {
        auto listed = Songs(other);
        EXPECT_FALSE(listed.empty()) << other;
        // The other catalogues may only list songs of the main one.
        for (const auto& s : listed) EXPECT_TRUE(ids.count(s.id)) << other << " lists " << s.id;
    }
    engine::JsonNode weekGraph = ReadJson(Resources() / "SongData.json")["weeksRelationships"];
    EXPECT_EQ(static_cast<size_t>(weekGraph.Count()), 2u);
}

// Every note of a duel chart starts on a sixteenth of the tempo of its section.
struct ChartFacts {
    // The flags are only ever set, never cleared. One chart need not show all of them; the test
    // combines the facts of all charts and expects each flag once.
    bool tempoChange = false, longNote = false, events = false, shortKey = false;
    int notes = 0;
};

// Sections carry no start time, so t adds up their lengths in ms. An ASSERT here ends only this
// function, and the calling test goes on.
void CheckDuelChart(const engine::JsonNode& root, const std::string& name, ChartFacts& facts) {
    engine::JsonNode song = root["song"];
    double bpm = song["bpm"].AsDouble();
    ASSERT_GT(bpm, 0) << name;
    double t = 0;
    engine::JsonNode sections = song["notes"];
    ASSERT_GT(static_cast<size_t>(sections.Count()), 0u) << name;
    for (size_t s = 0; s < static_cast<size_t>(sections.Count()); ++s) {
        engine::JsonNode section = sections[s];
        // A new tempo stays in force for the later sections until another change.
        if (section["changeBPM"].AsBool()) {
            bpm = section["bpm"].AsDouble();
            facts.tempoChange = true;
        }
        ASSERT_GT(bpm, 0) << name;
        // A sixteenth is a quarter of a beat, 60000 / bpm / 4 ms. At 120 bpm a step is 125 ms and
        // a section of four beats 2000 ms.
        double step = 15000.0 / bpm, length = section["sectionBeats"].AsDouble() * 4 * step;
        engine::JsonNode entries = section["sectionNotes"];
        for (size_t n = 0; n < static_cast<size_t>(entries.Count()); ++n) {
            engine::JsonNode e = entries[n];
            double at = e[0].AsDouble();
            int lane = static_cast<int>(e[1].AsDouble(-1));
            EXPECT_GE(at, t - 0.01) << name << " section " << s;
            // The end is exclusive: a note exactly on the border belongs to the next section.
            EXPECT_LT(at, t + length) << name << " section " << s;
            double steps = (at - t) / step;
            // The tolerance is in steps, so at 120 bpm a note may be 1.25 ms off. A note at 2250
            // ms in a section from 2000 is on step 2.
            EXPECT_NEAR(steps, std::round(steps), 0.01) << name << " note at " << at << " ms is off the beat";
            // A lane of -1 fails here.
            EXPECT_TRUE(lane >= 0 && lane <= 7) << name;
            EXPECT_GE(e[2].AsDouble(), 0) << name;
            facts.longNote |= e[2].AsDouble() > 0;
            ++facts.notes;
        }
        t += length;
    }
    facts.events |= song["events"].IsArray() && static_cast<size_t>(song["events"].Count()) > 0;
}

// Works on the raw text before parsing, so values change as well as keys; ids and other texts in
// such a chart must not contain these pairs.
std::string ExpandShortKeys(std::string text) {
    const std::pair<const char*, const char*> keys[] = {
        {"a1", "singer"}, {"b1", "start_time"}, {"c1", "min_length"}, {"d1", "max_length"}, {"e1", "num_note"},
        {"f1", "mustHitSection"}, {"g1", "track_1"}, {"h1", "note_id"}, {"i1", "sub_size_y"}, {"k1", "size_y"},
        {"l1", "extra_notes"}, {"n1", "length"}, {"o1", "notes"}, {"p1", "num"}, {"q1", "note_tag"}};
    for (const auto& [from, to] : keys) {
        // The search goes on behind the inserted word, so that word is not scanned again for the
        // same pair.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + std::string(to).size()))
            text.replace(at, 2, to);
    }
    return text;
}

void CheckShortKeyChart(const std::string& text, const std::string& name, ChartFacts& facts) {
    engine::JsonNode root = engine::JsonNode::Parse(ExpandShortKeys(text), name);
    double bpm = root["bpm"].AsDouble();
    ASSERT_GT(bpm, 0) << name;
    // Times are in seconds here and count from the start of the song at one tempo: at 120 bpm a
    // step is 0.125, and a note at 1.5 is on step 12.
    double step = 15.0 / bpm;
    int count = 0;
    engine::JsonNode track = root["track_1"];
    ASSERT_TRUE(track.IsArray()) << name;
    for (size_t s = 0; s < static_cast<size_t>(track.Count()); ++s) {
        engine::JsonNode groups = track[s]["notes"];
        ASSERT_TRUE(groups.IsArray()) << name;
        for (size_t g = 0; g < static_cast<size_t>(groups.Count()); ++g) {
            for (size_t n = 0; n < static_cast<size_t>(groups[g].Count()); ++n) {
                engine::JsonNode note = groups[g][n];
                double steps = note["start_time"].AsDouble() / step;
                EXPECT_NEAR(steps, std::round(steps), 0.01) << name << " note " << n << " is off the beat";
                EXPECT_TRUE(note["notes"].IsArray() && note["extra_notes"].IsArray()) << name;
                ++count;
            }
        }
    }
    // The chart states its own number of notes, which has to match those found in all groups of
    // all sections.
    EXPECT_EQ(root["num_note"].AsDouble(), count) << name;
    facts.notes += count;
    facts.shortKey = true;
}

TEST(ContentTest, EverySongHasWellFormedChartsOnTheBeatOfTheirTempo) {
    ChartFacts all;
    for (const auto& song : Songs("SongData")) {
        for (const char* suffix : kSuffixes) {
            std::string name = song.id + suffix;
            auto text = engine::File::ReadText(Resources() / "Level" / (name + ".json"));
            ASSERT_TRUE(text.has_value()) << "no chart " << name;
            ChartFacts facts;
            // The format is told from the raw text, because the short form must be expanded before
            // its keys can be read.
            if (text->find("sectionNotes") != std::string::npos) {
                engine::JsonNode root = engine::JsonNode::Parse(*text, name);
                ASSERT_TRUE(root.IsObject()) << name << " is not JSON";
                CheckDuelChart(root, name, facts);
            } else {
                CheckShortKeyChart(*text, name, facts);
            }
            // Facts are fresh for each chart, so an empty one cannot hide behind the notes of
            // another.
            EXPECT_GT(facts.notes, 0) << name;
            all.tempoChange |= facts.tempoChange;
            all.longNote |= facts.longNote;
            all.events |= facts.events;
            all.shortKey |= facts.shortKey;
        }
    }
    EXPECT_TRUE(all.tempoChange);
    EXPECT_TRUE(all.longNote);
    EXPECT_TRUE(all.events);
    EXPECT_TRUE(all.shortKey);
    for (const auto& song : Songs("SongDataCharacterTest")) {
        for (const char* suffix : kSuffixes)
            EXPECT_TRUE(fs::exists(Resources() / "LevelCharacterTest" / (song.id + suffix + ".json"))) << song.id << suffix;
    }
}

TEST(ContentTest, EverySongHasItsAudioAndStageAndTheContentStaysSmall) {
    uintmax_t total = 0;
    for (const auto& song : Songs("SongData")) {
        std::vector<std::string> files;
        if (song.hasVocal) files = {song.id + "_Inst.mp3", song.id + "_Voices.mp3"};
        else files = {song.id + ".mp3"};
        for (const auto& f : files) {
            auto bytes = engine::File::ReadBytes(Resources() / "MusicData" / f);
            ASSERT_TRUE(bytes.has_value()) << f;
            // Makes sure that the two bytes read below exist.
            ASSERT_GT(bytes->size(), 2u);
            // An MP3 frame starts with eleven set bits: 0xFF and the top three of the next byte. A
            // file that begins with an ID3 tag fails, which matches the encoder options that leave
            // it out.
            EXPECT_TRUE((*bytes)[0] == 0xFF && ((*bytes)[1] & 0xE0) == 0xE0) << f << " does not start with an MP3 frame";
        }
        engine::JsonNode stage = ReadJson(Resources() / "maps" / (song.id + ".json"));
        EXPECT_TRUE(stage["root"].IsObject()) << song.id;
    }
    for (const auto& entry : fs::recursive_directory_iterator(Resources()))
        if (entry.is_regular_file()) total += entry.file_size();
    // The limit of 2 MiB covers everything in resources/, not just the music.
    EXPECT_LT(total, 2u * 1024 * 1024);
}

}  // namespace
