#pragma once
// Which intro videos the player has seen, by the video's address.
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "foundation/KeyValueStoreBase.h"

namespace starcue {

// One intro of the home screen: an online video and the part of it to play (in the video
// player's time units).
struct GameIntroData {
    std::string url;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;

    void Reflect(engine::Reflector& r) {
        r.Field("url", url);
        r.Field("startTime", startTime);
        r.Field("endTime", endTime);
    }
};

class IGameIntroStore {
public:
    virtual ~IGameIntroStore() = default;

    virtual bool IsSeen(const GameIntroData& intro) const = 0;  // any stored value but 0
    // Stores 1 whatever `seen` says: an intro is never marked unseen again.
    virtual void MarkSeen(const GameIntroData& intro, bool seen = true) = 0;
};

class GameIntroStore final : public KeyValueStoreBase, public IGameIntroStore {
public:
    bool IsSeen(const GameIntroData& intro) const override;
    void MarkSeen(const GameIntroData& intro, bool seen = true) override;
};

}  // namespace starcue
