#pragma once
// Base of cached objects that find their way back to their cache on their own (notes, judgement
// texts). `pool` is set by ObjectCache::CreateInstance on every clone it makes and reads none
// once that cache is gone.
#include "engine/core/Component.h"
#include "foundation/ObjectCacheRef.h"

namespace starcue {

class PoolItemComponent : public engine::Component {
    ENGINE_COMPONENT(PoolItemComponent)

    ObjectCacheRef pool;
};

}  // namespace starcue
