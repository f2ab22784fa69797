/*
 * Names the note theme's templates and the six sprite lists for the reflector; both Reflect
 * methods let Component list its own fields first, and each string key repeats its member's name.
 */
#include "stage/NoteThemeData.h"

namespace starcue {

void NoteThemeData::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("tapArea", tapArea);
    r.Field("shortNote", shortNote);
    r.Field("longNote", longNote);
}

void NoteSpriteList::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("iconSpriteList", iconSpriteList);
    r.Field("iconSpriteListOpponent", iconSpriteListOpponent);
    r.Field("lineSpriteList", lineSpriteList);
    r.Field("lineSpriteListOpponent", lineSpriteListOpponent);
    r.Field("lineEndSpriteList", lineEndSpriteList);
    r.Field("lineEndSpriteListOpponent", lineEndSpriteListOpponent);
}

}  // namespace starcue
