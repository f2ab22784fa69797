/*
 * Checks e-mail addresses, folds Vietnamese letters to plain ones and fills numbered places in
 * patterns. The address check cuts the text at the first '@' and walks each part piece by piece,
 * with one rule for local runs and another for domain labels. Folding decodes UTF-8 by hand, looks
 * the code point up in a table and copies whatever is not found there. Nothing here keeps state
 * between calls.
 */
#include "foundation/TextUtils.h"

#include <algorithm>
#include <optional>

#include "foundation/FormatUtility.h"

namespace starcue {

namespace {

// Plain range tests do not depend on the locale and accept negative char values, so the bytes of
// non-ASCII letters simply fail.
bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsLocalChar(char c) {
    return IsAsciiAlnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

// Splits on '.' and requires every piece to pass; empty pieces (leading, trailing or double dots)
// fail.
template <class PieceCheck>
bool AllDotPieces(std::string_view text, size_t minPieces, PieceCheck check) {
    size_t pieces = 0;
    for (;;) {
        const size_t dot = text.find('.');
        // Without a further dot, substr(0, npos) takes the rest as the last piece.
        // "mail.example.org" gives three pieces; "a..b" stops at the empty second one.
        const std::string_view piece = text.substr(0, dot);
        if (piece.empty() || !check(piece)) return false;
        ++pieces;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return pieces >= minPieces;
}

bool IsLocalRun(std::string_view run) { return std::all_of(run.begin(), run.end(), IsLocalChar); }

bool IsDomainLabel(std::string_view label) {
    // front() and back() need a label that is not empty; AllDotPieces refuses empty pieces before
    // it calls this.
    if (!IsAsciiAlnum(label.front()) || !IsAsciiAlnum(label.back())) return false;
    return std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; });
}

// Plain letter for each marked letter, lower case then upper case.
struct FoldRow {
    char plain;
    std::u32string_view marked;
};
constexpr FoldRow kFoldRows[] = {
    {'a', U"áàảãạâấầẩẫậăắằẳẵặ"},
    {'d', U"đ"},
    {'e', U"éèẻẽẹêếềểễệ"},
    {'i', U"íìỉĩị"},
    {'o', U"óòỏõọôốồổỗộơớờởỡợ"},
    {'u', U"úùủũụưứừửữự"},
    {'y', U"ýỳỷỹỵ"},
    {'A', U"ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {'D', U"Đ"},
    {'E', U"ÉÈẺẼẸÊẾỀỂỄỆ"},
    {'I', U"ÍÌỈĨỊ"},
    {'O', U"ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {'U', U"ÚÙỦŨỤƯỨỪỬỮỰ"},
    {'Y', U"ÝỲỶỸỴ"},
};

// An empty result means the letter is not in the table, and the caller then keeps its original
// bytes.
std::optional<char> Fold(char32_t codePoint) {
    for (const FoldRow& row : kFoldRows) {
        if (row.marked.find(codePoint) != std::u32string_view::npos) return row.plain;
    }
    return std::nullopt;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the two- or three-byte sequence at `at` (every marked letter is one); sets `length`.
std::optional<char32_t> DecodeAt(std::string_view text, size_t at, size_t& length) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    // The size test comes before the read of the next byte, so a sequence cut off at the end of
    // the text is refused without reading past it.
    if ((b0 & 0xE0) == 0xC0 && at + 1 < text.size() && IsContinuation(static_cast<unsigned char>(text[at + 1]))) {
        length = 2;
        // Five bits of the lead byte, then six of the next: C4 91 gives (0x04 << 6) | 0x11 =
        // 0x111, which is "đ".
        return static_cast<char32_t>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F));
    }
    if ((b0 & 0xF0) == 0xE0 && at + 2 < text.size() && IsContinuation(static_cast<unsigned char>(text[at + 1])) &&
        IsContinuation(static_cast<unsigned char>(text[at + 2]))) {
        length = 3;
        // Four, six and six bits: E1 BA BF gives 0x1000 | 0xE80 | 0x3F = 0x1EBF, which is "ế".
        return static_cast<char32_t>(((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(text[at + 1]) & 0x3F) << 6) |
                                     (static_cast<unsigned char>(text[at + 2]) & 0x3F));
    }
    return std::nullopt;
}

}  // namespace

bool TextUtils::IsValidEmail(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    // Neither part may hold another '@', which the character checks below refuse.
    return AllDotPieces(text.substr(0, at), 1, IsLocalRun) && AllDotPieces(text.substr(at + 1), 2, IsDomainLabel);
}

std::string TextUtils::FormatThousands(double value) { return FormatUtility::FormatThousands(value); }

std::string TextUtils::RemoveVietnameseMarks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            if (auto codePoint = DecodeAt(text, i, length)) {
                if (auto plain = Fold(*codePoint)) {
                    result.push_back(*plain);
                    i += length;
                    continue;
                }
            } else {
                length = 1;
            }
        }
        // Reached by ASCII, by decoded letters outside the table and by bytes DecodeAt refuses.
        // The last go one at a time, so a four-byte character is still copied whole, over four
        // rounds.
        result.append(text, i, length);
        i += length;
    }
    return result;
}

std::string TextUtils::FillIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view inside = pattern.substr(i + 1, close - i - 1);
                // Drops the format part: "1:#,###0" leaves "1". Without a colon, find gives npos
                // and the whole inside is kept.
                const std::string_view number = inside.substr(0, inside.find(':'));
                // At most three digits, so std::stoul below can neither meet a non-digit nor throw
                // for a number out of range.
                if (!number.empty() && number.size() < 4 && number.find_first_not_of("0123456789") == std::string_view::npos) {
                    const size_t index = static_cast<size_t>(std::stoul(std::string(number)));
                    if (index < args.size()) {
                        out += args[index];
                        // The loop's ++i then steps past the '}'. The inserted argument is not
                        // scanned again, so a "{0}" inside it stays as text.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A '{' that opens no usable place is copied alone and scanning goes on right behind it,
        // so in "{x {0}" the inner place is still filled.
        out += pattern[i];
    }
    return out;
}

}  // namespace starcue
