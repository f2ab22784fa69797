/*
 * Turns C++ sources and prefab JSON into a list of texts with their places, and compares such a
 * list with the localisation table. FindShownTexts gathers and sorts the paths, then sends .json
 * files to FindTextsInPrefab and the others to FindTextsInSource. Source code is cut into tokens
 * by Lex, and calls are recognised by the positions of tokens around a name, without real C++
 * parsing. Prefabs are walked entity by entity by PrefabEntity. CheckTable works through the
 * collected list in order and returns its findings as printable sentences.
 */
#include "tools/texts/ShownTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "engine/json/JsonNode.h"
#include "engine/storage/File.h"

namespace starcue::texts {

namespace {

// For a String, the text is the content without quotes, with escapes decoded unless the literal is
// raw. A Punct is one character, so "::" makes two tokens. The line counts from 1 and is where the
// token begins.
struct Token {
    enum class Kind { Word, String, Punct } kind;
    std::string text;
    int line;
};

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// One escape sequence after a backslash at `i`; appends its bytes and moves `i` past it.
void Unescape(std::string_view s, size_t& i, std::string& out) {
    // A backslash that ends the input stands for itself.
    const char c = i < s.size() ? s[i++] : '\\';
    switch (c) {
        case 'n': out += '\n'; return;
        case 't': out += '\t'; return;
        case 'r': out += '\r'; return;
        case '0': out += '\0'; return;
        case 'x': {
            // Reads at most two hex digits: \x41 gives 4 * 16 + 1 = 65, the letter A.
            int value = 0, digits = 0;
            while (i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])) && digits < 2) {
                value = value * 16 + (std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0' : (std::tolower(s[i]) - 'a' + 10));
                ++i, ++digits;
            }
            out += static_cast<char>(value);
            return;
        }
        default: out += c; return;  // \" \\ \' \?
    }
}

// Comments, whitespace and character literals leave no token, so the finders can rely on fixed
// distances between a call's name, its parenthesis and its arguments however the call is laid out.
std::vector<Token> Lex(std::string_view s) {
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    // The main loop counts the newlines it steps on itself; pieces skipped in one jump, such as
    // block comments and raw strings, must add theirs here or later line numbers come out too low.
    auto newlines = [&](size_t from, size_t to) { line += static_cast<int>(std::count(s.begin() + from, s.begin() + to, '\n')); };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line, ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.substr(i, 2) == "//") {
            i = std::min(s.size(), s.find('\n', i));
        } else if (s.substr(i, 2) == "/*") {
            const size_t end = std::min(s.size(), s.find("*/", i + 2) + 2);
            newlines(i, end);
            i = end;
        } else if (WordChar(c)) {
            // A quote inside a number is a digit separator: 1'000 stays one word. Without this the
            // quote would open a character literal and hide the code after it.
            const size_t start = i;
            while (i < s.size() && (WordChar(s[i]) || (s[i] == '\'' && std::isdigit(static_cast<unsigned char>(s[start])) &&
                                                       i + 1 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1]))))) {
                ++i;
            }
            std::string word(s.substr(start, i - start));
            const bool raw = i < s.size() && s[i] == '"' && !word.empty() && word.back() == 'R' &&
                             (word == "R" || word == "u8R" || word == "LR" || word == "uR" || word == "UR");
            // An encoding prefix is dropped, so u8"Failed" gives the same single String token as
            // "Failed". Kept as a word, it would shift the literal away from the position where
            // the finders look.
            const bool prefix = i < s.size() && s[i] == '"' && (word == "u8" || word == "L" || word == "u" || word == "U");
            if (raw) {
                // The closing mark depends on the delimiter between the quote and the parenthesis:
                // R"cpp( ends only at )cpp", so a plain )" inside stays part of the text.
                // Backslashes are kept as written, and code inside the literal never becomes
                // tokens of its own.
                const size_t open = s.find('(', i);
                const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
                const size_t end = s.find(close, open);
                const size_t stop = end == std::string_view::npos ? s.size() : end;
                tokens.push_back({Token::Kind::String, std::string(s.substr(open + 1, stop - open - 1)), line});
                newlines(i, stop);
                i = std::min(s.size(), stop + close.size());
            } else if (!prefix) {
                tokens.push_back({Token::Kind::Word, std::move(word), line});
            }
        } else if (c == '"' || c == '\'') {
            std::string value;
            const int at = line;
            ++i;
            while (i < s.size() && s[i] != c && s[i] != '\n') {
                if (s[i] == '\\') {
                    ++i;
                    Unescape(s, i, value);
                } else {
                    value += s[i++];
                }
            }
            ++i;
            // It is consumed like a string but not stored. Going through the same loop is what
            // keeps '"' from being taken for the start of a string.
            if (c == '\'') continue;  // a character
            // Adjacent literals form one text, as in C++, so a sentence split over several source
            // lines is looked up whole. The token keeps the line of the first piece.
            if (!tokens.empty() && tokens.back().kind == Token::Kind::String) tokens.back().text += value;  // "a" "b"
            else tokens.push_back({Token::Kind::String, std::move(value), at});
        } else {
            tokens.push_back({Token::Kind::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

// An index past the end is simply no match, so callers may look ahead without checking the size.
// An empty text accepts any token of the kind.
bool Is(const std::vector<Token>& t, size_t i, Token::Kind kind, std::string_view text = {}) {
    return i < t.size() && t[i].kind == kind && (text.empty() || t[i].text == text);
}
// Tells a literal that is the whole argument from one that starts a longer expression: in "Level "
// + name the next token is +, and the literal alone is not the text shown.
bool ArgumentEnds(const std::vector<Token>& t, size_t i) {
    return Is(t, i, Token::Kind::Punct, ")") || Is(t, i, Token::Kind::Punct, ",");
}

// Calls whose first argument is the English text.
const std::set<std::string, std::less<>> kEnglishOnly = {"GetCurrentLanguageTextByContentDefault", "TextByEnglish",
                                                         "TranslateEnglish", "TranslatableText", "SetOriginText"};
// Calls that take an id first and the English text second.
const std::set<std::string, std::less<>> kIdAndEnglish = {"GetCurrentLanguageText", "Translate"};
const std::regex kTextId("text_[0-9]+");

// Placeholders ({0}) and markup tags (<color=#1AA200>, </color>) of a text, sorted.
std::vector<std::string> Markup(const std::string& text) {
    static const std::regex pattern(R"(\{[0-9]+\}|</?[A-Za-z]+(=[^>]*)?>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    // Sorting lets a translation move its placeholders: "{0} of {1}" and "{1}: {0}" both give {0},
    // {1}. Repeats are kept, so dropping one of two equal tags still shows as a difference.
    std::sort(found.begin(), found.end());
    return found;
}

// Writes a newline as \n so that a reported problem stays on one line.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

void PrefabEntity(const engine::JsonNode& entity, const std::string& file, std::vector<ShownText>& out) {
    // Filled before any translator is handled, because a reference may point to a component that
    // comes later in the list.
    std::map<int, engine::JsonNode> byId;
    for (const engine::JsonNode& component : entity["components"]) {
        if (const int id = component["id"].AsInt(-1); id >= 0) byId[id] = component;
    }
    const std::string where = file + ": " + entity["name"].AsString("(entity)");
    for (const engine::JsonNode& component : entity["components"]) {
        const std::string type = component["type"].AsString();
        const engine::JsonNode fields = component["fields"];
        // The type must match exactly; a longer name that ends the same way is not a translator
        // whose label is fixed in the prefab.
        if (type == "TextTranslatorUI") {
            engine::JsonNode label;
            // Components without an id are not in the table: the label is then the entity's Text.
            if (const int ref = fields["textUI"]["ref"].AsInt(-1); ref >= 0 && byId.count(ref)) label = byId[ref];
            for (const engine::JsonNode& other : entity["components"]) {
                // Once a label is set it is kept, so a resolved reference wins, and otherwise the
                // first Text does.
                if (!label.Exists() && other["type"].AsString() == "Text") label = other;
            }
            const std::string text = label["fields"]["text"].AsString();
            if (!text.empty()) out.push_back({text, "", where});
        } else if (type == "TimeCountDown") {
            for (const char* field : {"prefixTxt", "endTxt"}) {
                const std::string text = fields[field].AsString();
                if (!text.empty()) out.push_back({text, "", where});
            }
        }
    }
    // The entity's own texts come before those of its children, and each child reports under its
    // own name.
    for (const engine::JsonNode& child : entity["children"]) PrefabEntity(child, file, out);
}

}  // namespace

std::vector<ShownText> FindTextsInSource(std::string_view code, const std::string& file) {
    const std::vector<Token> t = Lex(code);
    std::vector<ShownText> found;
    auto at = [&](size_t i) { return file + ":" + std::to_string(t[i].line); };
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Token::Kind::Word && Is(t, i + 1, Token::Kind::Punct, "(")) {
            // ITextTranslator::Text( is cut into ITextTranslator, two colons and Text, which puts
            // the class name three tokens back. The test of i comes first because the unsigned
            // subtraction would wrap near the start. A bare Text( is too common a name to count.
            const bool portText = t[i].text == "Text" && i >= 3 && Is(t, i - 1, Token::Kind::Punct, ":") &&
                                  Is(t, i - 3, Token::Kind::Word, "ITextTranslator");
            if (kEnglishOnly.count(t[i].text) && Is(t, i + 2, Token::Kind::String) && ArgumentEnds(t, i + 3)) {
                found.push_back({t[i + 2].text, "", at(i)});
            } else if ((kIdAndEnglish.count(t[i].text) || portText) && Is(t, i + 4, Token::Kind::String) &&
                       Is(t, i + 3, Token::Kind::Punct, ",") && ArgumentEnds(t, i + 5)) {
                const bool literalId = Is(t, i + 2, Token::Kind::String);
                // A literal id is picked up by the pair rule below.
                if (!literalId) found.push_back({t[i + 4].text, "", at(i)});
            }
        }
        // Anywhere: an id literal followed by its English text ("text_3008", "Failed").
        if (t[i].kind == Token::Kind::String && std::regex_match(t[i].text, kTextId) && Is(t, i + 1, Token::Kind::Punct, ",") &&
            Is(t, i + 2, Token::Kind::String)) {
            found.push_back({t[i + 2].text, t[i].text, at(i)});
        }
    }
    return found;
}

std::vector<ShownText> FindTextsInPrefab(const engine::JsonNode& file, const std::string& name) {
    std::vector<ShownText> found;
    // A file may hold one root or a list of them; JSON with neither gives no texts.
    if (file["root"].IsObject()) PrefabEntity(file["root"], name, found);
    for (const engine::JsonNode& root : file["roots"]) PrefabEntity(root, name, found);
    return found;
}

std::vector<ShownText> FindShownTexts(const std::filesystem::path& sourceRoot) {
    namespace fs = std::filesystem;
    static const std::array<const char*, 10> kGameFolders{"foundation", "songs", "play", "stage", "menus",
                                                          "progression", "content", "online", "modes", "app"};
    std::vector<fs::path> files;
    std::error_code ec;
    for (const char* folder : kGameFolders) {
        // The error code keeps a missing folder from throwing: its loop does not run, and the code
        // is cleared before the next folder.
        for (auto it = fs::recursive_directory_iterator(sourceRoot / folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const std::string extension = it->path().extension().string();
            // SongTest.cpp is left out, while SongUnitTest.cpp also ends in Test.cpp but is kept.
            const bool test = name.ends_with("Test.cpp") && !name.ends_with("UnitTest.cpp");
            if ((extension == ".cpp" || extension == ".h") && !test && !name.ends_with("TestSupport.h")) files.push_back(it->path());
        }
        ec.clear();
    }
    for (auto it = fs::recursive_directory_iterator(sourceRoot / "resources", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting fixes the order of the results, and with it which
    // place CheckTable names for a text used several times.
    std::sort(files.begin(), files.end());

    std::vector<ShownText> found;
    for (const fs::path& path : files) {
        const std::string name = fs::relative(path, sourceRoot, ec).generic_string();
        const std::optional<std::string> text = engine::File::ReadText(path);
        if (!text) continue;
        std::vector<ShownText> more = path.extension() == ".json" ? FindTextsInPrefab(engine::JsonNode::Parse(*text, name), name)
                                                                  : FindTextsInSource(*text, name);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

std::vector<std::string> CheckTable(const engine::JsonNode& table, const std::vector<ShownText>& texts,
                                    const std::vector<std::string>& languages) {
    std::vector<std::string> problems;
    if (!table.IsObject()) return {"the localisation table is not a JSON object"};
    // A text or id used in many places is checked once, at its first place, so one gap does not
    // fill the report.
    std::set<std::string> seenTexts, seenIds;
    for (const ShownText& shown : texts) {
        // Read even for a text already seen, because the id check below compares against it as
        // well.
        const engine::JsonNode entry = table[shown.english];
        if (seenTexts.insert(shown.english).second) {
            if (!entry.IsObject()) {
                problems.push_back("no entry for " + Quoted(shown.english) + " (" + shown.where + ")");
            } else {
                const std::vector<std::string> markup = Markup(shown.english);
                for (const std::string& language : languages) {
                    const engine::JsonNode value = entry[language];
                    // Tested before the markup, so an empty translation is reported as missing and
                    // not also as having lost its placeholders.
                    if (!value.IsString() || value.AsString().empty()) {
                        problems.push_back(Quoted(shown.english) + ": no " + language + " text (" + shown.where + ")");
                    } else if (Markup(value.AsString()) != markup) {
                        problems.push_back(Quoted(shown.english) + ": the " + language +
                                           " text lost or changed a placeholder or markup tag (" + shown.where + ")");
                    }
                }
            }
        }
        if (shown.id.empty() || !seenIds.insert(shown.id).second) continue;
        const engine::JsonNode byId = table[shown.id];
        if (!byId.IsObject()) {
            problems.push_back("no entry for the id " + shown.id + " of " + Quoted(shown.english) + " (" + shown.where + ")");
            continue;
        }
        if (byId["en"].AsString() != shown.english) {
            problems.push_back("the id " + shown.id + " has the English " + Quoted(byId["en"].AsString()) + ", the code " +
                               Quoted(shown.english) + " (" + shown.where + ")");
        }
        for (const std::string& language : languages) {
            // English was compared with the code's text just above. If both entries lack a
            // language the values are equal here, and the gap is reported once, by the check of
            // the English entry.
            if (language != "en" && byId[language].AsString() != entry[language].AsString()) {
                problems.push_back("the id " + shown.id + " and " + Quoted(shown.english) + " differ in " + language);
            }
        }
    }
    return problems;
}

}  // namespace starcue::texts
