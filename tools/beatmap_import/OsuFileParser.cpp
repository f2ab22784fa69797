/*
 * Turns the bytes of an osu! beatmap into the fields and lists of an OsuMapFile. Parse loads the
 * file and hands its bytes to ParseContent, which makes them UTF-8, cuts them into lines and
 * passes the non-blank ones to ReadLine; the section set by the latest header then chooses the
 * reader. The readers write straight into the target and share scratch vectors of views into the
 * text, so their contents last only until the next Split into the same vector. A slider looks up
 * its timing point while its own line is read, so points further down the file cannot reach it.
 * Both lists are sorted by time only after the last line.
 */
#include "tools/beatmap_import/OsuFileParser.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "tools/beatmap_import/TextCase.h"

namespace starcue {
namespace {

// The range '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage return.
// Comparing characters directly keeps the result independent of the locale.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), IsBlank);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

// Only `text` is lowered, so `prefix` must already be in lower case; an upper-case letter in it
// would never match.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != prefix[i]) return false;
    }
    return true;
}

// The size test comes first because it keeps the subtraction from wrapping below zero.
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && StartsWithIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits at every separator, keeping empty pieces: "a,,b" gives three pieces, "" gives one.
void Split(std::string_view text, char separator, std::vector<std::string_view>& out) {
    // The pieces are views into `text`, not copies, and whatever `out` held before is gone. A
    // caller that loops over one vector must therefore split into another one inside the loop.
    out.clear();
    const char* start = text.data();
    const char* end = text.data() + text.size();
    for (const char* at = start; at != end; ++at) {
        if (*at == separator) {
            out.emplace_back(start, static_cast<std::size_t>(at - start));
            start = at + 1;
        }
    }
    // The last piece has no separator after it. For text that ends in one, `start` equals `end`
    // here and the piece is empty.
    out.emplace_back(start, static_cast<std::size_t>(end - start));
}

// The first `max` pieces of the same split, into `out`; the count of pieces, max + 1 when there
// are more. Hit-object lines need no more than their first eight pieces.
std::size_t SplitFirst(std::string_view text, char separator, std::string_view* out, std::size_t max) {
    std::size_t count = 0;
    const char* start = text.data();
    const char* const end = text.data() + text.size();
    auto cut = [&](const char* at) {
        // A separator found with `max` pieces already stored proves that there is at least one
        // more piece, so the scan can stop at once.
        if (count == max) return false;
        out[count++] = std::string_view(start, static_cast<std::size_t>(at - start));
        start = at + 1;
        return true;
    };
    // Eight bytes at a time: the separators among them are marked by the top bit of their byte.
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    // Multiplying by 0x01 in every byte copies the separator into all eight bytes, so one XOR
    // compares eight characters.
    const uint64_t pattern = 0x0101010101010101ull * static_cast<unsigned char>(separator);
    const char* at = start;
    for (; end - at >= 8; at += 8) {
        uint64_t word;
        std::memcpy(&word, at, 8);
        const uint64_t x = word ^ pattern;   // a separator's byte is 0 here
        // For each byte, adding 0x7F to its low seven bits sets the top bit unless they are all
        // zero, and OR-ing x covers the top bit itself. The sum is at most 0xFE, so no carry
        // reaches the next byte and the marks are exact: a byte of 0 gives 0x80, any other gives
        // 0.
        uint64_t marks = ~(((x & low7) + low7) | x | low7);
        // Clearing the lowest set bit moves on to the next separator. The bit index divided by 8
        // is the byte's offset, as the first byte in memory is the lowest one on a little-endian
        // machine.
        for (; marks != 0; marks &= marks - 1) {
            if (!cut(at + std::countr_zero(marks) / 8)) return max + 1;
        }
    }
    // The last zero to seven bytes are read singly, so that nothing is loaded from beyond the end
    // of the text.
    for (; at != end; ++at) {
        if (*at == separator && !cut(at)) return max + 1;
    }
    // All `max` slots are full and the text after the last separator is one piece more, even if it
    // is empty.
    if (count == max) return max + 1;
    out[count++] = std::string_view(start, static_cast<std::size_t>(end - start));
    return count;
}

// 1 to `maxDigits` plain digits, the usual shape of a beatmap's numbers, as their value; none
// for anything else, which the general readers then take.
std::optional<int32_t> PlainDigits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int32_t value = 0;
    for (char c : text) {
        // A character below '0' wraps around to a huge unsigned value, so the single comparison
        // with 9 rejects both sides of the digit range.
        auto digit = static_cast<unsigned>(c) - '0';
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int32_t>(digit);
    }
    return value;
}

int32_t FastParseInt(std::string_view text) {
    // Nine digits are the most that fit an int32_t whatever they are: 999999999 does, while ten
    // digits could pass 2147483647. Signs, blanks and longer texts go on to ParseInt, so both
    // paths give the same value.
    if (auto value = PlainDigits(text, 9)) return *value;
    return OsuFileParser::ParseInt(text);
}

// Whole numbers of up to seven digits, which a float holds exactly, as ParseNumber reads them.
float FastParseFloatField(std::string_view text) {
    // The sign is applied after the conversion to float, so "-0" gives negative zero just as
    // ParseNumber does; negating the integer 0 would lose the sign. A lone "-" leaves no digits
    // and falls through to the general reader.
    bool negative = !text.empty() && text.front() == '-';
    if (auto value = PlainDigits(text.substr(negative ? 1 : 0), 7)) {
        return negative ? -static_cast<float>(*value) : static_cast<float>(*value);
    }
    return OsuFileParser::ParseFloatField(text);
}

std::string WithoutQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '"') out.push_back(c);
    }
    return out;
}

// The digits of the first "osu file format v<digits>" in the line, case ignored.
std::optional<std::string> FindFormatVersion(std::string_view line) {
    constexpr std::string_view marker = "osu file format v";
    // The strict comparison leaves room for at least one character after the marker. When no digit
    // follows it, as in "vX", the search goes on to the right.
    for (std::size_t i = 0; i + marker.size() < line.size(); ++i) {
        if (!StartsWithIgnoreCase(line.substr(i), marker)) continue;
        std::size_t end = i + marker.size();
        while (end < line.size() && IsDigit(line[end])) ++end;
        if (end > i + marker.size()) return std::string(line.substr(i + marker.size(), end - i - marker.size()));
    }
    return std::nullopt;
}

// A float in the invariant form: optional sign, digits with an optional decimal point, an
// optional exponent; with `thousands`, group separators may stand among the whole digits.
float ParseNumber(std::string_view text, bool thousands) {
    text = Trim(text);
    // Most numbers of a beatmap are short whole numbers, which a float holds exactly.
    if (!text.empty() && text.size() <= 8) {
        // Handles an optional '-' and one to seven digits. With eight characters at most, `whole`
        // cannot overflow; eight digits without a sign are left to the general path, since a float
        // holds whole numbers exactly only up to 16777216.
        std::size_t start = text.front() == '-' ? 1 : 0;
        int32_t whole = 0;
        std::size_t k = start;
        while (k < text.size() && IsDigit(text[k])) whole = whole * 10 + (text[k++] - '0');
        if (k == text.size() && k > start && k - start <= 7) return start ? -static_cast<float>(whole) : static_cast<float>(whole);
    }
    // The shape is checked by hand before from_chars sees the text, because from_chars would also
    // take words such as "nan" and "inf", and stop quietly at trailing characters. Here both give
    // 0.
    std::size_t i = 0;
    bool plus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        plus = text[i] == '+';
        ++i;
    }
    bool digits = false;
    bool separators = false;
    // Where the separators stand is not checked, only that they come before the decimal point:
    // "1,000.5" and "10,00.5" both read as 1000.5.
    while (i < text.size() && (IsDigit(text[i]) || (thousands && text[i] == ','))) {
        digits |= IsDigit(text[i]);
        separators |= text[i] == ',';
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits = true;
            ++i;
        }
    }
    // At least one digit is needed on either side of the point, so "5." and ".5" are numbers,
    // while "." and "-" are not.
    if (!digits) return 0.f;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // An exponent mark without digits spoils the whole number: "1e" reads as 0, not as 1.
        if (i == expStart) return 0.f;
    }
    if (i != text.size()) return 0.f;

    // from_chars takes neither a leading '+' nor separators: hand it a cleaned copy then.
    std::string cleaned;
    if (plus || separators) {
        cleaned.reserve(text.size());
        for (std::size_t k = plus ? 1 : 0; k < text.size(); ++k) {
            if (text[k] != ',') cleaned.push_back(text[k]);
        }
        text = cleaned;
    }
    float value = 0.f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the range of float, such as "1e39", comes back as an error and reads as 0
    // rather than as infinity.
    if (error != std::errc() || end != text.data() + text.size()) return 0.f;
    return value;
}

constexpr char32_t Replacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto continuation = [&](std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < text.size() && byte(i) >= lo && byte(i) <= hi;
    };
    unsigned char b = byte(0);
    if (b < 0x80) return 1;
    // The lead bytes 0xC0 and 0xC1 could only start overlong forms and match no case. The narrower
    // second-byte ranges below do the same job: 0xE0 and 0xF0 exclude overlong forms, 0xED
    // excludes surrogates, and 0xF4 excludes values above U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) return continuation(1) ? 2 : 0;
    if (b == 0xE0) return continuation(1, 0xA0) && continuation(2) ? 3 : 0;
    if (b == 0xED) return continuation(1, 0x80, 0x9F) && continuation(2) ? 3 : 0;
    if (b >= 0xE1 && b <= 0xEF) return continuation(1) && continuation(2) ? 3 : 0;
    if (b == 0xF0) return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (b == 0xF4) return continuation(1, 0x80, 0x8F) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Returns `text` itself when it is well formed, without a copy, and otherwise a view of `storage`.
// Both the input and `storage` therefore have to outlive the result.
std::string_view RepairUtf8(std::string_view text, std::string& storage) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (i + 32 <= text.size()) {   // 32 ASCII bytes at a time
            uint64_t words[4];
            std::memcpy(words, text.data() + i, sizeof words);
            // A set top bit in any byte means that it is not ASCII. Testing the four words
            // together costs one branch for 32 bytes; when it fails, the smaller steps below find
            // the place.
            if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ull) == 0) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= text.size()) {   // eight ASCII bytes at a time
            uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) break;
        i += length;
    }
    if (i == text.size()) return text;

    // The first bad byte is at `i`, so everything before it can be copied as it stands.
    storage.assign(text.substr(0, i));
    while (i < text.size()) {
        std::size_t length = Utf8SequenceLength(text.substr(i));
        if (length == 0) {
            // Each rejected byte becomes one U+FFFD and the scan resumes at the very next byte.
            // The bytes E2 82 followed by 'a' give two replacements and then the 'a', which is not
            // swallowed.
            AppendUtf8(storage, Replacement);
            ++i;
        } else {
            storage.append(text.substr(i, length));
            i += length;
        }
    }
    return storage;
}

// `unitSize` is 2 for UTF-16 or 4 for UTF-32, and `bytes` starts after the byte-order mark.
std::string WideToUtf8(std::string_view bytes, int unitSize, bool bigEndian) {
    auto unit = [&](std::size_t at) {
        char32_t value = 0;
        for (int k = 0; k < unitSize; ++k) {
            int shift = bigEndian ? 8 * (unitSize - 1 - k) : 8 * k;
            value |= static_cast<char32_t>(static_cast<unsigned char>(bytes[at + k])) << shift;
        }
        return value;
    };
    std::string out;
    out.reserve(bytes.size());
    std::size_t count = bytes.size() / unitSize;
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unit(i * unitSize);
        if (unitSize == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
            char32_t low = unit((i + 1) * unitSize);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D <<
                // 10) + 0x200 = 0x1F600. The extra increment skips the low half, which has been
                // used.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // Catches surrogates left without a partner, as well as UTF-32 units that are no code
        // points.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = Replacement;
        AppendUtf8(out, c);
    }
    // Bytes left over after the last whole unit, one to three of them, become a single replacement
    // character.
    if (bytes.size() % unitSize != 0) AppendUtf8(out, Replacement);
    return out;
}

// The file's text as UTF-8: a byte-order mark picks the encoding and is dropped; without one the
// text is UTF-8, and bytes that are not are read as U+FFFD.
std::string_view ToUtf8(std::string_view bytes, std::string& storage) {
    // The marks are written with the sv suffix because two of them contain zero bytes, at which a
    // plain C string would end.
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return RepairUtf8(bytes.substr(3), storage);
    // The four-byte mark has to be tried before FF FE, which is its beginning; the other way
    // round, little-endian UTF-32 would be read as UTF-16.
    if (starts("\xFF\xFE\x00\x00"sv)) return storage = WideToUtf8(bytes.substr(4), 4, false);
    if (starts("\x00\x00\xFE\xFF"sv)) return storage = WideToUtf8(bytes.substr(4), 4, true);
    if (starts("\xFF\xFE"sv)) return storage = WideToUtf8(bytes.substr(2), 2, false);
    if (starts("\xFE\xFF"sv)) return storage = WideToUtf8(bytes.substr(2), 2, true);
    return RepairUtf8(bytes, storage);
}

}  // namespace

// Takes exactly one letter once blanks are removed, in either case. Longer text, empty text and
// unknown letters give NONE.
OsuCurveType OsuSlider::ParseCurveType(std::string_view text) {
    std::string_view type = Trim(text);
    if (type.size() != 1) return OsuCurveType::NONE;
    switch (LowerAscii(type.front())) {
        case 'b': return OsuCurveType::BREZIER;
        case 'c': return OsuCurveType::CATMULL;
        case 'l': return OsuCurveType::LINEAR;
        case 'p': return OsuCurveType::PASSTHROUGH;
        default: return OsuCurveType::NONE;
    }
}

// `target` is kept as a reference and filled in place, so it has to outlive the parser, and a read
// that throws leaves it partly filled.
OsuFileParser::OsuFileParser(std::filesystem::path path_, OsuMapFile& target_, bool readHitObjects_)
    : path(std::move(path_)), target(target_), readHitObjects(readHitObjects_) {}

void OsuFileParser::Parse() {
    // Used for errors before any line is read, so the message names the path but no line number,
    // unlike Fail.
    auto fail = [&](const std::string& why) {
        throw BeatmapError("cannot read beatmap " + path.string() + ": " + why);
    };
    std::error_code error;
    // The overload with an error code lets a missing file be reported as a BeatmapError instead of
    // a filesystem exception. The size is checked before the buffer is allocated.
    auto size = std::filesystem::file_size(path, error);
    if (error) fail(error.message());
    if (size > MaxFileSize) fail("the file is larger than " + std::to_string(MaxFileSize >> 20) + " MiB");

    std::ifstream in(path, std::ios::binary);
    if (!in) fail(std::strerror(errno));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than file_size reported, for instance because the file shrank in between, is an
    // error; a shortened beatmap is not parsed.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) fail("the file could not be read whole");
    ParseContent(bytes);
}

void OsuFileParser::ParseContent(std::string_view bytes) {
    std::string storage;
    std::string_view text = ToUtf8(bytes, storage);
    // The next line feed and carriage return, each found with memchr and kept until passed.
    auto find = [&](char c, std::size_t from) {
        const void* hit = from < text.size() ? std::memchr(text.data() + from, c, text.size() - from) : nullptr;
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : text.size();
    };
    // Holding on to both positions matters for speed: in a file without any '\r', nextCr stays at
    // text.size() and the text is searched for it once, not once for every line.
    std::size_t nextLf = find('\n', 0);
    std::size_t nextCr = find('\r', 0);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (nextLf < pos) nextLf = find('\n', pos);
        if (nextCr < pos) nextCr = find('\r', pos);
        std::size_t end = std::min(nextLf, nextCr);
        std::string_view line = text.substr(pos, end - pos);
        pos = end;
        // A line ends at "\n", "\r" or "\r\n", the last counted as one ending. Without the step of
        // 2, each CRLF would add an empty line and the numbers in error messages would be wrong.
        if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
        // Counted before any check, and for blank lines too, so the number in a message is the
        // line's place in the file, starting at 1.
        ++lineNumber;

        // The header was read in the previous round, so this stops at the line after it. Sections
        // that follow the hit objects are not read either.
        if (!readHitObjects && section == "[hitobjects]") break;
        if (line.size() > MaxLineLength) Fail("the line is longer than " + std::to_string(MaxLineLength) + " bytes");
        if (IsBlankLine(line)) continue;
        ReadLine(line);
    }

    auto pointsByTime = [](const OsuTimingPoint& a, const OsuTimingPoint& b) { return a.Time < b.Time; };
    auto objectsByTime = [](const auto& a, const auto& b) { return a->Time < b->Time; };
    auto& points = target.TimingPoints;
    auto& objects = target.HitObjects;
    // Files are usually in order already, so the check spares the sort. The sort has to be stable
    // to keep points or objects with equal times in file order.
    if (!std::is_sorted(points.begin(), points.end(), pointsByTime)) std::stable_sort(points.begin(), points.end(), pointsByTime);
    if (!std::is_sorted(objects.begin(), objects.end(), objectsByTime)) std::stable_sort(objects.begin(), objects.end(), objectsByTime);
}

// Expects the name in lower case with its brackets. "osu" stands for the lines after the version
// line and before the first header, which are read as key:value lines.
void OsuFileParser::SetSection(std::string name) {
    section = std::move(name);
    if (section == "osu" || section == "[general]" || section == "[metadata]" || section == "[difficulty]") {
        sectionKind = SectionKind::KeyValue;
    } else if (section == "[events]") {
        sectionKind = SectionKind::Events;
    } else if (section == "[timingpoints]") {
        sectionKind = SectionKind::TimingPoints;
    } else if (section == "[hitobjects]") {
        sectionKind = SectionKind::HitObjects;
    } else {
        sectionKind = SectionKind::Ignored;
    }
}

void OsuFileParser::ReadLine(std::string_view line) {
    if (line.starts_with('[')) {
        // Not trimmed: a header with a trailing blank names no known section.
        SetSection(ToLower(line));
        return;
    }
    // The comparison is case-sensitive. Once the section has changed, the same line goes on to
    // ReadKeyValue below, which takes the version from it.
    if (line.starts_with("osu file")) SetSection("osu");
    switch (sectionKind) {
        case SectionKind::KeyValue: ReadKeyValue(line); break;
        case SectionKind::Events:
            // The three event readers all see the line, and each returns unless the first field is
            // its own mark, so at most one of them stores anything. Comments and other events
            // match none.
            ReadBackground(line);
            ReadVideo(line);
            ReadBreak(line);
            break;
        case SectionKind::TimingPoints: ReadTimingPoint(line); break;
        case SectionKind::HitObjects: ReadHitObject(line); break;
        case SectionKind::Ignored: break;
    }
}

void OsuFileParser::ReadKeyValue(std::string_view line) {
    // The version line has no colon, so it has to be handled before the search for one, which
    // would fail the read.
    if (StartsWithIgnoreCase(line, "osu file")) {
        if (auto version = FindFormatVersion(line)) target.FormatVersion = std::move(version);
        return;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) Fail("a key:value line without ':'");
    std::string key = ToLower(Trim(line.substr(0, colon)));
    // Everything after the first colon: titles such as "Re:Zero" keep their own colons.
    std::string_view value = Trim(line.substr(colon + 1));

    if (key == "audiofilename") target.AudioFilename = std::string(value);
    else if (key == "audioleadin") target.AudioLeadIn = ParseInt(value);
    else if (key == "mode") target.Mode = ParseInt(value);
    else if (key == "title") target.Title = std::string(value);
    else if (key == "artist") target.Artist = std::string(value);
    else if (key == "creator") target.Creator = std::string(value);
    else if (key == "version") target.Version = std::string(value);
    else if (key == "source") target.Source = std::string(value);
    else if (key == "tags") {
        // Two blanks in a row give an empty tag: "a  b" becomes "a", "" and "b". The pieces are
        // views, and assign turns them into strings of their own.
        Split(value, ' ', pieces);
        target.Tags.assign(pieces.begin(), pieces.end());
    }
    else if (key == "hpdrainrate") target.HPDrainRate = ParseFloat(value);
    else if (key == "circlesize") target.CircleSize = ParseFloat(value);
    else if (key == "overalldifficulty") target.OverallDifficulty = ParseFloat(value);
    else if (key == "approachrate") target.ApproachRate = ParseFloat(value);
    else if (key == "slidermultiplier") target.SliderMultiplier = ParseFloat(value);
    else if (key == "slidertickrate") target.SliderTickRate = ParseFloat(value);
}

void OsuFileParser::ReadBackground(std::string_view line) {
    Split(Trim(line), ',', fields);
    if (fields.size() < 3 || fields[0] != "0") return;
    // The quotes go first, since a name such as "bg.png" in quotes would otherwise end in a quote
    // and fail the extension test. Names with other extensions leave an earlier background in
    // place.
    std::string name = WithoutQuotes(fields[2]);
    if (EndsWithIgnoreCase(name, ".jpg") || EndsWithIgnoreCase(name, ".png")) target.BackgroundFile = std::move(name);
}

void OsuFileParser::ReadVideo(std::string_view line) {
    Split(Trim(line), ',', fields);
    if (fields.size() < 3 || fields[0] != "Video") return;
    target.VideoFile = WithoutQuotes(fields[2]);
    target.VideoOffset = ParseInt(fields[1]);
}

void OsuFileParser::ReadBreak(std::string_view line) {
    Split(Trim(line), ',', fields);
    if (fields.size() < 3 || fields[0] != "2") return;
    // Tested before the push, so the list never grows past MaxListLength.
    CheckRoom(target.Breaks.size(), "breaks");
    target.Breaks.push_back({ParseInt(fields[1]), ParseInt(fields[2])});
}

void OsuFileParser::ReadTimingPoint(std::string_view line) {
    Split(line, ',', pieces);
    // Split gives at least one piece, so n is never 0.
    std::size_t n = pieces.size();
    if (n == 1) Fail("a timing point without a beat length");
    if (n >= 3 && n <= 5) Fail("a timing point with " + std::to_string(n) + " fields (it needs 2, or 6 and more)");

    OsuTimingPoint point;
    point.Time = ParseInt(pieces[0]);
    point.BeatLength = ParseFloatField(pieces[1]);
    // With two fields, the other members keep the defaults of OsuTimingPoint.
    if (n >= 6) {
        point.Meter = ParseInt(pieces[2]);
        point.SampleSet = ParseInt(pieces[3]);
        point.SampleIndex = ParseInt(pieces[4]);
        point.Volume = ParseInt(pieces[5]);
        // With exactly six fields there is no flag, so the sign of the beat length decides: 500 is
        // uninherited and -50 is inherited. From seven fields on, only the flag counts.
        point.Uninherited = n == 6 ? point.BeatLength > 0 : ParseFlag(pieces[6]);
        point.Effects = n >= 8 && ParseFlag(pieces[7]);
    }
    CheckRoom(target.TimingPoints.size(), "timing points");
    target.TimingPoints.push_back(point);

    if (!point.Uninherited) {
        // After points at 1000 and 3000, a new one at 2000 removes the entry at 3000: a query at
        // 3500 must give the point at 2000, because it comes later in the file. The erase also
        // clears an equal time, where emplace would keep the old entry.
        inheritedByTime.erase(inheritedByTime.lower_bound(point.Time), inheritedByTime.end());
        inheritedByTime.emplace(point.Time, point);
    }
}

void OsuFileParser::ReadHitObject(std::string_view line) {
    // x, y, time, type, hit sound, then the kind's own fields; later pieces are not read.
    std::string_view piece[8];
    // `n` is 9 when there are more than eight pieces, but only eight are filled, so the tests
    // below compare with `>` and no index passes 7.
    std::size_t n = SplitFirst(line, ',', piece, 8);
    if (n < 5) return;

    auto type = static_cast<uint32_t>(FastParseInt(piece[3]));
    std::unique_ptr<OsuHitObject> object;
    OsuSlider* slider = nullptr;
    OsuSpinner* spinner = nullptr;
    bool hold = false;
    // The first matching bit wins, in the order circle, slider, spinner, hold. Type 12 is 8 + 4, a
    // spinner with a new combo; 3 is a circle; 4 alone names no kind, and the line is skipped.
    if (type & 1u) {
        object = std::make_unique<OsuHitCircle>();
    } else if (type & 2u) {
        auto made = std::make_unique<OsuSlider>();
        slider = made.get();
        object = std::move(made);
    } else if (type & 8u) {
        auto made = std::make_unique<OsuSpinner>();
        spinner = made.get();
        object = std::move(made);
    } else if (type & 128u) {
        auto made = std::make_unique<OsuSlider>();
        slider = made.get();
        object = std::move(made);
        hold = true;
    } else {
        return;
    }

    object->Position = {FastParseFloatField(piece[0]), FastParseFloatField(piece[1])};
    object->Time = FastParseInt(piece[2]);
    object->HitSound = FastParseInt(piece[4]);
    object->NewCombo = (type & 4u) != 0;
    // Applies to every kind, although only sliders use a timing point. Lines already skipped above
    // do not get this far and raise no error.
    if (target.TimingPoints.empty()) Fail("a hit object before any timing point");

    if (slider) {
        slider->TimingPoint = FindInheritedTimingPoint(object->Time);
        if (n > 5) {
            std::string_view curve = piece[5];
            if (hold) {
                slider->CurveType = OsuCurveType::LONGNOTE;
                // find gives npos when there is no ':', and substr then takes the whole field.
                // "1500:0:0:0:0:" gives 1500.
                slider->EndTime = FastParseInt(Trim(curve.substr(0, curve.find(':'))));
            }
            // A hold note's field is its end time and samples; only a '|' would add points to it.
            if (!hold || curve.find('|') != std::string_view::npos) {
                Split(curve, '|', parts);
                if (!hold) slider->CurveType = OsuSlider::ParseCurveType(parts[0]);
                for (std::size_t i = 1; i < parts.size(); ++i) {
                    // `parts` is being walked here, so the inner split uses `fields`. A point that
                    // is not exactly two numbers wide, such as "350:100:5", is left out.
                    Split(parts[i], ':', fields);
                    if (fields.size() == 2) {
                        slider->CurvePoints.push_back({{ParseFloatField(fields[0]), ParseFloatField(fields[1])}});
                    }
                }
            }
        }
        if (n > 6) slider->Repeats = FastParseInt(piece[6]);
        // Only the first six characters count; a shorter text is taken as it is.
        if (n > 7) slider->PixelLength = FastParseFloatField(piece[7].substr(0, 6));
    }
    if (spinner && n > 5) spinner->EndTime = FastParseInt(piece[5]);

    CheckRoom(target.HitObjects.size(), "hit objects");
    target.HitObjects.push_back(std::move(object));
}

OsuTimingPoint OsuFileParser::FindInheritedTimingPoint(int32_t time) const {
    // The method is public and can be called before any point has been read, when front() would
    // have nothing to return.
    if (target.TimingPoints.empty()) Fail("a hit object before any timing point");
    // upper_bound finds the first entry strictly after `time`, so the one before it starts at or
    // before it. With entries at 1000 and 2000, 1500 gives the first and 2000 the second.
    auto after = inheritedByTime.upper_bound(time);
    if (after == inheritedByTime.begin()) return target.TimingPoints.front();
    return std::prev(after)->second;
}

std::optional<int32_t> OsuFileParser::TryParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    if (text.size() <= 9) {   // cannot overflow
        for (char c : text) {
            if (!IsDigit(c)) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return static_cast<int32_t>(negative ? -value : value);
    }
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps the value small enough for the next multiplication,
        // however long the text. The bound is 2^31 itself, not INT32_MAX, so that "-2147483648"
        // gets through; without the sign it is rejected below.
        if (value > int64_t{1} << 31) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t OsuFileParser::ParseInt(std::string_view text) { return TryParseInt(text).value_or(0); }

float OsuFileParser::ParseFloat(std::string_view text) { return ParseNumber(text, false); }

float OsuFileParser::ParseFloatField(std::string_view text) {
    // The format writes huge values as 1E+nn; they read as 1.
    if (text.find("1E+") != std::string_view::npos) return 1.f;
    return ParseNumber(text, true);
}

bool OsuFileParser::ParseFlag(std::string_view text) {
    text = Trim(text);
    return text == "1" || ToLower(text) == "true";
}

void OsuFileParser::CheckRoom(std::size_t size, std::string_view what) const {
    if (size >= MaxListLength) Fail("more than " + std::to_string(MaxListLength) + " " + std::string(what));
}

void OsuFileParser::Fail(std::string_view what) const {
    throw BeatmapError("cannot read beatmap " + path.string() + ": line " + std::to_string(lineNumber) + ": " +
                       std::string(what));
}

// The parser runs in the constructor's body, when all members are initialised and can be written
// to. If it throws, no object comes into being.
OsuMapFile::OsuMapFile(const std::filesystem::path& path, bool readHitObjects) : ReadHitObjects(readHitObjects) {
    OsuFileParser(path, *this, readHitObjects).Parse();
}

// `name` is not opened; it only stands in for the path in error messages.
OsuMapFile OsuMapFile::FromText(std::string_view bytes, bool readHitObjects, std::string_view name) {
    OsuMapFile file(readHitObjects);
    OsuFileParser(std::filesystem::path(name), file, readHitObjects).ParseContent(bytes);
    return file;
}

}  // namespace starcue
