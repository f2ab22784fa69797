/*
 * Feeds small beatmap texts to the reader and compares the fields, lists and error messages that
 * come out. Most tests go through Read, which parses text in memory; the last ones use real files,
 * because only the OsuMapFile constructor checks the file's size and loads it. Many tests loop
 * over a table of cases and stream the input into the failure message, so that a failing row can
 * be told from the others.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "tools/beatmap_import/BeatmapTestSupport.h"
#include "tools/beatmap_import/OsuFileParser.h"

namespace starcue {
namespace {

using test::OsuText;

OsuMapFile Read(const std::string& text, bool readHitObjects = true) {
    return OsuMapFile::FromText(text, readHitObjects);
}

// Gives null when the object is of another kind, so a test that asserts the result is not null
// checks the kind as well.
template <class T>
const T* As(const std::unique_ptr<OsuHitObject>& object) {
    return dynamic_cast<const T*>(object.get());
}

TEST(OsuFileParser, NumbersReadLeniently) {
    struct IntCase { const char* text; int32_t value; };
    // The rows at the edges matter most: both ends of int32_t are read, and 2147483648, one above
    // the top, gives 0 instead of wrapping. A fraction is not rounded or cut, so "1.5" is 0 too.
    const IntCase ints[] = {
        {" 42 ", 42}, {"+7", 7}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
        {"2147483648", 0}, {"1.5", 0}, {"", 0}, {"+-1", 0}, {"1 2", 0}, {"x", 0},
    };
    for (const auto& c : ints) EXPECT_EQ(OsuFileParser::ParseInt(c.text), c.value) << "ParseInt \"" << c.text << '"';

    // `plain` is what ParseFloat gives and `field` what ParseFloatField gives. They differ in two
    // ways: the field reader accepts group separators, and it answers 1 wherever "1E+" occurs,
    // even in "x1E+y".
    struct FloatCase { const char* text; float plain; float field; };
    const FloatCase floats[] = {
        {"1.5", 1.5f, 1.5f},   {" -2.5e1 ", -25.f, -25.f}, {"+.5", 0.5f, 0.5f}, {"5.", 5.f, 5.f},
        {"abc", 0.f, 0.f},     {"NaN", 0.f, 0.f},          {"Infinity", 0.f, 0.f}, {"1e39", 0.f, 0.f},
        {"", 0.f, 0.f},        {"1,000.5", 0.f, 1000.5f},  {"1E+30", 1e30f, 1.f}, {"x1E+y", 0.f, 1.f},
        {"1e+30", 1e30f, 1e30f}, {"1.5.", 0.f, 0.f},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(OsuFileParser::ParseFloat(c.text), c.plain) << "ParseFloat \"" << c.text << '"';
        EXPECT_EQ(OsuFileParser::ParseFloatField(c.text), c.field) << "ParseFloatField \"" << c.text << '"';
    }

    // Blanks and case are ignored, but a flag is not a number: "9" is false although it is not
    // zero.
    for (const char* yes : {"1", " 1 ", "true", "TRUE", " True"}) EXPECT_TRUE(OsuFileParser::ParseFlag(yes)) << yes;
    for (const char* no : {"0", "9", "", "yes"}) EXPECT_FALSE(OsuFileParser::ParseFlag(no)) << no;

    EXPECT_EQ(OsuSlider::ParseCurveType(" B "), OsuCurveType::BREZIER);
    EXPECT_EQ(OsuSlider::ParseCurveType("c"), OsuCurveType::CATMULL);
    EXPECT_EQ(OsuSlider::ParseCurveType("L"), OsuCurveType::LINEAR);
    EXPECT_EQ(OsuSlider::ParseCurveType("p"), OsuCurveType::PASSTHROUGH);
    EXPECT_EQ(OsuSlider::ParseCurveType("x"), OsuCurveType::NONE);
}

// The text also holds a key the reader does not know, BeatmapID, which has to pass without an
// error, and a double blank between tags, which has to give an empty one.
TEST(OsuFileParser, KeyValueLinesFillTheRecord) {
    auto file = Read(
        "osu file format v14\n"
        "[General]\n"
        "AudioFilename: a.mp3\n"
        "Mode: 3\n"
        "AudioLeadIn: 250\n"
        "[Metadata]\n"
        "Title:Re:Zero\n"
        "Artist: Someone \n"
        "Version:Hard\n"
        "Source:pulsor\n"
        "Tags:a  b\n"
        "BeatmapID:123\n"
        "[Difficulty]\n"
        "OverallDifficulty:7.5\n"
        "SliderMultiplier:1.4\n"
        "OverallDifficulty:8\n");
    EXPECT_EQ(file.FormatVersion, "14");
    EXPECT_EQ(file.AudioFilename, "a.mp3");
    EXPECT_EQ(file.Mode, 3);
    EXPECT_EQ(file.AudioLeadIn, 250);
    EXPECT_EQ(file.Title, "Re:Zero");   // a title keeps the colons after the first
    EXPECT_EQ(file.Artist, "Someone");
    EXPECT_EQ(file.Version, "Hard");
    EXPECT_EQ(file.Source, "pulsor");
    EXPECT_EQ(file.Tags, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(file.SliderMultiplier, 1.4f);
    EXPECT_EQ(file.OverallDifficulty, 8.f);   // a later line overwrites an earlier one
    // A key that never appears leaves its optional without a value, which differs from an empty
    // string.
    EXPECT_FALSE(file.Creator.has_value());

    // Keys match in any case and with a blank before the colon, and a text without a version line
    // is read as well.
    EXPECT_EQ(Read("[General]\naudiofilename :a.mp3\n").AudioFilename, "a.mp3");
}

TEST(OsuFileParser, HeadersPickTheSection) {
    struct Case { const char* text; std::optional<std::string> version; std::optional<std::string> title; };
    // Title shows whether the lines after a header were read at all, and version whether the first
    // line was recognised. In the last row an unknown section is skipped, and reading resumes at
    // the next known header.
    const Case cases[] = {
        {"osu file format v14\nTitle:t\n", "14", "t"},             // lines before a header are key:value lines
        {"osu file format vX\nTitle:t\n", std::nullopt, "t"},
        {"Osu file format v14\nTitle:t\n", std::nullopt, std::nullopt},   // no header, so nothing is read
        {"[General] \nTitle:t\n", std::nullopt, std::nullopt},      // a trailing blank names no section
        {"[GENERAL]\nTitle:t\n", std::nullopt, "t"},
        {"[Colours]\nCombo1 : 255,0,0\n[Metadata]\nTitle:t\n", std::nullopt, "t"},
    };
    for (const auto& c : cases) {
        auto file = Read(c.text);
        EXPECT_EQ(file.FormatVersion, c.version) << c.text;
        EXPECT_EQ(file.Title, c.title) << c.text;
    }
}

// Two lines are close misses: ".jpeg" is not an accepted background extension, and "2,6000" has no
// end time and gives no break. The sample line and the comment belong to none of the three event
// readers.
TEST(OsuFileParser, EventsGiveBackgroundVideoAndBreaks) {
    auto file = Read(
        "[Events]\n"
        "//Background and Video events\n"
        "0,0,bg.jpeg,0,0\n"
        "0,0,BG.JPG,0,0\n"
        "Video,-200,\"v.mp4\"\n"
        "2,1000,5000\n"
        "2,6000\n"
        "Sample,2909,0,\"normal-hitnormal4.wav\",100\n");
    EXPECT_EQ(file.BackgroundFile, "BG.JPG");
    EXPECT_EQ(file.VideoFile, "v.mp4");
    EXPECT_EQ(file.VideoOffset, -200);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(file.Breaks.size(), 1u);
    EXPECT_EQ(file.Breaks[0].StartTime, 1000);
    EXPECT_EQ(file.Breaks[0].EndTime, 5000);

    EXPECT_EQ(Read("[Events]\n0,0,\"bg.png\"\n").BackgroundFile, "bg.png");
    EXPECT_FALSE(Read("[Events]\n0,0,bg.jpeg\n").BackgroundFile.has_value());
}

TEST(OsuFileParser, TimingPointLines) {
    struct Case { const char* line; int32_t time; float beatLength; int32_t volume; bool uninherited; bool effects; };
    // The rows cover the field counts with different rules: two fields keep the defaults, six take
    // `uninherited` from the sign of the beat length, and seven or more take it from the flag.
    // "1000.5" is no whole number, so its time is 0, and an effects field of 9 is not a set flag.
    const Case cases[] = {
        {"1000,500", 1000, 500.f, 0, false, false},
        {"1000,500,4,1,0,100", 1000, 500.f, 100, true, false},
        {"1000,-50,4,1,0,100", 1000, -50.f, 100, false, false},
        {"1000,-50,4,1,0,100,0,1", 1000, -50.f, 100, false, true},
        {"1000.5,500,4,1,0,100,1,0", 0, 500.f, 100, true, false},
        {"0,1E+30,4,1,0,100,1", 0, 1.f, 100, true, false},
        {"0,500,4,1,0,100,1,9", 0, 500.f, 100, true, false},
    };
    for (const auto& c : cases) {
        auto file = Read(std::string("[TimingPoints]\n") + c.line + "\n");
        ASSERT_EQ(file.TimingPoints.size(), 1u) << c.line;
        const auto& p = file.TimingPoints[0];
        EXPECT_EQ(p.Time, c.time) << c.line;
        EXPECT_EQ(p.BeatLength, c.beatLength) << c.line;
        EXPECT_EQ(p.Volume, c.volume) << c.line;
        EXPECT_EQ(p.Uninherited, c.uninherited) << c.line;
        EXPECT_EQ(p.Effects, c.effects) << c.line;
    }
}

TEST(OsuFileParser, MalformedLinesFailTheRead) {
    struct Case { std::string text; const char* message; };
    const Case cases[] = {
        {"[General]\nAudioFilename: a.mp3\nno colon here\n", "line 3: a key:value line without ':'"},
        {"[TimingPoints]\n1000,500,4\n", "line 2: a timing point with 3 fields"},
        {"[TimingPoints]\n1000\n", "line 2: a timing point without a beat length"},
        {"[HitObjects]\n64,192,1000,1,0\n[TimingPoints]\n0,500\n", "line 2: a hit object before any timing point"},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            // Reached only when nothing was thrown; without it, a text that reads without error
            // would pass the test.
            ADD_FAILURE() << "read without error: " << c.text;
        } catch (const BeatmapError& e) {
            // Looks for a part of the message, since the path comes before it and more detail may
            // follow.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Seven lines give five objects, as the one with type 4 and the one with four pieces are dropped.
// The times rise from line to line, so sorting changes nothing and the indexes below follow the
// file.
TEST(OsuFileParser, HitObjectKinds) {
    auto file = Read(OsuText("", {"0,500,4,1,0,100,1,0"}, {
        "256,192,1000,12,0,3000",                              // spinner, new combo
        "100,100,1100,3,2",                                    // circle (bit 0 wins)
        "100,100,1200,4,0",                                    // no kind: ignored
        "100,100,1300,1",                                      // four pieces: ignored
        "64,192,1400,128,0,1500:0:0:0:0:",                     // mania hold note
        "256,192,1500,2,0,B|300:192|350:100:5,2,140.123456",   // slider
        "256,192,1600,2,0,L|300:192,1,14",                     // short pixel length
    }));
    ASSERT_EQ(file.HitObjects.size(), 5u);

    const auto* spinner = As<OsuSpinner>(file.HitObjects[0]);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->NewCombo);
    EXPECT_EQ(spinner->EndTime, 3000);

    const auto* circle = As<OsuHitCircle>(file.HitObjects[1]);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Position, (engine::Vector2{100, 100}));
    EXPECT_EQ(circle->HitSound, 2);
    EXPECT_FALSE(circle->NewCombo);

    const auto* hold = As<OsuSlider>(file.HitObjects[2]);
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->CurveType, OsuCurveType::LONGNOTE);
    EXPECT_EQ(hold->EndTime, 1500);
    // The values after the end time are separated by ':' and there is no '|', so none of them may
    // turn up as a curve point.
    EXPECT_TRUE(hold->CurvePoints.empty());

    const auto* slider = As<OsuSlider>(file.HitObjects[3]);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->CurveType, OsuCurveType::BREZIER);
    // The field lists two points, but "350:100:5" has three numbers and is dropped.
    ASSERT_EQ(slider->CurvePoints.size(), 1u);
    EXPECT_EQ(slider->CurvePoints[0].Position, (engine::Vector2{300, 192}));
    EXPECT_EQ(slider->Repeats, 2);
    // Only "140.12" is read out of "140.123456".
    EXPECT_EQ(slider->PixelLength, 140.12f);
    // The one timing point is uninherited, so the lookup finds no inherited point and falls back
    // to the first in the list.
    EXPECT_EQ(slider->TimingPoint.BeatLength, 500.f);

    EXPECT_EQ(As<OsuSlider>(file.HitObjects[4])->PixelLength, 14.f);
}

// Hit objects are read through shortcuts for plain digits. This holds them to the same results as
// the general readers, with texts on both sides of the limits: seven and eight digits for floats,
// nine and ten for whole numbers.
TEST(OsuFileParser, HitObjectNumbersFollowTheNumberRules) {
    // Whatever their form, the fields of a hit object read as ParseInt and ParseFloatField read them.
    const char* texts[] = {"0",  "7",    "-0",      "+5",       " 12", "12 ",      "1234567", "12345678", "-1234567",
                           "-",  "",     "1.5",     "-2.5e1",   "1E+5", "x",       "007",     "999999999", "2147483648",
                           "1e", "9e99", "-12345678", "4294967297", "5."};
    for (const char* text : texts) {
        const std::string t = text;
        const float field = OsuFileParser::ParseFloatField(t);
        const int32_t whole = OsuFileParser::ParseInt(t);
        // Expects instead of asserting because the ASSERT macros need a function that returns
        // void. The callers then use at(0), which throws on an empty list where operator[] would
        // be undefined.
        auto one = [&](const std::string& line) {
            auto file = Read(OsuText("", {"0,500,4,1,0,100,1,0"}, {line}));
            EXPECT_EQ(file.HitObjects.size(), 1u) << line;
            return file;
        };
        // One text serves as x, y, time and hit sound at once; type 1 makes the line a circle.
        auto circle = one(t + "," + t + "," + t + ",1," + t);
        ASSERT_NE(As<OsuHitCircle>(circle.HitObjects.at(0)), nullptr) << '"' << t << '"';
        const OsuHitObject& c = *circle.HitObjects[0];
        // The bits are compared because -0.f == 0.f is true, and "-0" has to keep its sign through
        // the shortcut.
        EXPECT_EQ(std::bit_cast<uint32_t>(c.Position.x), std::bit_cast<uint32_t>(field)) << '"' << t << '"';
        EXPECT_EQ(std::bit_cast<uint32_t>(c.Position.y), std::bit_cast<uint32_t>(field)) << '"' << t << '"';
        EXPECT_EQ(c.Time, whole) << '"' << t << '"';
        EXPECT_EQ(c.HitSound, whole) << '"' << t << '"';
        auto slider = one("0,0,0,2,0,L|1:1," + t + "," + t);
        ASSERT_NE(As<OsuSlider>(slider.HitObjects.at(0)), nullptr) << '"' << t << '"';
        EXPECT_EQ(As<OsuSlider>(slider.HitObjects[0])->Repeats, whole) << '"' << t << '"';
        // The reader cuts the length to six characters before parsing, so the expected value is
        // cut the same way: "1234567" gives 123456.
        EXPECT_EQ(As<OsuSlider>(slider.HitObjects[0])->PixelLength, OsuFileParser::ParseFloatField(t.substr(0, 6))) << '"' << t << '"';
        // The text stands before the first ':' here, which is where a hold note keeps its end
        // time.
        auto hold = one("0,0,0,128,0," + t + ":0:0:0:0:");
        ASSERT_NE(As<OsuSlider>(hold.HitObjects.at(0)), nullptr) << '"' << t << '"';
        EXPECT_EQ(As<OsuSlider>(hold.HitObjects[0])->EndTime, whole) << '"' << t << '"';
        auto spinner = one("0,0,0,8,0," + t);
        ASSERT_NE(As<OsuSpinner>(spinner.HitObjects.at(0)), nullptr) << '"' << t << '"';
        EXPECT_EQ(As<OsuSpinner>(spinner.HitObjects[0])->EndTime, whole) << '"' << t << '"';
    }
}

// The lines have eleven pieces, well over eight, and exactly five, the fewest a hit object can
// have. Pieces past the eighth must neither be read nor disturb the earlier ones.
TEST(OsuFileParser, HitObjectsReadTheirFirstPiecesWhateverFollows) {
    auto file = Read(OsuText("", {"0,500,4,1,0,100,1,0"}, {
        "256,192,1500,2,0,B|300:192|350:100,2,140.1,0|0|2,0:0|1:2|0:0,0:0:0:0:",   // edge sounds and sets after the length
        "1,2,3,1,4,0:0:0:0:,extra,pieces,that,are,not,read,,,",
        "1,2,3,5,4",
    }));
    ASSERT_EQ(file.HitObjects.size(), 3u);
    EXPECT_EQ(file.HitObjects[0]->HitSound, 4);   // by time: the two circles, then the slider
    EXPECT_EQ(file.HitObjects[1]->Position, (engine::Vector2{1, 2}));
    // Type 5 is 1 + 4, a circle that starts a new combo. It shares time 3 with the other circle
    // and stays behind it, as in the file.
    EXPECT_TRUE(file.HitObjects[1]->NewCombo);
    const auto* slider = As<OsuSlider>(file.HitObjects[2]);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->CurvePoints.size(), 2u);
    EXPECT_EQ(slider->Repeats, 2);
    EXPECT_EQ(slider->PixelLength, 140.1f);
}

// The first slider, at 500, comes before the inherited point at 1000. The second, at 2500, comes
// after an uninherited point at 2000, which must not replace the inherited one.
TEST(OsuFileParser, SliderTakesTheInheritedPointInForce) {
    auto file = Read(OsuText("", {"0,500,4,1,0,100,1,0", "1000,-50,4,1,0,100,0,0", "2000,400,4,1,0,100,1,0"},
                             {"0,0,500,2,0,L|1:1,1,100", "0,0,2500,2,0,L|1:1,1,100"}));
    EXPECT_EQ(As<OsuSlider>(file.HitObjects[0])->TimingPoint.BeatLength, 500.f);   // none yet: the first point
    EXPECT_EQ(As<OsuSlider>(file.HitObjects[1])->TimingPoint.BeatLength, -50.f);
}

TEST(OsuFileParser, ListsComeSortedByTimeWithTiesInFileOrder) {
    auto file = Read(OsuText("", {"2000,400,4,1,0,100,1,0", "0,500,4,1,0,100,1,0"},
                             {"1,0,3000,1,0", "2,0,1000,1,0", "3,0,1000,1,0"}));
    EXPECT_EQ(file.TimingPoints[0].Time, 0);
    EXPECT_EQ(file.TimingPoints[1].Time, 2000);
    std::vector<float> xs;
    for (const auto& object : file.HitObjects) xs.push_back(object->Position.x);
    // The objects with x 2 and 3 both start at 1000 and keep their file order; the one at 3000 was
    // written first and moves to the end.
    EXPECT_EQ(xs, (std::vector<float>{2, 3, 1}));
}

// The Artist line stands after the hit objects, so it shows that reading stops for good at their
// header and does not pick up again at a later section.
TEST(OsuFileParser, WithoutHitObjectsReadingEndsAtTheirHeader) {
    auto file = Read(OsuText("Title:before", {"0,500"}, {"64,192,1000,1,0"}) + "[Metadata]\nArtist:after\n", false);
    EXPECT_EQ(file.Title, "before");
    EXPECT_TRUE(file.HitObjects.empty());
    EXPECT_FALSE(file.Artist.has_value());
}

TEST(OsuFileParser, LineEndingsAndEncodings) {
    // The é in the title takes two bytes in UTF-8 but one unit in UTF-16, so a wrong choice of
    // encoding would show in the result.
    const std::string lf = "osu file format v14\n[Metadata]\nTitle:T\xC3\xA9st\nArtist:A\n";
    auto withEndings = [&](const std::string& ending) {
        std::string text;
        for (char c : lf) text += c == '\n' ? ending : std::string(1, c);
        return text;
    };
    auto utf16 = [&](bool bigEndian) {
        // The byte-order mark comes first, high byte first for big-endian. All characters of the
        // text lie below U+10000, so each one is a single unit and no surrogates are needed.
        std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char32_t c : std::u32string(U"osu file format v14\n[Metadata]\nTitle:T\u00E9st\nArtist:A\n")) {
            char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            // The braces build a string from exactly two characters, so the zero byte of each
            // ASCII character is kept.
            text += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
        return text;
    };
    const std::map<std::string, std::string> inputs = {
        {"LF", lf},
        {"CRLF", withEndings("\r\n")},
        {"CR", withEndings("\r")},
        {"UTF-8 BOM", "\xEF\xBB\xBF" + lf},
        {"UTF-16LE", utf16(false)},
        {"UTF-16BE", utf16(true)},
    };
    for (const auto& [label, text] : inputs) {
        auto file = Read(text);
        EXPECT_EQ(file.FormatVersion, "14") << label;
        EXPECT_EQ(file.Title, "T\xC3\xA9st") << label;
        EXPECT_EQ(file.Artist, "A") << label;
    }
    // A byte that is not UTF-8 reads as U+FFFD, so every text the record holds is valid UTF-8.
    EXPECT_EQ(Read("[Metadata]\nTitle:a\xFF" "b\n").Title, "a\xEF\xBF\xBD" "b");
}

TEST(OsuFileParser, UntrustedSizesAreBounded) {
    // The value alone is as long as the limit, so "Title:" takes the line six bytes over it.
    std::string longLine = "[Metadata]\nTitle:" + std::string(OsuFileParser::MaxLineLength, 'x') + "\n";
    EXPECT_THROW(Read(longLine), BeatmapError);

    std::string manyPoints = "[TimingPoints]\n";
    // `<=` writes one line more than the limit, 1000001 in all, so the very last one has to fail.
    // "0,1" is the short two-field form, which is valid in itself.
    for (std::size_t i = 0; i <= OsuFileParser::MaxListLength; ++i) manyPoints += "0,1\n";
    try {
        Read(manyPoints);
        ADD_FAILURE() << "an over-long list was read";
    } catch (const BeatmapError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 1000000 timing points"), std::string::npos) << e.what();
    }

    test::TempFolder folder;
    auto huge = folder / "huge.osu";
    test::WriteFile(huge, "osu file format v14\n");
    // One byte over the limit is enough. The size is checked before the content is read, so what
    // the rest of the file holds does not matter.
    std::filesystem::resize_file(huge, OsuFileParser::MaxFileSize + 1);   // sparse: nothing is written
    EXPECT_THROW(OsuMapFile(huge, true), BeatmapError);
}

TEST(OsuFileParser, UnreadableFileFails) {
    test::TempFolder folder;
    try {
        OsuMapFile(folder / "missing.osu", true);
        ADD_FAILURE() << "a missing file was read";
    } catch (const BeatmapError& e) {
        // The message has to name the file, so that the user can tell which beatmap failed.
        EXPECT_NE(std::string(e.what()).find("missing.osu"), std::string::npos) << e.what();
    }
    // A path that exists but is a folder has to end in a BeatmapError too, not in an empty
    // beatmap.
    EXPECT_THROW(OsuMapFile(folder.path, true), BeatmapError);
}

TEST(OsuFileParser, SharedRealBeatmapsRead) {
    auto files = test::SharedBeatmaps();
    STARCUE_NEED_SHARED_BEATMAPS(files);
    struct Expected { std::string version; int32_t mode; std::size_t objects; std::size_t holds; std::string title; };
    // Keyed by file name; the values are the version, the mode, the number of hit objects, how
    // many of them are hold notes, and the title. Two of the titles contain commas or a colon and
    // have to come through whole.
    const std::map<std::string, Expected> expected = {
        {"207659.osu", {"12", 0, 555, 0, "Catastrophe"}},
        {"91.osu", {"7", 0, 44, 0, "1,2,3,4, 007 [Wipeout Series]"}},
        {"Glide.osu", {"14", 3, 1, 0, "O2JAM Convert Pack Vol.5"}},
        {"chochokousoku-maximum.osu", {"14", 3, 1366, 98, "Cho*Cho*Kou*Soku*De*Mae*Sai*Soku!!! Speed*Star*Kanade"}},
        {"hitsounds.osu", {"14", 3, 8, 0, "Firestorm"}},
        {"keysound-zero-volume.osu", {"14", 3, 4, 0, "O2JAM Convert Pack Vol.5"}},
        {"reend-of-a-dream-another.osu", {"14", 3, 1709, 52, "Re:End of a Dream"}},
    };
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        // Reading without an exception is a check in itself, and the only one for files that are
        // not in the table.
        OsuMapFile file(path, true);
        auto it = expected.find(path.filename().string());
        if (it == expected.end()) continue;   // a file added later still has to read
        EXPECT_EQ(file.FormatVersion, it->second.version);
        EXPECT_EQ(file.Mode, it->second.mode);
        EXPECT_EQ(file.Title, it->second.title);
        EXPECT_EQ(file.HitObjects.size(), it->second.objects);
        std::size_t holds = 0;
        for (const auto& object : file.HitObjects) {
            const auto* slider = As<OsuSlider>(object);
            // Hold notes are stored as OsuSlider objects, so the curve type is what tells them
            // from ordinary sliders.
            if (slider && slider->CurveType == OsuCurveType::LONGNOTE) {
                ++holds;
                // A hold note whose end time could not be read would have 0 here and fail, so this
                // catches a misread field in real data.
                EXPECT_GT(slider->EndTime, slider->Time);
            }
        }
        EXPECT_EQ(holds, it->second.holds);
    }
}

}  // namespace
}  // namespace starcue
