#pragma once
// Haptic feedback: short patterns, switched on or off as a whole by the player's setting.
#include <vector>

namespace engine {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Play(HapticPattern pattern) = 0;  // nothing while switched off
    virtual void SetHapticsActive(bool active) = 0;
    virtual bool hapticsActive() const = 0;
};

// Desktops have no vibration motor: patterns are recorded, so tests can see what was played.
class RecordedHaptics final : public HapticsService {
public:
    void Play(HapticPattern pattern) override {
        if (active) played.push_back(pattern);
    }
    void SetHapticsActive(bool on) override { active = on; }
    bool hapticsActive() const override { return active; }

    std::vector<HapticPattern> played;

private:
    bool active = true;
};

}  // namespace engine
