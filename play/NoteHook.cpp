/*
 * Writes a note's data as JSON text, with the tag escaped by hand so that it cannot break the
 * syntax, and parses that text into the node it returns.
 */
#include "play/NoteHook.h"

#include <cstdio>

namespace starcue {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

engine::JsonNode NoteHookData(int noteId, const std::string& tag, bool mustHitSection) {
    return engine::JsonNode::Parse("{\"note_id\":" + std::to_string(noteId) + ",\"note_tag\":" + Quoted(tag) +
                                   ",\"mustHitSection\":" + (mustHitSection ? "true" : "false") + "}");
}

}  // namespace starcue
