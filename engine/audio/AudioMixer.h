#pragma once
// A mixer asset: a tree of groups under "Master", each with a volume in decibels, and named
// parameters exposed on group volumes (SetFloat("Music Volume", -80) silences the "Music"
// group). Sources route to a group through their output group; a source's loudness is its own
// volume times the gains of its group and every group above it. -80 dB and below is silence.
// The owner of the mixer keeps it alive; sources routed to a destroyed group play unattenuated.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
public:
    const char* TypeName() const override { return "AudioMixerGroup"; }

    AudioMixer* audioMixer() const { return owner; }
    AudioMixerGroup* parent() const { return parentGroup; }
    float volume() const { return volumeDb; }  // dB
    void SetVolume(float decibels);
    // Linear gain of this group and every group above it.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    AudioMixer* owner = nullptr;
    AudioMixerGroup* parentGroup = nullptr;
    float volumeDb = 0.f;
};

class AudioMixer final : public Object {
public:
    explicit AudioMixer(std::string mixerName = "AudioMixer");
    ~AudioMixer() override;

    const char* TypeName() const override { return "AudioMixer"; }

    AudioMixerGroup* master() const { return groups.front().get(); }
    // A new group under `parent` (under Master when none or when it belongs to another mixer).
    AudioMixerGroup* AddGroup(std::string groupName, AudioMixerGroup* parent = nullptr);
    // Groups whose path ("Master/Music/Voices") ends with `subPath`; "" matches every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerGroup* FindGroup(std::string_view subPath) const;  // the first match, or none

    // Exposes the volume (dB) of `group` under `parameter`. False when the name is taken or the
    // group is not this mixer's.
    bool ExposeParameter(std::string parameter, AudioMixerGroup* group);
    std::vector<std::string> exposedParameters() const;

    // False for a parameter that is not exposed. Values are clamped to -80..20 dB.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    // Back to the value the group had when the parameter was exposed.
    bool ClearFloat(std::string_view parameter);

    static constexpr float kMinDecibels = -80.f;
    static constexpr float kMaxDecibels = 20.f;
    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        float defaultDb;
    };
    const Parameter* Find(std::string_view parameter) const;
    std::string PathOf(const AudioMixerGroup* group) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<Parameter> parameters;
};

}  // namespace engine
