#pragma once
// Reads one osu! beatmap file line by line into an OsuMapFile. Lenient about numbers (a bad
// number reads as 0), strict about a few line shapes, which throw BeatmapError. The file is
// untrusted text, so its size, its line length and the length of every list are bounded.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/beatmap_import/OsuMapFile.h"

namespace starcue {

class OsuFileParser {
public:
    static constexpr std::size_t MaxFileSize = std::size_t{64} << 20;
    static constexpr std::size_t MaxLineLength = std::size_t{1} << 20;
    static constexpr std::size_t MaxListLength = 1'000'000;   // hit objects, timing points, breaks

    OsuFileParser(std::filesystem::path path, OsuMapFile& target, bool readHitObjects);

    void Parse();                                  // reads the file at the path
    void ParseContent(std::string_view bytes);     // reads bytes already in memory

    void ReadLine(std::string_view line);
    void ReadKeyValue(std::string_view line);
    void ReadBackground(std::string_view line);
    void ReadVideo(std::string_view line);
    void ReadBreak(std::string_view line);
    void ReadTimingPoint(std::string_view line);
    void ReadHitObject(std::string_view line);

    // The last point, in file order, at or before `time` that is not uninherited; else the first.
    OsuTimingPoint FindInheritedTimingPoint(int32_t time) const;

    // Text to value in the invariant form (decimal point "."); anything unreadable gives 0.
    static int32_t ParseInt(std::string_view text);
    static std::optional<int32_t> TryParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
    static float ParseFloatField(std::string_view text);
    static bool ParseFlag(std::string_view text);

private:
    enum class SectionKind { Ignored, KeyValue, Events, TimingPoints, HitObjects };

    void SetSection(std::string name);
    void CheckRoom(std::size_t size, std::string_view what) const;
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path path;
    OsuMapFile& target;
    bool readHitObjects;
    std::string section = "version";
    SectionKind sectionKind = SectionKind::Ignored;
    std::size_t lineNumber = 0;
    // Reused for splitting, so that reading a line allocates nothing for its pieces.
    std::vector<std::string_view> pieces;
    std::vector<std::string_view> parts;
    std::vector<std::string_view> fields;
    // The latest inherited point per start time, keeping only points that a later query could
    // still pick: each new point drops the entries at or after its time. Makes the lookup of a
    // hit object's point logarithmic instead of a scan of the whole list.
    std::map<int32_t, OsuTimingPoint> inheritedByTime;
};

}  // namespace starcue
