#pragma once
// Field-by-field copy between objects of one reflected type (singer settings between the
// singers of a stage).
#include "engine/core/Reflection.h"

namespace starcue {

class GameUtils {
public:
    GameUtils() = delete;

    // Every field that T declares (its Reflect(), base fields included) gets the source's
    // value; `target` may be of a type derived from T, whose own extra fields stay.
    template <class T>
    static void CopyFields(T& source, T& target) {
        engine::FieldCollector from, to;
        source.T::Reflect(from);
        target.T::Reflect(to);
        for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i].type->copy(to[i].value, from[i].value);
    }
};

}  // namespace starcue
