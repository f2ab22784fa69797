#pragma once
// The format of the remote configuration: every key the configuration pass reads, in pass order,
// with the GameConfig field it sets. The kind follows from the field (int, float, text, colour,
// float list); text fields that hold web addresses are marked, since those are taken only when
// they are https. Eight rows take their key from a FeatureId member. Keys are case-sensitive and
// at most 12 characters.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/FeatureId.h"

namespace starcue {

struct RemoteKeyRow {
    using Field = std::variant<int*, float*, std::string*, engine::Color*, std::vector<float>*>;

    std::string_view literalKey;  // empty for a FeatureId row
    FeatureId feature = FeatureId::DEFAULT;
    std::string_view fieldName;
    Field field;
    bool webAddress = false;

    // The remote key: the literal one, or the FeatureId member's key text.
    std::string Key() const;
};

const std::vector<RemoteKeyRow>& RemoteKeyTable();

}  // namespace starcue
